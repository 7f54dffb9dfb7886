// The program's resources by id: the resource files hand their tables over at start, and the
// windows look up templates, menus, strings, icons and bitmaps here.
#pragma once

#include "CString.h"
#include "ResourceTypes.h"

#include <vector>

class CResourceTable {
public:
    static void AddDialogs(const std::vector<DIALOGRESOURCE>& dialogs);
    static void AddMenus(const std::vector<MENURESOURCE>& menus);
    static void AddAccelerators(const std::vector<ACCELRESOURCE>& tables);
    static void AddStrings(const std::vector<STRINGRESOURCE>& strings);
    static void AddIcons(const std::vector<ICONRESOURCE>& icons);
    static void AddBitmaps(const std::vector<BITMAPRESOURCE>& bitmaps);
    static void SetVersion(const VERSIONRESOURCE& version);
    static void AddAccessibility(const std::vector<ACCESSIBILITYRESOURCE>& descriptions);

    // An id that names no resource is the program's mistake (see ExpectFound.h); a release build
    // gives nullptr.
    static const DIALOGRESOURCE* FindDialog(UINT id);
    static const MENURESOURCE* FindMenu(UINT id);
    static const ICONRESOURCE* FindIcon(UINT id);
    static const BITMAPRESOURCE* FindBitmap(UINT id);
    // The accelerator table of a menu, or nullptr: a menu need not have one.
    static const ACCELRESOURCE* FindAccelerators(UINT menuId);
    // What a dialog tells assistive tools beyond its template; nullptr when it needs nothing more.
    static const ACCESSIBILITYRESOURCE* FindAccessibility(UINT dialogId);
    // nullptr when the program carries no version resource.
    static const VERSIONRESOURCE* FindVersion();
    // Likewise for a missing string: FALSE in a release build, leaving text alone.
    static BOOL LoadString(UINT id, CString& text);
};
