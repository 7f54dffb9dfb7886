// Fields of a dialog that read as a table to assistive tools: a widget over their cells, which
// become its children, with the static texts over its columns as column headers and a name of
// our own for each row. Its cells keep their place on the screen and in the dialog's tab order.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class AccessibleTable : public QWidget {
public:
    AccessibleTable(const QString& name, const std::vector<QWidget*>& columnHeaders, const QStringList& rowHeaders,
                    const std::vector<std::vector<QWidget*>>& cells, QWidget* client);

    int RowCount() const { return static_cast<int>(m_cells.size()); }
    int ColumnCount() const { return static_cast<int>(m_columnHeaders.size()); }
    QWidget* Cell(int row, int column) const;
    QWidget* ColumnHeader(int column) const;
    QString RowHeader(int row) const { return m_rowHeaders.value(row); }
    // The row and column of a cell or header widget; -1 for a widget that is neither.
    int RowOf(const QWidget* cell) const;
    int ColumnOf(const QWidget* cellOrHeader) const;

    // Makes the tables' widgets known to assistive tools; once per program.
    static void InstallAccessibleFactory();

private:
    void Adopt(QWidget* widget);
    void AdoptCell(QWidget* cell);

    std::vector<QWidget*> m_columnHeaders;
    QStringList m_rowHeaders;
    std::vector<std::vector<QWidget*>> m_cells;
};
