/*
 * Supplies the dialog, menu and accelerator tables that the test dialogs are built from. The
 * tables are private to this file and reach CResourceTable only through RegisterTestTemplates. A
 * suite therefore calls that function from SetUpTestSuite, before a test opens either dialog.
 */
#include "TestDialogs.h"

#include "CResourceTable.h"

namespace {

// IDD_FORM leaves out WS_VISIBLE and IDD_HIDDEN has it. In the second template it is the first
// field and the button that lack the style, so they are hidden inside a shown window.
const std::vector<DIALOGRESOURCE> kDialogs = {
    {IDD_FORM, "Form", 0, 0, 160, 100, "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0,
     {
         {EDITTEXT, IDC_NUMBER, "", 60, 7, 40, 12, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 0},
         {EDITTEXT, IDC_REAL, "", 60, 23, 40, 12, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 0},
         {EDITTEXT, IDC_TEXT, "", 60, 39, 40, 12, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 0},
         {COMBOBOX, IDC_CHOICE, "", 60, 55, 60, 50, WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 0},
         {DEFPUSHBUTTON, IDOK, "OK", 20, 80, 50, 14, WS_VISIBLE | WS_TABSTOP, 0},
         {PUSHBUTTON, IDCANCEL, "Cancel", 90, 80, 50, 14, WS_VISIBLE | WS_TABSTOP, 0},
         {LTEXT, IDC_STATIC, "Number:\tint", 7, 9, 50, 8, WS_VISIBLE | WS_GROUP, 0},
     }},
    {IDD_HIDDEN, "Hidden", 0, 0, 120, 80, "MS Sans Serif", 8,
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME, WS_EX_APPWINDOW, IDR_TEST_MENU,
     {
         {EDITTEXT, IDC_HIDDEN_FIELD, "", 7, 7, 17, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, WS_EX_TRANSPARENT},
         {DEFPUSHBUTTON, IDC_HIDDEN_BUTTON, "Enter", 31, 7, 19, 10, 0, 0},
         {LTEXT, IDC_STATIC, "Score:", 60, 3, 20, 8, WS_VISIBLE | WS_GROUP, WS_EX_TRANSPARENT},
         {EDITTEXT, IDC_SHOWN_SCORE, "", 85, 3, 22, 12, WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL, WS_EX_TRANSPARENT},
     }},
};

const std::vector<MENURESOURCE> kMenus = {
    {IDR_TEST_MENU, {{POPUP, "&File", 0}, {MENUITEM, "&Test", ID_TEST_COMMAND}, {SEPARATOR, nullptr, 0}}},
};

// Ctrl+T sends the same command as the Test menu item, so both routes end in one handler.
const std::vector<ACCELRESOURCE> kAccelerators = {
    {IDR_TEST_MENU, {{'T', ID_TEST_COMMAND, FVIRTKEY | FCONTROL}, {VK_F12, ID_TEST_KEY_COMMAND, FVIRTKEY | FSHIFT}}},
};

} // namespace

// Runs once for each suite that inherits or defines the call, so one process may register the same
// tables repeatedly.
void RegisterTestTemplates()
{
    CResourceTable::AddDialogs(kDialogs);
    CResourceTable::AddMenus(kMenus);
    CResourceTable::AddAccelerators(kAccelerators);
}
