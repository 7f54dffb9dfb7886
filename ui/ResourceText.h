// Texts of the string table with their blanks filled in: %1 to %9 in a string stand for the
// arguments in their order, as the string table writes them.
#pragma once

#include "CString.h"
#include "WinDefs.h"

#include <initializer_list>

CString LoadResourceText(UINT id);
CString FormatResourceText(UINT id, std::initializer_list<CString> arguments);
