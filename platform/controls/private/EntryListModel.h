// The entries of a list control (the list of a combo box), in the order it shows them: the order
// of addition, or sorted without regard to case with equal texts in the order of addition.
// Entries are single-byte texts, as everywhere in the program (Latin-1 to Qt), kept in one vector
// in that order: reading one takes no time, adding or removing one moves those after it, and a
// list filled in one step sorts its texts once, so that a million words fill it at once. A search
// by the start of a text in a sorted list (type-to-select, CB_SELECTSTRING) is a binary search.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <string>
#include <vector>

class EntryListModel : public QAbstractListModel {
public:
    EntryListModel(bool sorted, QObject* parent);

    // Adds an entry where its order puts it; gives its row.
    int Add(const QString& text);
    // Adds the texts as Add would one after the other, in one step.
    void AddAll(std::vector<std::string> texts);
    // False when there is no such row.
    bool Remove(int row);
    QString Text(int row) const;
    int Count() const { return static_cast<int>(m_entries.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override;

private:
    // Places one entry, as Add does.
    int Insert(std::string entry);

    const bool m_sorted;
    std::vector<std::string> m_entries;
};
