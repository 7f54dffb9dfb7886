// Makes the Qt widget for one control line of a dialog template, placed in pixels on the
// client area, named after its control id.
#pragma once

#include "ResourceTypes.h"

#include <QString>

class QWidget;

class ControlFactory {
public:
    static QWidget* Create(const DLGITEMRESOURCE& item, QWidget* client);
    // The object name of a control: its id, or "static" for one without.
    static QString ObjectName(int id);
};
