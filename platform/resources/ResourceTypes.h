// The shapes of the program's resources: dialog templates, menus, string tables and pictures.
// The resource files fill these in as plain data, one control or item a line, like a resource script.
#pragma once

#include "WinDefs.h"

#include <vector>

// The kind of a control line in a dialog template, as the resource script names it.
enum CONTROLKIND {
    EDITTEXT,
    PUSHBUTTON,
    DEFPUSHBUTTON,
    LTEXT,
    CTEXT,
    RTEXT,
    GROUPBOX,
    ICON,    // text: "#id" of an icon resource
    BITMAP,  // text: "#id" of a bitmap resource
    COMBOBOX,
    PROGRESS, // the common control "msctls_progress32"
};

struct DLGITEMRESOURCE {
    CONTROLKIND kind;
    int id;
    const char* text;
    int x, y, cx, cy;   // dialog units
    DWORD style;        // WS_VISIBLE must be given for a visible control
    DWORD exStyle;
};

// A field whose text reaches the program as UTF-8 (ES_UTF8) rather than single bytes.
inline bool CarriesUtf8(const DLGITEMRESOURCE& item)
{
    return item.kind == EDITTEXT && (item.style & ES_UTF8);
}

struct DIALOGRESOURCE {
    UINT id;
    const char* caption;        // nullptr: no caption
    int x, y, cx, cy;           // dialog units; position 0,0 centres the dialog over its owner
    const char* fontName;
    int pointSize;
    DWORD style;
    DWORD exStyle;
    UINT menuId;                // 0: no menu
    std::vector<DLGITEMRESOURCE> controls;
};

// What assistive tools are told of a dialog where the order of its template does not say it.
// A field is named by the static text just before it; these lines name the others.
enum ACCESSIBLEKIND {
    LABELLEDBY, // text: the template's static text that labels the control, though it stands after it
    NAMED,      // text: the control's name, where its template shows it no label
};

struct ACCESSIBLENAME {
    int controlId;
    ACCESSIBLEKIND kind;
    const char* text;
};

// Fields that read as a table: the template's static texts over its columns, names of our own
// for its rows, and the ids of its cells, row by row.
struct ACCESSIBLETABLE {
    const char* name;
    std::vector<const char*> columnHeaders;
    std::vector<const char*> rowHeaders;
    std::vector<std::vector<int>> cells;
};

struct ACCESSIBILITYRESOURCE {
    UINT id;                 // the dialog template's id
    const char* name;        // the window's name where its template gives no caption; nullptr: none
    std::vector<ACCESSIBLENAME> names;
    std::vector<ACCESSIBLETABLE> tables;
};

enum MENUITEMKIND {
    POPUP,        // starts the next drop-down of the menu bar
    MENUITEM,     // an item of the current drop-down
    SEPARATOR,    // a separator line in the current drop-down
};

struct MENUITEMRESOURCE {
    MENUITEMKIND kind;
    const char* text;
    UINT id;
};

struct MENURESOURCE {
    UINT id;
    std::vector<MENUITEMRESOURCE> items;
};

// ACCELERATORS: keys that choose a command as its menu item does. The table that has a menu's id
// serves that menu's window, and its menu shows each key beside the item of its command.
struct ACCELENTRY {
    UINT key;       // a virtual key: 'A' to 'Z', '0' to '9', VK_F1 to VK_F12
    UINT command;
    BYTE flags;     // FVIRTKEY, with FCONTROL, FSHIFT and FALT for the modifiers held
};

struct ACCELRESOURCE {
    UINT id;
    std::vector<ACCELENTRY> keys;
};

struct STRINGRESOURCE {
    UINT id;
    const char* text;
};

// One colour of a picture's key: the character that stands for it in the rows.
struct PALETTEENTRY {
    char key;
    COLORREF colour;
};

// A picture as rows of key characters, all of the same length; a blank is transparent.
struct PICTURE {
    int width;
    int height;
    std::vector<PALETTEENTRY> palette;
    std::vector<const char*> rows;
};

struct ICONRESOURCE {
    UINT id;
    PICTURE large; // 32 x 32
    PICTURE small; // 16 x 16
};

struct BITMAPRESOURCE {
    UINT id;
    PICTURE picture;
};

// VERSIONINFO: who the program is to the desktop and on its command line.
struct VERSIONRESOURCE {
    const char* productName;   // "Lexigrid": the window class and the --version line
    const char* applicationId; // reverse-DNS id: the desktop entry, the icon names, the metainfo
    const char* executable;    // the command that starts the program, as the usage line names it
    const char* version;
    const char* description;   // one line on what the program is, under the usage line
    UINT iconId;               // the icon every window shows
};
