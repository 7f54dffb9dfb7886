// The window-system words of the class library that the dialogs and the board are written in:
// handles, colours, rectangles, styles, messages, message-box flags and results.
#pragma once

#include "Win32Types.h"

#include <cstdint>

// Fixed at 32 bits on every platform, since the style words and colours below rely on that width.
typedef std::uint32_t DWORD;
typedef std::uint16_t WORD;
typedef std::uint8_t BYTE;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
// Packed as 0x00BBGGRR, with red in the lowest byte, so a web-style 0xRRGGBB number has red and
// blue the other way round.
typedef DWORD COLORREF;

// Each handle points to a struct type of its own, so the compiler rejects an HWND where an HICON
// is wanted. HCURSOR is the same type as HICON and mixes freely with it.
typedef struct HWND__* HWND;
typedef struct HICON__* HICON;
typedef HICON HCURSOR;

struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

struct POINT {
    int x;
    int y;
};

// Each component is cut to its low byte before it is shifted, so a value out of range wraps
// instead of spilling into the next colour: 256 becomes 0. RGB(255, 128, 0) gives 0x000080FF.
constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr WORD LOWORD(WPARAM w) { return static_cast<WORD>(w & 0xFFFF); }
// Bits 16 to 31 only; where WPARAM has 64 bits, anything above them is dropped.
constexpr WORD HIWORD(WPARAM w) { return static_cast<WORD>((w >> 16) & 0xFFFF); }
// The inverse of LOWORD and HIWORD: MAKEWPARAM(5, EN_CHANGE) gives 0x03000005. An id of -1 is
// stored as 0xFFFF and comes back from LOWORD as 65535, not as -1.
constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high)
{
    return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
// The top bit, so a style word has to stay unsigned; held in a signed int it would turn negative.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
// Both WS_BORDER and WS_DLGFRAME, so a plain non-zero test also succeeds for a window with just
// one of them. Compare the masked value with WS_CAPTION itself.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
// WS_GROUP and WS_TABSTOP share their bits with WS_MINIMIZEBOX and WS_MAXIMIZEBOX. They are read
// the first way on a control and the second way on a window with a caption.
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;

constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
// The same bit value as WS_GROUP, but it belongs to the extended style word; the two words must
// not be mixed.
constexpr DWORD WS_EX_STATICEDGE = 0x00020000;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000;

constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;
constexpr DWORD DS_CENTER = 0x0800;

// Control styles.
constexpr DWORD ES_LEFT = 0x0000;
// ES_LEFT is zero and cannot be tested for: left is what remains when neither this bit nor
// ES_RIGHT is set.
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;
// Our own: the field's text reaches the program as UTF-8, so that it can hold any script (a
// player's name); every other text is single bytes.
constexpr DWORD ES_UTF8 = 0x4000;

constexpr DWORD SS_LEFT = 0x0000;
// The static types up to SS_BITMAP are numbers, not flags: SS_ICON (3) has the bits of both
// SS_CENTER and SS_RIGHT. Mask with SS_TYPEMASK, then compare for equality.
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;
constexpr DWORD SS_BITMAP = 0x000E;
constexpr DWORD SS_TYPEMASK = 0x001F;
// This and SS_SUNKEN lie outside SS_TYPEMASK, so they combine with any type and are tested as
// single bits.
constexpr DWORD SS_NOPREFIX = 0x0080;
constexpr DWORD SS_SUNKEN = 0x1000;

constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_GROUPBOX = 0x0007;

constexpr DWORD CBS_DROPDOWN = 0x0002;
// Contains the bit of CBS_DROPDOWN (3 against 2), so only a comparison of both bits tells a list
// without an edit field from one with it.
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_SORT = 0x0100;

// Messages.
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;

constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_SELECTSTRING = 0x014D;
constexpr UINT CB_SETCURSEL = 0x014E;
// Negative, because 0 is a valid index, that of the first entry.
constexpr LRESULT CB_ERR = -1;
constexpr UINT WM_USER = 0x0400;
// Message numbers from WM_USER up belong to each control class, so this one (0x0402) has its
// meaning only when sent to a progress bar.
constexpr UINT PBM_SETPOS = WM_USER + 2;

// Notification codes of WM_COMMAND.
constexpr UINT BN_CLICKED = 0;
// Codes are told apart only together with the control that sends them. As BN_CLICKED is 0, the
// packed WPARAM of a click equals the bare control id.
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT EN_CHANGE = 0x0300;
// An edit sends this before EN_CHANGE for the same change of text.
constexpr UINT EN_UPDATE = 0x0400;

constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

// System commands.
constexpr UINT SC_SIZE = 0xF000;
// The system uses the low four bits of a WM_SYSCOMMAND parameter itself, so mask it with 0xFFF0
// before comparing it with these.
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_RESTORE = 0xF120;

// Menus.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_SEPARATOR = 0x0800;

// Accelerators: the modifiers of a key, and the virtual keys that are not a capital letter or a
// digit (those are their own character codes).
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
constexpr UINT VK_F1 = 0x70;
// The function keys are consecutive, so F5 is VK_F1 + 4.
constexpr UINT VK_F12 = 0x7B;

// Dialog results and standard command ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
// Shared by all controls that the program never addresses, so it does not identify one control.
constexpr int IDC_STATIC = -1;
constexpr UINT ID_HELP = 0xE146; // 57670

// Message boxes.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
// A flag word holds one button set and one icon: MB_YESNO | MB_ICONQUESTION is 0x24, which the two
// masks split into 0x04 and 0x20. Both parts are numbers to compare, not bits to test.
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONMASK = 0x00F0;
// The four names from here on are second names for the same values; a switch that lists both names
// of a pair does not compile.
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;

// Help.
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;

// ShowWindow.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// System metrics.
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
int GetSystemMetrics(int index);

// Background modes and pen styles of the device context.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;
