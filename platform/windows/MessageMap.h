// Message maps as plain tables: each line binds a message (and for WM_COMMAND a command or a
// control with its notification code) to a member function of the window or application class.
#pragma once

#include "WinDefs.h"

#include <functional>
#include <vector>

class CCmdTarget;

struct MessageMapEntry {
    UINT message;
    UINT code;  // WM_COMMAND only: the notification code (0 for menu commands and BN_CLICKED)
    UINT id;    // WM_COMMAND only: the command or control id
    std::function<LRESULT(CCmdTarget* target, WPARAM wParam, LPARAM lParam)> handler;

    bool Matches(UINT msg, WPARAM wParam) const
    {
        if (msg != message)
            return false;
        return msg != WM_COMMAND || (LOWORD(wParam) == id && HIWORD(wParam) == code);
    }
};

using MessageMap = std::vector<MessageMapEntry>;

template <class T>
MessageMapEntry MapMessage(UINT message, void (T::*handler)())
{
    return {message, 0, 0, [handler](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T*>(target)->*handler)();
                return 0;
            }};
}

// WM_SYSCOMMAND style: the command number and the lParam.
template <class T>
MessageMapEntry MapMessage(UINT message, void (T::*handler)(UINT, LPARAM))
{
    return {message, 0, 0, [handler](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT {
                (static_cast<T*>(target)->*handler)(static_cast<UINT>(wParam), lParam);
                return 0;
            }};
}

// WM_QUERYDRAGICON style: a handle as the result.
template <class T, class Handle>
MessageMapEntry MapMessage(UINT message, Handle (T::*handler)())
{
    return {message, 0, 0, [handler](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT {
                return reinterpret_cast<LRESULT>((static_cast<T*>(target)->*handler)());
            }};
}

// A menu command, or a button's BN_CLICKED (whose code is 0 as well).
template <class T>
MessageMapEntry MapCommand(UINT id, void (T::*handler)())
{
    return {WM_COMMAND, 0, id, [handler](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T*>(target)->*handler)();
                return 0;
            }};
}

// A control's notification, such as EN_UPDATE of an edit control.
template <class T>
MessageMapEntry MapNotification(UINT code, UINT id, void (T::*handler)())
{
    return {WM_COMMAND, code, id, [handler](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T*>(target)->*handler)();
                return 0;
            }};
}

// Finds the first line of the map that takes the message; false when none does.
inline bool DispatchThroughMap(const MessageMap& map, CCmdTarget* target, UINT message, WPARAM wParam,
                               LPARAM lParam, LRESULT& result)
{
    for (const MessageMapEntry& entry : map) {
        if (entry.Matches(message, wParam)) {
            result = entry.handler(target, wParam, lParam);
            return true;
        }
    }
    return false;
}
