/*
 * Gathers the header and cell widgets of a form under one parent, moves the focus between the
 * cells with the arrow keys, and presents the whole to screen readers as a table. The widget holds
 * the grid; the interfaces below hold no copy of it and ask the widget each time. TableFactory
 * picks the interface when Qt first needs one for a widget, while the row names, which have no
 * widget, are registered by the table's interface. Qt keeps an interface once made, so the factory
 * has to be installed before a reader asks about these widgets. Readers see one column more than
 * the grid has, because the row names take column 0.
 */
#include "AccessibleTable.h"

#include "AccessibleLeaf.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

AccessibleTable::AccessibleTable(const QString& name, const std::vector<QWidget*>& columnHeaders,
                                 const QStringList& rowHeaders, const std::vector<std::vector<QWidget*>>& cells,
                                 QWidget* client)
    : QWidget(client), m_columnHeaders(columnHeaders), m_rowHeaders(rowHeaders), m_cells(cells)
{
    setObjectName(QStringLiteral("table"));
    setAccessibleName(name);
    // The widgets' positions must still be relative to the client here. The table takes the
    // smallest rectangle around them all, and it must be in place before the first Adopt, which
    // subtracts the table's position.
    QRect area;
    for (QWidget* header : m_columnHeaders)
        area |= header->geometry();
    for (const auto& row : m_cells)
        for (QWidget* cell : row)
            area |= cell->geometry();
    setGeometry(area);
    for (QWidget* header : m_columnHeaders)
        Adopt(header);
    for (const auto& row : m_cells)
        for (QWidget* cell : row)
            AdoptCell(cell);
    // The first cell is the one the Tab key reaches until another gets the focus. An empty table
    // has none.
    m_current = Cell(0, 0);
    show();
}

// Of all the cells just the current one takes the Tab key, so Tab enters the table once and then
// leaves it. Headers and controls outside a table are not restricted.
bool AccessibleTable::TakesTabStop(const QWidget* control)
{
    const auto* table = control ? dynamic_cast<const AccessibleTable*>(control->parentWidget()) : nullptr;
    return !table || table->RowOf(control) < 0 || control == table->m_current;
}

bool AccessibleTable::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on cells alone, so the cast holds and MoveFocus finds a row and a
    // column.
    auto* cell = static_cast<QWidget*>(watched);
    // The focus may also come by mouse or from the program; Tab then returns to the cell used
    // last, however it was reached.
    if (event->type() == QEvent::FocusIn)
        m_current = cell;
    else if (event->type() == QEvent::KeyPress && MoveFocus(cell, static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Returns true for every arrow key, even if the focus stays, so the filter keeps the key from the
// field and its caret doesn't move. Other keys return false and go on to the cell. The new cell
// becomes current through its own FocusIn event.
bool AccessibleTable::MoveFocus(const QWidget* from, int key)
{
    int row = RowOf(from);
    int column = ColumnOf(from);
    switch (key) {
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Left: --column; break;
    case Qt::Key_Right: ++column; break;
    default: return false;
    }
    // At the edge the key does nothing, as in a list.
    if (QWidget* next = Cell(row, column))
        next->setFocus(Qt::OtherFocusReason);
    return true;
}

void AccessibleTable::AdoptCell(QWidget* cell)
{
    Adopt(cell);
    cell->installEventFilter(this);
    // A cell is named by its text: a new text is a new name, which a reader hears at once.
    if (auto* edit = qobject_cast<QLineEdit*>(cell))
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
            QAccessibleEvent event(edit, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        });
}

void AccessibleTable::Adopt(QWidget* widget)
{
    // A new parent hides the widget and moves it: it keeps its place on the screen and its state.
    const bool hidden = widget->isHidden();
    // From the client's coordinates to the table's: with the table at (10, 5), a cell at (10, 20)
    // is placed at (0, 15). Taken before setParent, which moves the widget.
    const QRect placed = widget->geometry().translated(-pos());
    widget->setParent(this);
    widget->setGeometry(placed);
    widget->setHidden(hidden);
}

QWidget* AccessibleTable::Cell(int row, int column) const
{
    // The row is checked before m_cells is indexed by it, and the column against that row's own
    // length, as rows may differ. Callers count on nullptr outside the grid: MoveFocus at the
    // edges, cellAt for short rows.
    if (row < 0 || row >= RowCount() || column < 0 || column >= static_cast<int>(m_cells[row].size()))
        return nullptr;
    return m_cells[row][column];
}

QWidget* AccessibleTable::ColumnHeader(int column) const
{
    return column >= 0 && column < ColumnCount() ? m_columnHeaders[column] : nullptr;
}

// Headers and widgets from elsewhere give -1, which is how TakesTabStop and TableFactory tell a
// cell from other children.
int AccessibleTable::RowOf(const QWidget* cell) const
{
    for (int row = 0; row < RowCount(); ++row)
        if (std::find(m_cells[row].begin(), m_cells[row].end(), cell) != m_cells[row].end())
            return row;
    return -1;
}

// Finds headers as well as cells, both counted from 0 without the column of row names. A result of
// 0 or more therefore doesn't prove that the widget is a cell.
int AccessibleTable::ColumnOf(const QWidget* cellOrHeader) const
{
    const auto header = std::find(m_columnHeaders.begin(), m_columnHeaders.end(), cellOrHeader);
    if (header != m_columnHeaders.end())
        return static_cast<int>(header - m_columnHeaders.begin());
    for (const auto& row : m_cells) {
        const auto cell = std::find(row.begin(), row.end(), cellOrHeader);
        if (cell != row.end())
            return static_cast<int>(cell - row.begin());
    }
    return -1;
}

namespace {

// Gives nullptr for a null object, for any other widget, and for a table whose destruction has
// already reached QWidget, when it is no longer an AccessibleTable.
AccessibleTable* TableOf(QObject* object)
{
    return dynamic_cast<AccessibleTable*>(object);
}

// The name of a row, which no widget shows: an object of its own in the table.
class RowHeaderInterface : public AccessibleLeaf, public QAccessibleTableCellInterface {
public:
    RowHeaderInterface(AccessibleTable& table, int row) : m_table(&table), m_row(row) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The pointer goes out as void*, so it must first be cast to the very base class that was
        // asked for: with several bases their addresses differ.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The row names stand in column 0, and the fields begin at 1.
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // The table may go before this object does, so the pointer is a guarded one and its type is
    // checked again at each use.
    bool isValid() const override { return TableOf(m_table) != nullptr; }
    QObject* object() const override { return nullptr; }
    // There is no widget behind this object to find the window by, so it is taken from the table.
    QWindow* window() const override { return m_table ? m_table->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_table.data()); }
    QString text(QAccessible::Text t) const override
    {
        AccessibleTable* table = TableOf(m_table);
        return table && t == QAccessible::Name ? table->RowHeader(m_row) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::RowHeader; }
    QAccessible::State state() const override { return {}; }
    // The row's cells on the screen.
    QRect rect() const override
    {
        // Without a widget of its own, the name borrows the area of its whole row. Columns missing
        // from a short row are skipped, and with the table gone the area is empty.
        AccessibleTable* table = TableOf(m_table);
        QRect row;
        for (int column = 0; table && column < table->ColumnCount(); ++column)
            if (QWidget* cell = table->Cell(m_row, column))
                row |= QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size());
        return row;
    }

private:
    QPointer<QWidget> m_table;
    int m_row;
};

// The row names are made together with this interface, one for each row the table has at that
// time.
class TableInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableInterface(AccessibleTable& table) : QAccessibleWidget(&table, QAccessible::Table)
    {
        // Qt finds interfaces by their widget, and a row name has none. It is registered by hand,
        // and its id is kept as the one way back to it.
        for (int row = 0; row < table.RowCount(); ++row)
            m_rowHeaderIds.push_back(QAccessible::registerAccessibleInterface(new RowHeaderInterface(table, row)));
    }
    ~TableInterface() override
    {
        // No widget's end would remove these interfaces, so they are deleted here.
        for (QAccessible::Id id : m_rowHeaderIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* RowHeader(int row) const
    {
        return row >= 0 && row < static_cast<int>(m_rowHeaderIds.size())
                   ? QAccessible::accessibleInterface(m_rowHeaderIds[static_cast<std::size_t>(row)])
                   : nullptr;
    }

    // The children read as the table does: the column headers, then each row's name and cells.
    int childCount() const override { return Table().ColumnCount() + Table().RowCount() * (1 + Table().ColumnCount()); }
    // After the column headers each row takes one place more than there are columns. With 3
    // columns and 2 rows there are 3 + 2 * 4 = 11 children: index 3 is the name of row 0, and
    // index 8 gives (8 - 3) / 4 = 1 and a remainder of 1, the first field of row 1.
    QAccessibleInterface* child(int index) const override
    {
        const int columns = Table().ColumnCount();
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index < columns)
            return QAccessible::queryAccessibleInterface(Table().ColumnHeader(index));
        const int row = (index - columns) / (columns + 1);
        return cellAt(row, (index - columns) % (columns + 1));
    }
    // Comparing pointers is enough, because Qt hands out the same interface for a widget as long
    // as it lives.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (this->child(index) == child)
                return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* found = child(index);
            // A row name covers its row's cells and comes before them in the order, so without
            // this test it would be found in place of each cell.
            if (found && found->role() != QAccessible::RowHeader && found->rect().contains(x, y))
                return found;
        }
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The row's name stands in the first column, before the fields.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (column == 0)
            return RowHeader(row);
        QWidget* cell = Table().Cell(row, column - 1);
        return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int columnCount() const override { return Table().ColumnCount() + 1; }
    QString columnDescription(int column) const override
    {
        // Column 0 asks for header -1, which doesn't exist, and so the column of row names has an
        // empty description.
        QWidget* header = Table().ColumnHeader(column - 1);
        return header ? header->accessibleName() : QString();
    }
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    int rowCount() const override { return Table().RowCount(); }
    QString rowDescription(int row) const override { return Table().RowHeader(row); }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cast isn't checked: TableFactory makes this interface for an AccessibleTable and nothing
    // else.
    AccessibleTable& Table() const { return *static_cast<AccessibleTable*>(widget()); }

    std::vector<QAccessible::Id> m_rowHeaderIds;
};

// A cell reads as its text, which a reader speaks with the headers of its row and column; its
// text can be read as a field's (a field tells readers where its caret moves).
class CellInterface : public QAccessibleWidget, public QAccessibleTableCellInterface, public QAccessibleTextInterface {
public:
    explicit CellInterface(QWidget* cell) : QAccessibleWidget(cell, QAccessible::Cell) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        // Offered for line edits only. For other cells the text methods below would have nothing
        // to read, and they fall back to empty answers.
        if (type == QAccessible::TextInterface && Edit())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text of a read-only field: a caret, a selection, no changes.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = Edit() && Edit()->hasSelectedText() ? Edit()->selectionStart() : 0;
        *endOffset = Edit() && Edit()->hasSelectedText() ? Edit()->selectionEnd() : 0;
    }
    int selectionCount() const override { return Edit() && Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return Edit() ? Edit()->cursorPosition() : 0; }
    // The caret may be moved by a reader, whereas the selection methods above change nothing.
    void setCursorPosition(int position) override
    {
        if (Edit())
            Edit()->setCursorPosition(position);
    }
    QString text(int startOffset, int endOffset) const override
    {
        // The end is exclusive: from "hello", 1 to 3 gives "el".
        return Edit() ? Edit()->text().mid(startOffset, endOffset - startOffset) : QString();
    }
    int characterCount() const override { return Edit() ? static_cast<int>(Edit()->text().size()) : 0; }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

    QString text(QAccessible::Text t) const override
    {
        // The names of the score table are kept padded with blanks, which a reader need not say.
        auto* edit = qobject_cast<QLineEdit*>(widget());
        // The name is what gets spoken and the value is the exact content: "Ann  " has the name
        // "Ann" and keeps its blanks as the value.
        if (edit && t == QAccessible::Name)
            return edit->text().trimmed();
        if (edit && t == QAccessible::Value)
            return edit->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        auto* edit = qobject_cast<QLineEdit*>(widget());
        // Both flags are set anew from the field, and at most one of them is on. A cell that is no
        // line edit has neither.
        state.readOnly = edit && edit->isReadOnly();
        state.editable = edit && !edit->isReadOnly();
        return state;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // A cell beyond the last header, or one that has left the table, gives an empty list.
        QWidget* header = Table() ? Table()->ColumnHeader(Table()->ColumnOf(widget())) : nullptr;
        return header ? QList<QAccessibleInterface*>{QAccessible::queryAccessibleInterface(header)}
                      : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        // The row name has to be the same object that the table lists as its child, so it is
        // fetched from the table's interface and not made anew.
        auto* table = dynamic_cast<TableInterface*>(QAccessible::queryAccessibleInterface(Table()));
        QAccessibleInterface* header = table ? table->RowHeader(rowIndex()) : nullptr;
        return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
    }
    // Shifted by one to make room for the row names: the first field is in column 1. A widget
    // outside any table has -1.
    int columnIndex() const override { return Table() ? Table()->ColumnOf(widget()) + 1 : -1; }
    int rowIndex() const override { return Table() ? Table()->RowOf(widget()) : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return QAccessible::queryAccessibleInterface(Table()); }

private:
    // Looked up at each call, so a cell moved to another parent stops reporting a table, and its
    // callers answer with -1, an empty list or nullptr.
    AccessibleTable* Table() const { return TableOf(widget()->parentWidget()); }
    QLineEdit* Edit() const { return qobject_cast<QLineEdit*>(widget()); }
};

// Qt asks this for widgets of the whole program. For those that don't belong to a table nullptr
// leaves the choice to the other factories and to Qt's own.
QAccessibleInterface* TableFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (AccessibleTable* table = TableOf(widget))
        return new TableInterface(*table);
    AccessibleTable* table = TableOf(widget->parentWidget());
    // The test for a cell must come first: ColumnOf finds cells too, so after it just the column
    // headers are left.
    if (table && table->RowOf(widget) >= 0)
        return new CellInterface(widget);
    if (table && table->ColumnOf(widget) >= 0)
        return new QAccessibleWidget(widget, QAccessible::ColumnHeader);
    return nullptr;
}

} // namespace

void AccessibleTable::InstallAccessibleFactory()
{
    // A local static is initialized once, so the factory is installed a single time however often
    // this is called.
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
}
