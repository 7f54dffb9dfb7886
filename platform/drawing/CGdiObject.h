// A drawing object that a device context can select: created, selected, and deleted again.
#pragma once

#include "WinDefs.h"

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    BOOL DeleteObject();

protected:
    bool m_created = false;
};
