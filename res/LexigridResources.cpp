/*
 * Builds the program's resource tables from the .inc files and hands them to CResourceTable. Each
 * accessor holds its table in a function-local static, so the table is built on first use and
 * later calls return the same object. RegisterLexigridResources is the one function visible
 * outside and pulls every table in.
 */
#include "LexigridResources.h"

#include "CResourceTable.h"
#include "resource.h"

#include <vector>

// One resource a file; a new one is one more #include line in its table.
namespace {

const std::vector<DIALOGRESOURCE>& Dialogs()
{
    // The included text lands inside these braces, so each .inc file must be valid there as
    // initializer elements, and the order of the lines is the order in the vector.
    static const std::vector<DIALOGRESOURCE> dialogs = {
#include "Dialog100.inc"
#include "Dialog102.inc"
#include "Dialog130.inc"
#include "Dialog131.inc"
#include "Dialog132.inc"
#include "Dialog133.inc"
#include "Dialog134.inc"
#include "Dialog135.inc"
#include "Dialog136.inc"
#include "Dialog137.inc"
#include "Dialog140.inc"
#include "Dialog145.inc"
    };
    return dialogs;
}

const std::vector<MENURESOURCE>& Menus()
{
    static const std::vector<MENURESOURCE> menus = {
#include "Menu129.inc"
    };
    return menus;
}

const std::vector<ACCELRESOURCE>& Accelerators()
{
    static const std::vector<ACCELRESOURCE> tables = {
#include "Accelerators129.inc"
    };
    return tables;
}

const std::vector<STRINGRESOURCE>& Strings()
{
    static const std::vector<STRINGRESOURCE> strings = {
#include "StringTable.inc"
    };
    return strings;
}

const std::vector<ICONRESOURCE>& Icons()
{
    static const std::vector<ICONRESOURCE> icons = {
#include "Icon128.inc"
    };
    return icons;
}

const std::vector<BITMAPRESOURCE>& Bitmaps()
{
    static const std::vector<BITMAPRESOURCE> bitmaps = {
#include "Bitmap139.inc"
    };
    return bitmaps;
}

const std::vector<ACCESSIBILITYRESOURCE>& Accessibility()
{
    static const std::vector<ACCESSIBILITYRESOURCE> descriptions = {
#include "Accessibility.inc"
    };
    return descriptions;
}

const VERSIONRESOURCE& Version()
{
    // A single object, not a list: the .inc file supplies the whole initializer, and the semicolon
    // stands alone because an #include needs its own line.
    static const VERSIONRESOURCE version =
#include "VersionInfo.inc"
        ;
    return version;
}

} // namespace

void RegisterLexigridResources()
{
    CResourceTable::AddDialogs(Dialogs());
    CResourceTable::AddMenus(Menus());
    CResourceTable::AddAccelerators(Accelerators());
    CResourceTable::AddStrings(Strings());
    CResourceTable::AddIcons(Icons());
    CResourceTable::AddBitmaps(Bitmaps());
    CResourceTable::AddAccessibility(Accessibility());
    CResourceTable::SetVersion(Version());
}
