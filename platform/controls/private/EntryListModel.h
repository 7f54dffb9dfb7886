// The entries of a list control (the list of a combo box), in the order it shows them: the order
// of addition, or sorted without regard to case with equal texts in the order of addition.
// Adding, reading and removing an entry take time logarithmic in the number of entries, so that
// a list of a million words fills at once, and a search by the start of a text in a sorted list
// (type-to-select, CB_SELECTSTRING) finds its entry without reading the others.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

class EntryListModel : public QAbstractListModel {
public:
    EntryListModel(bool sorted, QObject* parent);

    // Adds an entry where its order puts it; gives its row.
    int Add(const QString& text);
    // False when there is no such row.
    bool Remove(int row);
    QString Text(int row) const;
    int Count() const { return static_cast<int>(m_entries.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override;

private:
    struct Entry {
        QString text;
        std::uint64_t added; // the entry's place in the order of addition
    };
    struct EntryOrder {
        bool sorted = false;
        bool operator()(const Entry& a, const Entry& b) const;
    };
    using Entries = __gnu_pbds::tree<Entry, __gnu_pbds::null_type, EntryOrder, __gnu_pbds::rb_tree_tag,
                                     __gnu_pbds::tree_order_statistics_node_update>;

    // The first row of a sorted list for which below is false; below holds for a leading run.
    template <typename Below>
    int FirstRowNotBelow(Below below) const;

    const bool m_sorted;
    Entries m_entries;
    std::uint64_t m_nextAdded = 0;
};
