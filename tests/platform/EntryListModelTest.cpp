// The entries of a list control: where an entry goes, what CB_ADDSTRING's row is, and the search
// by the start of a text that type-to-select and CB_SELECTSTRING use, checked against a plain
// list kept by the rule itself.
#include "EntryListModel.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The rule the list keeps: a new entry goes after every entry that is not greater, regardless of case.
int ReferenceRow(const QStringList& entries, const QString& text)
{
    int row = 0;
    while (row < entries.size() && QString::compare(entries[row], text, Qt::CaseInsensitive) <= 0)
        ++row;
    return row;
}

QStringList Rows(const EntryListModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.data(model.index(row), Qt::DisplayRole).toString();
    return rows;
}

// A few hundred short texts over few letters in both cases, so that many share their start or
// differ only in case, and some repeat exactly.
QStringList MixedTexts(int count, unsigned seed = 7, const QString& letters = QStringLiteral("abcABC"))
{
    std::minstd_rand random(seed);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QString text;
        const int length = 1 + static_cast<int>(random() % 4);
        for (int at = 0; at < length; ++at)
            text += letters[static_cast<int>(random() % letters.size())];
        texts << text;
    }
    return texts;
}

TEST(EntryListModelTest, ASortedListKeepsEntriesInOrderRegardlessOfCaseWithEqualOnesInTheOrderOfAddition)
{
    EntryListModel model(true, nullptr);
    QStringList expected;
    for (const QString& text : MixedTexts(400)) {
        const int row = ReferenceRow(expected, text);
        expected.insert(row, text);
        ASSERT_EQ(model.Add(text), row) << text.toStdString();
    }
    EXPECT_EQ(Rows(model), expected);
}

std::vector<std::string> Bytes(const QStringList& texts)
{
    std::vector<std::string> bytes;
    for (const QString& text : texts)
        bytes.push_back(text.toLatin1().toStdString());
    return bytes;
}

// Letters whose case folds beyond A to Z in single bytes: e-acute, E-acute, sharp s, micro sign
// (which folds to a Greek mu), y-diaeresis.
const QString kLatinLetters = QStringLiteral("aAbB") + QString::fromUtf8("\xC3\xA9\xC3\x89\xC3\x9F\xC2\xB5\xC3\xBF");

TEST(EntryListModelTest, TextsAddedInOneStepStandAsTheyWouldAddedOneByOne)
{
    for (const bool sorted : {true, false}) {
        const QStringList texts = MixedTexts(400, 11, kLatinLetters);
        EntryListModel oneByOne(sorted, nullptr);
        for (const QString& text : texts)
            oneByOne.Add(text);
        EntryListModel atOnce(sorted, nullptr);
        atOnce.AddAll(Bytes(texts));
        EXPECT_EQ(Rows(atOnce), Rows(oneByOne)) << (sorted ? "sorted" : "unsorted");
    }
}

// Random runs of adds, removes and fills in one step, each checked against a plain list kept by
// the rule itself; the seed and the step name a failing run.
TEST(EntryListModelTest, RandomRunsOfAddsRemovesAndFillsKeepThePlainListsOrder)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::minstd_rand random(seed);
        EntryListModel model(true, nullptr);
        QStringList expected;
        for (int step = 0; step < 60; ++step) {
            const unsigned choice = random() % 8;
            if (choice == 0) {
                const QStringList batch = MixedTexts(static_cast<int>(random() % 30), seed * 100 + step, kLatinLetters);
                for (const QString& text : batch)
                    expected.insert(ReferenceRow(expected, text), text);
                model.AddAll(Bytes(batch));
            } else if (choice <= 2 && !expected.isEmpty()) {
                const int row = static_cast<int>(random() % static_cast<unsigned>(expected.size()));
                ASSERT_TRUE(model.Remove(row)) << "seed " << seed << ", step " << step;
                expected.removeAt(row);
            } else {
                const QString text = MixedTexts(1, seed * 1000 + step, kLatinLetters).first();
                const int row = ReferenceRow(expected, text);
                expected.insert(row, text);
                ASSERT_EQ(model.Add(text), row) << "seed " << seed << ", step " << step;
            }
            ASSERT_EQ(Rows(model), expected) << "seed " << seed << ", step " << step;
        }
    }
}

TEST(EntryListModelTest, AnUnsortedListKeepsTheOrderOfAddition)
{
    EntryListModel model(false, nullptr);
    const QStringList texts = {"pear", "Apple", "banana", "apple"};
    for (int at = 0; at < texts.size(); ++at)
        EXPECT_EQ(model.Add(texts[at]), at);
    EXPECT_EQ(Rows(model), texts);
}

TEST(EntryListModelTest, RemovingARowKeepsTheOthersInOrderAndARowOutsideTheListIsRefused)
{
    EntryListModel model(true, nullptr);
    QStringList expected;
    for (const QString& text : MixedTexts(60)) {
        expected.insert(ReferenceRow(expected, text), text);
        model.Add(text);
    }
    for (const int fromTop : {0, 17, 30, -1}) {
        const int row = fromTop < 0 ? static_cast<int>(expected.size()) - 1 : fromTop;
        ASSERT_TRUE(model.Remove(row));
        expected.removeAt(row);
        EXPECT_EQ(Rows(model), expected);
    }
    EXPECT_FALSE(model.Remove(-1));
    EXPECT_FALSE(model.Remove(model.rowCount()));
    EXPECT_EQ(model.Text(model.rowCount()), QString());
    EXPECT_EQ(Rows(model), expected);
}

// The first entry from start on (then from the top, when wrapping) that matches, by the walk
// that a list without order needs.
int WalkedMatch(const QStringList& entries, int start, const QString& wanted, Qt::MatchFlags flags)
{
    const auto matches = [&](const QString& text) {
        return (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith
            ? text.startsWith(wanted, Qt::CaseInsensitive)
            : QString::compare(text, wanted, Qt::CaseInsensitive) == 0;
    };
    for (int row = start; row < entries.size(); ++row) {
        if (matches(entries[row]))
            return row;
    }
    if (flags & Qt::MatchWrap) {
        for (int row = 0; row < start; ++row) {
            if (matches(entries[row]))
                return row;
        }
    }
    return -1;
}

TEST(EntryListModelTest, SearchingByStartOrWholeTextFindsWhatAWalkFromTheStartRowFinds)
{
    EntryListModel model(true, nullptr);
    for (const QString& text : MixedTexts(300))
        model.Add(text);
    const QStringList entries = Rows(model);
    const std::vector<Qt::MatchFlags> searches = {Qt::MatchStartsWith, Qt::MatchStartsWith | Qt::MatchWrap,
                                                  Qt::MatchFixedString, Qt::MatchFixedString | Qt::MatchWrap};
    for (const QString wanted : {"", "a", "B", "ab", "Cab", "cc", "bbbb", "d", "aaaaa"}) {
        for (const Qt::MatchFlags flags : searches) {
            for (const int start : {0, 1, 50, 150, 299}) {
                const QModelIndexList found = model.match(model.index(start), Qt::DisplayRole, wanted, 1, flags);
                const int expected = WalkedMatch(entries, start, wanted, flags);
                ASSERT_EQ(found.isEmpty() ? -1 : found.first().row(), expected)
                    << "\"" << wanted.toStdString() << "\" from " << start << ", flags " << flags.toInt();
            }
        }
    }
}

} // namespace
