// The program's resources by id: the resource files hand their tables over at start, and the
// windows look up templates, menus, strings, icons and bitmaps here.
#pragma once

#include "CString.h"
#include "ResourceTypes.h"

class CResourceTable {
public:
    static void AddDialogs(const std::vector<DIALOGRESOURCE>& dialogs);
    static void AddMenus(const std::vector<MENURESOURCE>& menus);
    static void AddStrings(const std::vector<STRINGRESOURCE>& strings);
    static void AddIcons(const std::vector<ICONRESOURCE>& icons);
    static void AddBitmaps(const std::vector<BITMAPRESOURCE>& bitmaps);
    static void SetVersion(const VERSIONRESOURCE& version);

    // nullptr when there is no such resource.
    static const DIALOGRESOURCE* FindDialog(UINT id);
    static const MENURESOURCE* FindMenu(UINT id);
    static const ICONRESOURCE* FindIcon(UINT id);
    static const BITMAPRESOURCE* FindBitmap(UINT id);
    static const VERSIONRESOURCE* FindVersion();
    // FALSE, leaving text alone, when the string table has no such string.
    static BOOL LoadString(UINT id, CString& text);
};
