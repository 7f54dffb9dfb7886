// The data-exchange routines: text, whole numbers and floats between members and controls,
// the combo box's text, and the length and range checks with their standard messages. Each names
// a control of the template: an id without one is the program's mistake (see ExpectFound.h).
#pragma once

#include "CDataExchange.h"
#include "CString.h"

void DDX_Text(CDataExchange* pDX, int id, CString& value);
// Reading takes an optional sign and decimal digits, blanks around them allowed.
void DDX_Text(CDataExchange* pDX, int id, int& value);
// Writing shows six significant digits without trailing zeros (0, 12.5, 95, -12).
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
// Reading checks the length; writing limits the control to that many characters.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue);

// The general form of a float with six significant digits, as "%g" gives it.
CString FormatGeneralFloat(float value);
