// Anything that takes messages through a message map: windows and the application.
#pragma once

#include "MessageMap.h"

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

protected:
    // The class's own table; a class without one gives the empty table.
    virtual const MessageMap& GetMessageMap() const;
};
