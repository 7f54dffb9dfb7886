#include "CProfileDocument.h"
#include "CProfileSnapshot.h"
#include "CProfileTransaction.h"

#include "FileBytes.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The views given to the callback are copied into strings, so the pairs stay valid when the
// document is edited afterwards.
Pairs KeysOf(const CProfileDocument& document, const char* section)
{
    Pairs keys;
    document.ForEachKey(section, [&](std::string_view key, std::string_view value) {
        keys.emplace_back(std::string(key), std::string(value));
    });
    return keys;
}

// All that a reader sees of a document: its text, and each section's keys as ForEachKey, KeyCount
// and Find give them.
std::string Reading(const CProfileDocument& document, const std::vector<std::string>& sections)
{
    // Each key shows its value twice, once from the walk and once from Find, as in "x=1/1". If the
    // walk and the lookup disagree, or the count differs from the keys listed, the strings of two
    // documents differ and the failure shows where.
    std::string seen = document.Text();
    for (const std::string& section : sections) {
        seen += "\n" + section + " " + std::to_string(document.KeyCount(section)) + ":";
        for (const auto& [key, value] : KeysOf(document, section.c_str()))
            seen += " " + key + "=" + value + "/" + std::string(document.Find(section, key).value_or("(missing)"));
    }
    return seen;
}

// The keys prefix0, prefix1 ... up to count of them.
std::vector<std::string> NumberedKeys(const std::string& prefix, int count)
{
    // With prefix "k" and count 3 this gives k0, k1 and k2.
    std::vector<std::string> keys;
    for (int key = 0; key < count; ++key)
        keys.push_back(prefix + std::to_string(key));
    return keys;
}

// A run of edits giving every key the same value.
std::vector<CProfileDocument::KeyValue> RunOf(const std::vector<std::string>& keys, std::string_view value)
{
    // The run is built from the caller's strings, and the callers here keep those alive until the
    // run has been applied.
    std::vector<CProfileDocument::KeyValue> run;
    for (const std::string& key : keys)
        run.push_back({key, value});
    return run;
}

struct EditCase {
    const char* what;
    std::string file;
    std::vector<std::vector<std::string>> edits; // section, key, value
};

} // namespace

TEST(CProfileDocumentTest, ADocumentTakingItsWrittenTextReadsAsThatTextReadAfresh)
{
    const EditCase cases[] = {
        {"a dictionary",
         "[Word]\nWORD31=cat\nWORD32=dog\nWORD33=pig\n\n[Number]\nWORD3=3\n",
         {{"Word", "WORD31", "dog"}, {"Word", "WORD32", "pig"}, {"Word", "WORD33", ""}, {"Number", "WORD3", "2"},
          {"Word", "WORD34", "owl"}}},
        {"a key added at the end", "[Word]\nWORD31=cat\n[Number]\nWORD3=1\n",
         {{"Number", "WORD40", "1"}, {"Word", "WORD401", "tram"}}},
        {"CRLF, blanks and a longer value", "; top\r\n[A]\r\n  x = 1  \r\n\r\n[B]\r\ny=2\r\n",
         {{"A", "x", "10"}, {"A", "z", "3"}, {"B", "y", ""}, {"A", "x", " spaced "}}},
        {"repeated keys and sections", "[A]\na=1\nA=2\n[B]\nb=1\n[a]\nc=3\n",
         {{"a", "A", "5"}, {"A", "c", "6"}, {"B", "b", "7"}}},
        {"a new section after a last line without a line end", "[A]\nx=1", {{"B", "y", "2"}, {"A", "x", "3"}}},
        {"a byte-order mark", "\xEF\xBB\xBF[A]\r\nx=1\r\n", {{"A", "x", "2"}, {"A", "y", "3"}}},
        {"nothing changed", "[A]\nx=1\n", {}},
        {"an empty file given sections", "", {{"Word", "WORD31", "cat"}, {"Number", "WORD3", "1"}, {"Word", "WORD32", "dog"}}},
        {"keys after the last section's last line", "[A]\nx=1\n[B]\ny=2\n",
         {{"B", "z", "3"}, {"New", "n", "1"}, {"B", "w", "4"}, {"A", "v", "5"}}},
    };
    // Every case is read under all the section names, so a section that one document has and the
    // other lacks shows up too.
    const std::vector<std::string> sections = {"A", "B", "Word", "Number", "New"};
    for (const EditCase& c : cases) {
        CProfileDocument document(c.file);
        for (const auto& edit : c.edits)
            document.Set(edit[0], edit[1], edit[2]);
        // The text is copied before TakeText, so the fresh document is made from exactly what the
        // edited one is about to take over.
        const std::string text = document.Text();
        CProfileDocument fresh(text);
        // TakeText gives the written text and makes it the document's own base. The edited
        // document then has to read like one that was never edited.
        EXPECT_EQ(document.TakeText(), text);
        EXPECT_EQ(Reading(document, sections), Reading(fresh, sections)) << c.what;
        // Later edits land where they land in the document read afresh.
        for (CProfileDocument* each : {&document, &fresh}) {
            // The same keys are set again with "+" at the end, so each value differs from the one
            // the first round left. Places remembered wrongly after TakeText would put these edits
            // on the wrong lines.
            for (const auto& edit : c.edits)
                each->Set(edit[0], edit[1], edit[2] + "+");
            // Every listed section gets a new key, including sections the file lacks, so adding a
            // key and making a section are both tried on each document.
            for (const std::string& section : sections)
                each->Set(section, "later", "1");
        }
        EXPECT_EQ(Reading(document, sections), Reading(fresh, sections)) << c.what;
    }
}

// A run of edits leaves the document as the same edits made one at a time, refusals included.
TEST(CProfileDocumentTest, SetEachEditsAsSetDoesOneAfterAnother)
{
    struct RunCase {
        const char* what;
        std::string file;
        std::string section;
        Pairs edits;
        std::size_t changed;
        std::size_t refused;
    };
    const RunCase cases[] = {
        {"a group moved down a slot", "[Word]\nWORD31=cat\nWORD32=dog\nWORD33=pig\n[Number]\nWORD3=3\n", "Word",
         {{"WORD31", "dog"}, {"WORD32", "pig"}, {"WORD33", ""}}, 3, 0},
        {"new keys, a key set twice and an unchanged one", "[Word]\nWORD31=cat\n", "word",
         {{"WORD32", "dog"}, {"word31", "cat"}, {"WORD33", "pig"}, {"WORD32", "owl"}}, 3, 0},
        {"a section made by its first writable key", "[A]\nx=1", "New",
         {{"[bad", "1"}, {" k ", " spaced "}, {"l", "two\nlines"}}, 2, 1},
        {"refused keys between good ones", "[A]\nx=1\n", "A", {{"a=b", "1"}, {"y", "2"}, {";c", "3"}, {"", "4"}, {"x", "5"}}, 2, 3},
        {"a section name that cannot be written", "[A]\nx=1\n", "A]", {{"x", "2"}, {"y", "3"}}, 0, 2},
        {"an empty view as a value", "[A]\nx=1\n", "A", {{"x", std::string()}}, 1, 0},
    };
    for (const RunCase& c : cases) {
        CProfileDocument oneByOne(c.file);
        for (const auto& [key, value] : c.edits)
            oneByOne.Set(c.section, key, value);
        CProfileDocument inOneRun(c.file);
        std::vector<CProfileDocument::KeyValue> run;
        for (const auto& [key, value] : c.edits)
            run.push_back({key, value.empty() ? std::string_view() : std::string_view(value)});
        const CProfileDocument::EditCount done = inOneRun.SetEach(c.section, run);
        EXPECT_EQ(inOneRun.Text(), oneByOne.Text()) << c.what;
        EXPECT_EQ(Reading(inOneRun, {"A", "New", "Word", "Number"}), Reading(oneByOne, {"A", "New", "Word", "Number"}))
            << c.what;
        EXPECT_EQ(done.changed, c.changed) << c.what;
        EXPECT_EQ(done.refused, c.refused) << c.what;
    }
}

// The index grows once for a run that adds far more keys than the file was read with, and
// every key of the run, old and new, reads back.
TEST(CProfileDocumentTest, SetEachAddingThousandsOfKeysFindsEveryOne)
{
    CProfileDocument document("[W]\nk1=old\n[Other]\nx=1\n");
    const std::vector<std::string> keys = NumberedKeys("k", 5000);
    std::vector<CProfileDocument::KeyValue> run = RunOf(keys, "v");
    run[1].value = "changed";
    const CProfileDocument::EditCount done = document.SetEach("W", run);
    EXPECT_EQ(done.changed, keys.size());
    EXPECT_EQ(document.KeyCount("W"), 5000);
    for (const std::string& key : keys)
        ASSERT_EQ(document.Find("W", key).value_or("(missing)"), key == "k1" ? "changed" : "v") << key;
    EXPECT_EQ(document.Find("Other", "x").value_or("(missing)"), "1");
}

TEST(CProfileDocumentTest, ForEachKeyGivesEachKeyOnceInFileOrderWithItsDecodedValue)
{
    CProfileDocument document("[High]\n1=12.5\n 1n = \"Ann \"\n; 2=0\n1N=Bob\nrubbish\n2=4\n[Other]\nx=1\n[high]\n3=9\n");
    // Blanks around a name and its '=' are dropped, while quotes keep the blank at the end of "Ann
    // ". The commented 2 is skipped, and so is the line without '='. 1N repeats 1n in another
    // case, so the first value stands. The second [high] is not joined to the first, so its 3 is
    // missing.
    EXPECT_EQ(KeysOf(document, "high"), (Pairs {{"1", "12.5"}, {"1n", "Ann "}, {"2", "4"}}));
    EXPECT_EQ(KeysOf(document, "Missing"), Pairs {});
    EXPECT_EQ(KeysOf(document, "other"), (Pairs {{"x", "1"}}));

    // A changed key keeps its place; new keys follow the last one in the order they came.
    document.Set("High", "3", "7");
    // 1N finds the line of 1n, which keeps its spelling and its place and takes the new value.
    document.Set("High", "1N", "Cy");
    document.Set("High", "0", "1");
    // The 3 comes from the edit, not from the later [high] section: it was new to the first
    // section and so was added after its last key. Then comes 0, so the keys added are not sorted.
    EXPECT_EQ(KeysOf(document, "High"), (Pairs {{"1", "12.5"}, {"1n", "Cy"}, {"2", "4"}, {"3", "7"}, {"0", "1"}}));
    // The first key set makes the section, and the second goes after it.
    document.Set("New", "b", "2");
    document.Set("New", "a", "1");
    EXPECT_EQ(KeysOf(document, "new"), (Pairs {{"b", "2"}, {"a", "1"}}));
}

// A long walk gives each key once, in file order, across a repeated key, a changed line and new
// keys after the section's last.
TEST(CProfileDocumentTest, ForEachKeyWalksALongSectionWithChangedAndNewKeys)
{
    std::string text = "[W]\n";
    for (int key = 0; key < 1000; ++key)
        text += "k" + std::to_string(key) + "=v" + std::to_string(key) + "\n";
    // A second k7 at the far end of the section must neither be listed again nor replace the first
    // value.
    text += "k7=again\n[Other]\nx=1\n";
    CProfileDocument document(text);
    document.Set("W", "k300", "changed");
    document.Set("W", "new", "1");
    const Pairs keys = KeysOf(document, "W");
    // There are 1000 keys from the file and one new key; the repeated k7 adds none.
    ASSERT_EQ(keys.size(), 1001u);
    EXPECT_EQ(keys[7], (std::pair<std::string, std::string> {"k7", "v7"}));
    EXPECT_EQ(keys[300], (std::pair<std::string, std::string> {"k300", "changed"}));
    EXPECT_EQ(keys[999], (std::pair<std::string, std::string> {"k999", "v999"}));
    EXPECT_EQ(keys.back(), (std::pair<std::string, std::string> {"new", "1"}));
}

// A walk from a key gives the keys from its first line on, a repeated key once, until told to stop.
TEST(CProfileDocumentTest, ForEachKeyFromStartsAtTheKeysFirstLineAndStopsWhenTold)
{
    CProfileDocument document("[W]\na=1\nB=2\nc=3\nb=again\n; d=0\nd=4\ne=5\n[X]\nf=6\n");
    document.Set("W", "c", "changed");
    // The callback returns true to go on. It stores the pair before it answers, so with most at 2
    // the walk stops after exactly two pairs.
    const auto keysFrom = [&document](const char* key, std::size_t most) {
        Pairs keys;
        document.ForEachKeyFrom("w", key, [&](std::string_view name, std::string_view value) {
            keys.emplace_back(std::string(name), std::string(value));
            return keys.size() < most;
        });
        return keys;
    };
    // The walk starts at "B=2", found in any case, and passes over the later "b=again" and the
    // commented d. It ends with the section, so f is not given.
    EXPECT_EQ(keysFrom("b", 9), (Pairs {{"B", "2"}, {"c", "changed"}, {"d", "4"}, {"e", "5"}}));
    EXPECT_EQ(keysFrom("c", 2), (Pairs {{"c", "changed"}, {"d", "4"}}));
    EXPECT_EQ(keysFrom("missing", 9), Pairs {});
    // The key f exists, but in section X; a start key is looked for only in the section named.
    EXPECT_EQ(keysFrom("f", 9), Pairs {});
}

TEST(CProfileDocumentTest, KeysReadOneAfterAnotherGiveWhatEachReadAloneGives)
{
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::pair<const char*, const char*>> reads; // key of section "W", value or nullptr
    };
    // A read must not take the line after the last key found for the wanted key unless it really
    // is. The last file needs its length of 12 given, since a string made from the literal alone
    // would end at the NUL.
    const Case cases[] = {
        {"a repeated key", "[W]\na=1\nb=2\na=3\n", {{"a", "1"}, {"b", "2"}, {"a", "1"}}},
        {"blank lines between", "[W]\na=1\n\n\r\nb=2\n", {{"a", "1"}, {"B", "2"}}},
        {"a line without a key", "[W]\na=1\n=5\n", {{"a", "1"}, {"", nullptr}}},
        {"the next section", "[W]\na=1\n[V]\nb=2\n", {{"a", "1"}, {"b", nullptr}}},
        {"a repeated section", "[W]\na=1\n[w]\nb=2\n", {{"a", "1"}, {"b", nullptr}}},
        {"a comment", "[W]\na=1\n;b=2\n", {{"a", "1"}, {"b", nullptr}}},
        {"a NUL in the line", std::string("[W]\na=1\nb=\0\n", 12), {{"a", "1"}, {"b", nullptr}}},
    };
    for (const Case& c : cases) {
        const CProfileDocument document(c.file);
        // All reads of a case go to the same document, so a result that depended on the key read
        // before would show.
        for (const auto& [key, value] : c.reads) {
            const auto found = document.Find("W", key);
            // A null value marks a key that must not be found, which is different from a key with
            // an empty value.
            if (value)
                EXPECT_EQ(found, std::string_view(value)) << c.what << ": " << key;
            else
                EXPECT_FALSE(found) << c.what << ": " << key;
        }
    }
    // Lines changed behind the reader and ahead of it, as moving words along a group does.
    CProfileDocument changed("[W]\na=1\nb=2\nc=3\nd=4\n");
    changed.Set("W", "c", "8");
    EXPECT_EQ(changed.Find("W", "a"), "1");
    // The reader has just found a. Changing that line must not spoil the search for b, which
    // follows it, nor for c, which was changed earlier.
    changed.Set("W", "a", "7");
    EXPECT_EQ(changed.Find("W", "b"), "2");
    EXPECT_EQ(changed.Find("W", "c"), "8");
    EXPECT_EQ(changed.Find("W", "d"), "4");
}

TEST(CProfileDocumentTest, EditsOfEveryKindComeOutInTheirPlaces)
{
    // The last line has no line end: both a key added after it and a new section must start
    // on a line of their own.
    CProfileDocument document("; top\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny = 2");
    // Only the value is replaced, so the blanks around '=' stay and the line reads "y = 22".
    EXPECT_EQ(document.Set("B", "y", "22"), CProfileDocument::Edit::Changed);
    // A new key goes right after the last key line of its section, ahead of the blank line that
    // parts it from [B].
    EXPECT_EQ(document.Set("A", "z", "3"), CProfileDocument::Edit::Changed);
    EXPECT_EQ(document.Set("B", "w", "4"), CProfileDocument::Edit::Changed);
    EXPECT_EQ(document.Set("C", "v", "5"), CProfileDocument::Edit::Changed);
    EXPECT_EQ(document.Set("A", "u", "6"), CProfileDocument::Edit::Changed);
    // The value begins with a blank, which a reader would drop, so it is written in quotes and
    // found again as " 7".
    EXPECT_EQ(document.Set("C", "t", " 7"), CProfileDocument::Edit::Changed);
    // Names match in any case and the value is the same, so nothing changes, not even the spelling
    // of the key.
    EXPECT_EQ(document.Set("a", "X", "1"), CProfileDocument::Edit::Unchanged);
    // New lines end in CRLF as the file's own do. The old last line gets the line end it lacked
    // before w is added, and [C] follows on a line of its own.
    EXPECT_EQ(document.Text(), "; top\r\n[A]\r\nx=1\r\nz=3\r\nu=6\r\n\r\n[B]\r\ny = 22\r\nw=4\r\n[C]\r\nv=5\r\nt=\" 7\"\r\n");
    EXPECT_EQ(document.Find("c", "T"), " 7");
    EXPECT_EQ(document.KeyCount("A"), 3);
    // What the document was made from stays as it was.
    EXPECT_EQ(*document.Bytes(), "; top\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny = 2");
}

TEST(CProfileDocumentTest, AKeyChangedManyTimesReadsAndWritesItsLastValue)
{
    CProfileDocument document("[Level]\nlevel=3\n[High]\n1n=Ann\n");
    std::string value;
    // Even rounds give 40 characters and odd rounds 3. The last round is 19999, and 19999 % 26 is
    // 5, so the values end as "fff" and "fff!".
    for (int i = 0; i < 20000; ++i) {
        // Alternately longer and shorter, so the text moves and is written over in place.
        value = std::string(static_cast<std::size_t>(i % 2 ? 3 : 40), static_cast<char>('a' + i % 26));
        document.Set("Level", "level", value);
        document.Set("High", "1n", value + "!");
    }
    EXPECT_EQ(document.Find("Level", "level"), value);
    EXPECT_EQ(document.Text(), "[Level]\nlevel=" + value + "\n[High]\n1n=" + value + "!\n");
}

// Keys added since the read, changed afterwards: each stays in its place among the keys added,
// and the document reads as its text read afresh, before and after it takes that text.
TEST(CProfileDocumentTest, AddedKeysChangedLaterKeepTheirPlaces)
{
    struct AddedCase {
        const char* what;
        std::string file;
        std::vector<std::vector<std::string>> edits; // section, key, value
        std::string text;
    };
    // A key keeps the place where it was first added, whatever is set later. In "parts cut again"
    // c goes from 3 to 33 to 333 and still stands between b and d. In the fourth case keys are
    // added to B in between, yet c and d still go to the end of A. Each new line takes the line
    // end of its file, be it LF, CRLF or CR.
    const AddedCase cases[] = {
        {"the first, a middle and the last of a run", "[A]\nx=1\n[B]\ny=2\n",
         {{"A", "a", "1"}, {"A", "b", "2"}, {"A", "c", "3"}, {"A", "d", "4"}, {"A", "a", "11"}, {"A", "c", "33"},
          {"A", "d", "44"}},
         "[A]\nx=1\na=11\nb=2\nc=33\nd=44\n[B]\ny=2\n"},
        {"parts cut again", "[A]\n",
         {{"A", "a", "1"}, {"A", "b", "2"}, {"A", "c", "3"}, {"A", "d", "4"}, {"A", "e", "5"}, {"A", "c", "33"},
          {"A", "e", "55"}, {"A", "a", "11"}, {"A", "d", "44"}, {"A", "c", "333"}},
         "[A]\na=11\nb=2\nc=333\nd=44\ne=55\n"},
        {"keys added after a changed last key", "[A]\nx=1\n",
         {{"A", "a", "1"}, {"A", "b", "2"}, {"A", "b", "22"}, {"A", "c", "3"}, {"A", "a", "111"}, {"A", "d", "4"}},
         "[A]\nx=1\na=111\nb=22\nc=3\nd=4\n"},
        {"an earlier run changed after a later one", "[A]\nx=1\n[B]\ny=2\n",
         {{"A", "a", "1"}, {"A", "b", "2"}, {"B", "p", "1"}, {"A", "c", "3"}, {"A", "b", "22"}, {"A", "d", "4"}},
         "[A]\nx=1\na=1\nb=22\nc=3\nd=4\n[B]\ny=2\np=1\n"},
        {"a value of the same length, and one unchanged", "[A]\n",
         {{"A", "a", "1"}, {"A", "b", "2"}, {"A", "a", "9"}, {"A", "b", "2"}}, "[A]\na=9\nb=2\n"},
        {"CRLF lines", "[A]\r\nx=1\r\n", {{"A", "a", "1"}, {"A", "b", "2"}, {"A", "a", " 333"}},
         "[A]\r\nx=1\r\na=\" 333\"\r\nb=2\r\n"},
        {"CR lines", "[A]\rx=1\r", {{"A", "a", "1"}, {"A", "b", "2"}, {"A", "b", "22"}}, "[A]\rx=1\ra=1\rb=22\r"},
        {"a new section's keys", "[A]\nx=1\n", {{"New", "k", "1"}, {"New", "l", "2"}, {"New", "k", "3"}},
         "[A]\nx=1\n[New]\nk=3\nl=2\n"},
        {"after a last line without a line end", "[A]\nx=1", {{"A", "a", "1"}, {"A", "b", "2"}, {"A", "a", "long"}},
         "[A]\nx=1\na=long\nb=2\n"},
    };
    const std::vector<std::string> sections = {"A", "B", "New"};
    for (const AddedCase& c : cases) {
        CProfileDocument document(c.file);
        for (const auto& edit : c.edits)
            document.Set(edit[0], edit[1], edit[2]);
        EXPECT_EQ(document.Text(), c.text) << c.what;
        // Made from the expected text, not from the document's own, so an error in writing can't
        // hide in both.
        const CProfileDocument fresh(c.text);
        EXPECT_EQ(Reading(document, sections), Reading(fresh, sections)) << c.what;
        // After this call the document rests on its written text. The same comparison then shows
        // that the change from added pieces to plain text loses nothing.
        document.TakeText();
        EXPECT_EQ(Reading(document, sections), Reading(fresh, sections)) << c.what;
    }
}

// Added keys changed until most of the changes' text is waste, which is then let go of: every
// key keeps its place and its last value.
TEST(CProfileDocumentTest, AddedKeysChangedOverAndOverReadTheirLastValues)
{
    CProfileDocument document("[W]\nold=1\n");
    const std::vector<std::string> keys = NumberedKeys("k", 2000);
    const std::vector<CProfileDocument::KeyValue> run = RunOf(keys, "short");
    document.SetEach("W", run);
    std::string expected = "[W]\nold=1\n";
    for (const std::string& key : keys) {
        for (int round = 0; round < 3; ++round)
            document.Set("W", key, key + std::string(static_cast<std::size_t>(40 + round * 10), 'x'));
        expected += key + "=" + key + std::string(60, 'x') + "\n";
    }
    document.Set("W", "last", "1");
    expected += "last=1\n";
    EXPECT_EQ(document.Text(), expected);
    const CProfileDocument fresh(expected);
    EXPECT_EQ(Reading(document, {"W"}), Reading(fresh, {"W"}));
}

// A value read from the document is the document's own text, which moves as the document grows.
TEST(CProfileDocumentTest, AValueReadFromTheDocumentCanBeSetUnderAnotherKey)
{
    CProfileDocument document("[A]\nx=1\n");
    const std::string value(100, 'v');
    document.Set("A", "k0", value);
    for (int key = 1; key < 500; ++key) {
        // The value passed to Set is a view into the document being changed. Set must keep that
        // text intact while its storage grows, or the new key would get garbage. Each key copies
        // the one before, so a single bad copy would spread to all later keys.
        document.Set("A", "k" + std::to_string(key), *document.Find("A", "k" + std::to_string(key - 1)));
        // A changed line of the file read, its text in the arena too.
        document.Set("A", "x", *document.Find("A", "x") == "1" ? *document.Find("A", "k0") : std::string_view("1"));
    }
    // Every fiftieth key is enough, since an error in one copy is carried on to those after it.
    for (int key = 0; key < 500; key += 50)
        EXPECT_EQ(document.Find("A", "k" + std::to_string(key)), value) << key;
    EXPECT_EQ(document.Find("A", "x"), value) << "set 499 times, every other time to the value";
}

// A value read from a changed line, set as the first key of new sections and after a last line
// without a line end, where lines are added before the value's own.
TEST(CProfileDocumentTest, AValueReadFromTheDocumentCanStartASectionAfterALastLineWithoutALineEnd)
{
    CProfileDocument document("[A]\nx=1");
    const std::string value(100, 'v');
    document.Set("A", "x", value);
    std::string expected = "[A]\nx=" + value + "\n";
    for (int section = 0; section < 200; ++section) {
        document.Set("S" + std::to_string(section), "k", *document.Find("A", "x"));
        expected += "[S" + std::to_string(section) + "]\nk=" + value + "\n";
    }
    EXPECT_EQ(document.Text(), expected);
    CProfileDocument unended("[A]\nx=1");
    unended.Set("A", "x", value);
    unended.Set("A", "y", *unended.Find("A", "x"));
    EXPECT_EQ(unended.Text(), "[A]\nx=" + value + "\ny=" + value + "\n");
}

// A key read from a changed line, given as the first key of a new section after a last line
// without a line end, where lines are added before the key's own line is made.
TEST(CProfileDocumentTest, AKeyReadFromTheDocumentCanStartASection)
{
    CProfileDocument document("[A]\nx=1");
    const std::string key(100, 'k');
    document.Set("A", key, "1");
    std::string_view read;
    document.ForEachKey("A", [&read](std::string_view each, std::string_view) {
        if (each.size() == 100)
            read = each;
    });
    ASSERT_EQ(read, key);
    document.Set("B", read, "2");
    EXPECT_EQ(document.Text(), "[A]\nx=1\n" + key + "=1\n[B]\n" + key + "=2\n");
}

// A key is refused for a line break or an '=' anywhere in it, and a value is cut at its first
// line break, however far into a long name or value it stands.
TEST(CProfileDocumentTest, LineBreaksAndEqualsSignsAreFoundAnywhereInLongNamesAndValues)
{
    // The break or '=' stands at different distances from the start, some of them well into the
    // text. An '=' spoils a key but not a value: the first one on the line ends the key, so
    // "k=a=b" gives k the value "a=b".
    const struct {
        std::string key;
        std::string value;
        CProfileDocument::Edit edit;
        std::string text;
    } cases[] = {
        {"abcdefghijklmnop", "v", CProfileDocument::Edit::Changed, "[A]\nabcdefghijklmnop=v\n"},
        {"abcdefghij=klmnop", "v", CProfileDocument::Edit::Refused, "[A]\n"},
        {"abcdefgh=", "v", CProfileDocument::Edit::Refused, "[A]\n"},
        {"abcdefghijklmno\rp", "v", CProfileDocument::Edit::Refused, "[A]\n"},
        {"abcdefg\nhijklmnop", "v", CProfileDocument::Edit::Refused, "[A]\n"},
        {"k", "0123456789abcdef\rtail", CProfileDocument::Edit::Changed, "[A]\nk=0123456789abcdef\n"},
        {"k", "01234567\ntail", CProfileDocument::Edit::Changed, "[A]\nk=01234567\n"},
        {"k", "0123456789abcdefghijklmnop", CProfileDocument::Edit::Changed, "[A]\nk=0123456789abcdefghijklmnop\n"},
        {"k", "a=b=c=d=e=f=g=h=i", CProfileDocument::Edit::Changed, "[A]\nk=a=b=c=d=e=f=g=h=i\n"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty section, so a refused key must leave exactly "[A]\n".
        CProfileDocument document("[A]\n");
        EXPECT_EQ(document.Set("A", c.key, c.value), c.edit) << c.key << " " << c.value;
        EXPECT_EQ(document.Text(), c.text) << c.key << " " << c.value;
    }
}

TEST(CProfileDocumentTest, ASectionKeepsEveryKeyAddedBeyondWhatItWasReadWith)
{
    CProfileDocument document("[Word]\nWORD31=cat\n[Number]\nWORD3=1\n");
    // The section was read with one key and gets 2999 more, far beyond the size its index began
    // with.
    for (int slot = 2; slot <= 3000; ++slot)
        document.Set("Word", "WORD3" + std::to_string(slot), "w" + std::to_string(slot));
    EXPECT_EQ(document.KeyCount("Word"), 3000);
    // Names are looked up in lower case at every seventh slot. Slot 1 comes from the file and
    // still reads "cat".
    for (int slot = 1; slot <= 3000; slot += 7)
        EXPECT_EQ(document.Find("word", "word3" + std::to_string(slot)), slot == 1 ? "cat" : "w" + std::to_string(slot));
    // Reading the written text afresh shows that all the keys stand in [Word] and that [Number]
    // after it is whole.
    const CProfileDocument reread(document.Text());
    EXPECT_EQ(reread.KeyCount("Word"), 3000);
    EXPECT_EQ(reread.Find("Number", "WORD3"), "1");
}

TEST(CProfileDocumentTest, LongFilesOfEveryLineEndReadToTheirLastLine)
{
    // Each key line is followed by a blank line, so the reader has to tell an empty line from a
    // line end of two characters.
    for (const std::string newline : {"\n", "\r\n", "\r"}) {
        std::string text = "[Word]" + newline;
        for (int slot = 1; slot <= 2000; ++slot)
            text += "WORD3" + std::to_string(slot) + "=w" + std::to_string(slot) + newline + newline;
        CProfileDocument document(text);
        EXPECT_EQ(document.KeyCount("Word"), 2000);
        // This is slot 2000 of group 3, the last key line of the file.
        EXPECT_EQ(document.Find("Word", "WORD32000"), "w2000");
        // Slots in the text start at 1, so WORD30 is a new key and not a change.
        document.Set("Word", "WORD30", "new");
        // After the last key line, before the blank line that follows it.
        const std::string expected = text.substr(0, text.size() - newline.size()) + "WORD30=new" + newline + newline;
        // The texts are compared inside EXPECT_TRUE, so a failure names the line end and does not
        // print thousands of lines.
        EXPECT_TRUE(document.Text() == expected) << "line end " << (newline == "\r" ? "CR" : newline == "\n" ? "LF" : "CRLF");
    }
}

TEST(CProfileDocumentTest, ASnapshotKeepsTheFileAsItStoodWhileATransactionRewritesIt)
{
    TempXdg home;
    WriteBytes(home.SettingsPath(), "[Level]\nlevel=3\n");
    // Taken before the change. It must go on giving 3 even after the file has been replaced.
    const CProfileSnapshot before("Lexigrid.ini");
    ASSERT_EQ(before.GetInt("Level", "level", -1), 3);
    {
        CProfileTransaction transaction("Lexigrid.ini");
        transaction.WriteString("Level", "level", "5");
        // A transaction reads its own changes before they are committed, and the same values
        // afterwards.
        EXPECT_EQ(transaction.GetInt("Level", "level", -1), 5);
        ASSERT_TRUE(transaction.Commit());
        EXPECT_EQ(transaction.GetInt("Level", "level", -1), 5);
    }
    EXPECT_EQ(before.GetInt("Level", "level", -1), 3);
    // A snapshot made now reads the new file, so the two snapshots differ by the commit between
    // them.
    EXPECT_EQ(CProfileSnapshot("Lexigrid.ini").GetInt("Level", "level", -1), 5);
    EXPECT_EQ(ReadBytes(home.SettingsPath()), "[Level]\nlevel=5\n");
}

// A change of many lines and a change of a few are written alike, and each read after them, by
// a snapshot or by the next transaction, sees the file as written.
TEST(CProfileDocumentTest, ChangesOfManyLinesAndOfFewReadBackAsWritten)
{
    TempXdg home;
    std::string file = "[Word]\n";
    for (int key = 1; key <= 300; ++key)
        file += "k" + std::to_string(key) + "=old\n";
    WriteBytes(home.DictionaryPath(), file);
    std::string expected = "[Word]\n";
    {
        CProfileTransaction many("Lexigrid.dct");
        // All 300 lines change, to values of three or four letters in turn, so many lines shift by
        // different amounts.
        for (int key = 1; key <= 300; ++key) {
            many.WriteString("Word", ("k" + std::to_string(key)).c_str(), key % 2 ? "odd" : "even");
            expected += "k" + std::to_string(key) + (key % 2 ? "=odd\n" : "=even\n");
        }
        ASSERT_TRUE(many.Commit());
    }
    EXPECT_EQ(ReadBytes(home.DictionaryPath()), expected);
    // Reads the last key, whose place depends on the lengths of all the lines before it.
    EXPECT_EQ(CProfileSnapshot("Lexigrid.dct").GetString("Word", "k300", "", 20), "even");
    {
        // Opened after the large change, this transaction has to start from the text just
        // committed. It changes the first line, which moves all the others, and adds one key.
        CProfileTransaction few("Lexigrid.dct");
        few.WriteString("Word", "k1", "first");
        few.WriteString("Word", "new", "1");
        ASSERT_TRUE(few.Commit());
    }
    // The text looked for includes '=', so it matches k1 and not k11 or k100. The six characters
    // of "k1=odd" make way for the longer line.
    expected.replace(expected.find("k1=odd"), 6, "k1=first");
    // [Word] is the only section, so its new key becomes the last line of the file.
    expected += "new=1\n";
    EXPECT_EQ(ReadBytes(home.DictionaryPath()), expected);
    {
        CProfileTransaction next("Lexigrid.dct");
        // The first read must see the value of the transaction before, not that of the large one.
        EXPECT_EQ(next.GetString("Word", "k1", "", 20), "first");
        next.WriteString("Word", "new", "2");
        ASSERT_TRUE(next.Commit());
    }
    expected.replace(expected.find("new=1"), 5, "new=2");
    EXPECT_EQ(ReadBytes(home.DictionaryPath()), expected);
    const CProfileSnapshot last("Lexigrid.dct");
    // The 300 keys and "new" make 301; setting "new" a second time changed its line and added
    // none.
    EXPECT_EQ(last.KeyCount("Word"), 301);
    EXPECT_EQ(last.GetString("Word", "new", "", 20), "2");
}
