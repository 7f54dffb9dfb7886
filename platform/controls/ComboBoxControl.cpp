// A combo box: a drop-down list, sorted when asked, with or without an edit field of its own.
#include "ControlKind.h"

#include "DialogMetrics.h"
#include "EntryListModel.h"
#include "QtText.h"

#include <QComboBox>
#include <QListView>

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

EntryListModel& Entries(QComboBox& combo)
{
    return static_cast<EntryListModel&>(*combo.model());
}

bool IsEntry(const QComboBox& combo, int index)
{
    return index >= 0 && index < combo.count();
}

// Adding an entry never selects one, not even the first one of an empty list.
template <typename Adding>
LRESULT AddWithoutSelecting(QComboBox& combo, Adding adding)
{
    const bool selected = combo.currentIndex() >= 0;
    const int result = adding();
    if (!selected && combo.currentIndex() >= 0)
        combo.setCurrentIndex(-1);
    return result;
}

class ComboBox : public ControlKind {
public:
    QWidget* Create(const DLGITEMRESOURCE& item, QWidget* client) const override
    {
        auto* combo = new QComboBox(client);
        combo->setModel(new EntryListModel((item.style & CBS_SORT) != 0, combo));
        // Entries of one height: the drop-down list then lays out a million of them at once.
        if (auto* list = qobject_cast<QListView*>(combo->view()))
            list->setUniformItemSizes(true);
        combo->setEditable((item.style & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST);
        combo->setFocusPolicy(Qt::StrongFocus);
        // The list and its items grow alike with the dialog's font, so the count is the same in
        // the units of any point size.
        combo->setMaxVisibleItems(std::max(1, DialogMetrics().Y(item.cy) / 16));
        return combo;
    }

    QString Text(const QWidget& widget) const override
    {
        const auto& combo = static_cast<const QComboBox&>(widget);
        return (combo.isEditable() || combo.currentIndex() >= 0) ? combo.currentText() : QString();
    }

    void SetText(QWidget& widget, const QString& text) const override
    {
        auto& combo = static_cast<QComboBox&>(widget);
        if (combo.isEditable())
            combo.setEditText(text);
        else
            combo.setCurrentIndex(combo.findText(text, Qt::MatchFixedString));
    }

    LRESULT Message(QWidget& widget, const DLGITEMRESOURCE&, UINT message, WPARAM wParam,
                    LPARAM lParam) const override
    {
        auto& combo = static_cast<QComboBox&>(widget);
        const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
        switch (message) {
        case CB_ADDSTRING:
            return AddWithoutSelecting(combo, [&] {
                return Entries(combo).Add(ToQt(reinterpret_cast<const char*>(lParam)));
            });
        case CB_ADDSTRINGS: {
            const auto* texts = reinterpret_cast<const CString*>(lParam);
            std::vector<std::string> entries;
            entries.reserve(wParam);
            for (std::size_t at = 0; at < wParam; ++at)
                entries.push_back(texts[at].str());
            return AddWithoutSelecting(combo, [&] {
                Entries(combo).AddAll(std::move(entries));
                return combo.count();
            });
        }
        case CB_DELETESTRING: {
            if (!IsEntry(combo, index))
                return CB_ERR;
            const int selected = combo.currentIndex();
            Entries(combo).Remove(index);
            if (selected == index)
                combo.setCurrentIndex(-1);
            return combo.count();
        }
        case CB_GETCOUNT:
            return combo.count();
        case CB_GETCURSEL:
            return combo.currentIndex() >= 0 ? combo.currentIndex() : CB_ERR;
        case CB_SETCURSEL:
            combo.setCurrentIndex(IsEntry(combo, index) ? index : -1);
            return combo.currentIndex() >= 0 ? combo.currentIndex() : CB_ERR;
        case CB_GETLBTEXTLEN:
            return IsEntry(combo, index) ? FromQt(combo.itemText(index)).GetLength() : CB_ERR;
        case CB_GETLBTEXT: {
            if (!IsEntry(combo, index))
                return CB_ERR;
            const CString text = FromQt(combo.itemText(index));
            std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), static_cast<std::size_t>(text.GetLength()) + 1);
            return text.GetLength();
        }
        case CB_SELECTSTRING: {
            const int found = combo.findText(ToQt(reinterpret_cast<const char*>(lParam)), Qt::MatchStartsWith);
            if (found < 0)
                return CB_ERR;
            combo.setCurrentIndex(found);
            return found;
        }
        default:
            return 0;
        }
    }

    // The player's choice only: a selection the program makes sends nothing.
    void Connect(QWidget& widget, const std::function<void(UINT)>& notify) const override
    {
        auto& combo = static_cast<QComboBox&>(widget);
        QObject::connect(&combo, &QComboBox::activated, &combo, [notify] { notify(CBN_SELCHANGE); });
    }

    QRect Geometry(const DLGITEMRESOURCE& item, const QWidget& widget, const DialogMetrics& metrics) const override
    {
        // The template's height includes the drop-down list; the closed box is one line.
        QRect rect = ControlKind::Geometry(item, widget, metrics);
        rect.setHeight(std::min(rect.height(), widget.sizeHint().height()));
        return rect;
    }
};

} // namespace

const ControlKind& ComboBoxControl()
{
    static const ComboBox kind;
    return kind;
}
