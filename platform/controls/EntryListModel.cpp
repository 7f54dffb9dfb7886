#include "EntryListModel.h"

#include <algorithm>

EntryListModel::EntryListModel(bool sorted, QObject* parent)
    : QAbstractListModel(parent), m_sorted(sorted), m_entries(EntryOrder {sorted})
{
}

bool EntryListModel::EntryOrder::operator()(const Entry& a, const Entry& b) const
{
    if (sorted) {
        if (const int order = QString::compare(a.text, b.text, Qt::CaseInsensitive))
            return order < 0;
    }
    return a.added < b.added;
}

int EntryListModel::Add(const QString& text)
{
    const Entry entry {text, m_nextAdded++};
    const int row = static_cast<int>(m_entries.order_of_key(entry));
    beginInsertRows(QModelIndex(), row, row);
    m_entries.insert(entry);
    endInsertRows();
    return row;
}

bool EntryListModel::Remove(int row)
{
    if (row < 0 || row >= Count())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.erase(m_entries.find_by_order(static_cast<std::size_t>(row)));
    endRemoveRows();
    return true;
}

QString EntryListModel::Text(int row) const
{
    if (row < 0 || row >= Count())
        return QString();
    return m_entries.find_by_order(static_cast<std::size_t>(row))->text;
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

template <typename Below>
int EntryListModel::FirstRowNotBelow(Below below) const
{
    int first = 0;
    int count = Count();
    while (count > 0) {
        const int half = count / 2;
        if (below(Text(first + half))) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first;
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

    const QString wanted = value.toString();
    const auto matches = [&](const QString& text) {
        return kind == Qt::MatchStartsWith ? text.startsWith(wanted, Qt::CaseInsensitive)
                                           : QString::compare(text, wanted, Qt::CaseInsensitive) == 0;
    };
    const int first = FirstRowNotBelow(
        [&](const QString& text) { return QString::compare(text, wanted, Qt::CaseInsensitive) < 0; });
    const int end = std::max(first, FirstRowNotBelow([&](const QString& text) {
        return QString::compare(text, wanted, Qt::CaseInsensitive) < 0 || matches(text);
    }));
    if (first == end)
        return {};
    const int from = std::max(start.row(), first);
    if (from < end)
        return {index(from)};
    return (flags & Qt::MatchWrap) ? QModelIndexList {index(first)} : QModelIndexList {};
}
