#include "EntryListModel.h"

#include "QtText.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// A byte as QString::compare folds it when case does not count.
char16_t Folded(char byte)
{
    return QChar(static_cast<char16_t>(static_cast<unsigned char>(byte))).toCaseFolded().unicode();
}

// Negative, zero or positive as a is before, equal to or after b without regard to case.
int CompareFolded(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t at = 0; at < common; ++at) {
        if (const int order = Folded(a[at]) - Folded(b[at]))
            return order;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool Before(std::string_view a, std::string_view b)
{
    return CompareFolded(a, b) < 0;
}

} // namespace

EntryListModel::EntryListModel(bool sorted, QObject* parent) : QAbstractListModel(parent), m_sorted(sorted) {}

int EntryListModel::Add(const QString& text)
{
    return Insert(FromQt(text).str());
}

int EntryListModel::Insert(std::string entry)
{
    // After every entry that is not greater: equal texts keep the order of addition.
    const auto at = m_sorted ? std::upper_bound(m_entries.begin(), m_entries.end(), entry, Before) : m_entries.end();
    const int row = static_cast<int>(at - m_entries.begin());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.insert(at, std::move(entry));
    endInsertRows();
    return row;
}

void EntryListModel::AddAll(std::vector<std::string> texts)
{
    if (m_sorted && !m_entries.empty()) {
        for (std::string& text : texts)
            Insert(std::move(text));
        return;
    }
    if (texts.empty())
        return;
    // Sorted as Add places them: a stable sort keeps equal texts in the order of addition.
    if (m_sorted)
        std::stable_sort(texts.begin(), texts.end(), Before);
    const int first = Count();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(texts.size()) - 1);
    m_entries.insert(m_entries.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
    endInsertRows();
}

bool EntryListModel::Remove(int row)
{
    if (row < 0 || row >= Count())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.erase(m_entries.begin() + row);
    endRemoveRows();
    return true;
}

QString EntryListModel::Text(int row) const
{
    if (row < 0 || row >= Count())
        return QString();
    return ToQt(m_entries[static_cast<std::size_t>(row)].c_str());
}

int EntryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return Text(index.row());
}

// In a sorted list the entries that start with a text, or equal it, regardless of case, stand
// together, so the first of them at or after start is found by two binary searches. Any other
// search is the model's usual walk from start.
QModelIndexList EntryListModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                      Qt::MatchFlags flags) const
{
    const Qt::MatchFlags kind = flags & Qt::MatchTypeMask;
    const bool searchable = m_sorted && start.isValid() && !start.parent().isValid() && hits == 1
        && (role == Qt::DisplayRole || role == Qt::EditRole) && !(flags & ~(Qt::MatchTypeMask | Qt::MatchWrap))
        && (kind == Qt::MatchStartsWith || kind == Qt::MatchFixedString);
    if (!searchable)
        return QAbstractListModel::match(start, role, value, hits, flags);

    const std::string wanted = FromQt(value.toString()).str();
    const auto matches = [&](std::string_view text) {
        return CompareFolded(kind == Qt::MatchStartsWith ? text.substr(0, wanted.size()) : text, wanted) == 0;
    };
    const auto below = [&](const std::string& text) { return Before(text, wanted); };
    const auto firstMatch = std::partition_point(m_entries.begin(), m_entries.end(), below);
    const auto afterMatches = std::partition_point(firstMatch, m_entries.end(), matches);
    const int first = static_cast<int>(firstMatch - m_entries.begin());
    const int end = static_cast<int>(afterMatches - m_entries.begin());
    if (first == end)
        return {};
    const int from = std::max(start.row(), first);
    if (from < end)
        return {index(from)};
    return (flags & Qt::MatchWrap) ? QModelIndexList {index(first)} : QModelIndexList {};
}
