/*
 * Keeps one registry by id for each resource type and answers lookups from it. Adding stores
 * pointers to the elements of the vectors handed in, not copies, so those vectors must outlive the
 * lookups and must not be resized or moved from afterwards. Required resources are looked up
 * through Find, which puts a missing id to ExpectFound; accelerators, accessibility descriptions
 * and the version may be absent and then give nullptr quietly.
 */
#include "CResourceTable.h"

#include "ExpectFound.h"

#include <map>
#include <vector>

namespace {

// Each type gets its own map, built on the first call, so tables can be added during static
// initialisation in whatever order that runs.
template <class Resource>
std::map<UINT, const Resource*>& TableOf()
{
    static std::map<UINT, const Resource*> table;
    return table;
}

// An id that is added twice keeps the later entry, since the assignment overwrites the earlier
// pointer.
template <class Resource>
void AddAll(const std::vector<Resource>& resources)
{
    for (const Resource& resource : resources)
        TableOf<Resource>()[resource.id] = &resource;
}

template <class Resource>
const Resource* Find(UINT id, const char* what)
{
    const auto& table = TableOf<Resource>();
    const auto found = table.find(id);
    return ExpectFound(found != table.end(), what, id) ? found->second : nullptr;
}

const VERSIONRESOURCE*& TheVersion()
{
    static const VERSIONRESOURCE* version = nullptr;
    return version;
}

} // namespace

void CResourceTable::AddDialogs(const std::vector<DIALOGRESOURCE>& dialogs) { AddAll(dialogs); }
void CResourceTable::AddMenus(const std::vector<MENURESOURCE>& menus) { AddAll(menus); }
void CResourceTable::AddAccelerators(const std::vector<ACCELRESOURCE>& tables) { AddAll(tables); }
void CResourceTable::AddStrings(const std::vector<STRINGRESOURCE>& strings) { AddAll(strings); }
void CResourceTable::AddIcons(const std::vector<ICONRESOURCE>& icons) { AddAll(icons); }
void CResourceTable::AddBitmaps(const std::vector<BITMAPRESOURCE>& bitmaps) { AddAll(bitmaps); }
void CResourceTable::AddAccessibility(const std::vector<ACCESSIBILITYRESOURCE>& descriptions) { AddAll(descriptions); }
// Only the address is kept, so the resource must live as long as the program asks for it; a second
// call replaces the first.
void CResourceTable::SetVersion(const VERSIONRESOURCE& version) { TheVersion() = &version; }

const DIALOGRESOURCE* CResourceTable::FindDialog(UINT id) { return Find<DIALOGRESOURCE>(id, "dialog template"); }
const MENURESOURCE* CResourceTable::FindMenu(UINT id) { return Find<MENURESOURCE>(id, "menu"); }
const ICONRESOURCE* CResourceTable::FindIcon(UINT id) { return Find<ICONRESOURCE>(id, "icon"); }
const BITMAPRESOURCE* CResourceTable::FindBitmap(UINT id) { return Find<BITMAPRESOURCE>(id, "bitmap"); }
const ACCESSIBILITYRESOURCE* CResourceTable::FindAccessibility(UINT dialogId)
{
    // Searched directly instead of through Find, because a dialog without a description is no
    // mistake.
    const auto& table = TableOf<ACCESSIBILITYRESOURCE>();
    const auto found = table.find(dialogId);
    return found != table.end() ? found->second : nullptr;
}

const VERSIONRESOURCE* CResourceTable::FindVersion() { return TheVersion(); }

const ACCELRESOURCE* CResourceTable::FindAccelerators(UINT menuId)
{
    const auto& table = TableOf<ACCELRESOURCE>();
    const auto found = table.find(menuId);
    return found != table.end() ? found->second : nullptr;
}

BOOL CResourceTable::LoadString(UINT id, CString& text)
{
    const STRINGRESOURCE* found = Find<STRINGRESOURCE>(id, "string");
    if (!found)
        return FALSE;
    text = found->text;
    return TRUE;
}
