// What assistive tools are told of a dialog built from its template: the window's role (the
// program's main window a frame, every other a dialog) and name, each field's name from the
// static text just before it, the labels linked to the fields they name, and fields that read
// as a table. The accessibility resource of the template fills in what its order does not say.
#pragma once

#include "ResourceTypes.h"

#include <vector>

class QWidget;

class DialogAccessibility {
public:
    // controls: the widgets of the template's lines on the client area, in template order.
    static void Describe(QWidget& window, QWidget& client, const DIALOGRESOURCE& resource,
                         const std::vector<QWidget*>& controls);
    // Tells assistive tools that control has the keys, once Qt has told them of the widget that
    // took its focus for it; nothing when the control has lost the focus by then.
    static void AnnounceFocus(QWidget* control);
};
