// Fields of a dialog that read as a table to assistive tools: a widget over their cells, which
// become its children, with the static texts over its columns as column headers and a name of
// our own for each row, which reads as the first cell of its row. Its cells keep their place on
// the screen; in the dialog's tab order the table is one stop, its current cell (the one last
// focused, at first the first), and the arrow keys move the focus from cell to cell.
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
    // False for a cell of a table that is not its current cell; true for every other widget.
    static bool TakesTabStop(const QWidget* control);

    // Makes the tables' widgets known to assistive tools; once per program.
    static void InstallAccessibleFactory();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Adopt(QWidget* widget);
    void AdoptCell(QWidget* cell);
    // Moves the focus from a cell by an arrow key; false for another key.
    bool MoveFocus(const QWidget* from, int key);

    std::vector<QWidget*> m_columnHeaders;
    QStringList m_rowHeaders;
    std::vector<std::vector<QWidget*>> m_cells;
    QWidget* m_current = nullptr;
};
