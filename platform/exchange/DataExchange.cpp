/*
 * Moves values between a dialog's controls and its variables, in the direction that
 * m_bSaveAndValidate gives: true reads and checks the controls, false fills them. Each DDX call
 * notes its control in the CDataExchange, and the DDV checks work on the control noted last, so a
 * check must come straight after the exchange of its field. A refused input shows a message and
 * leaves by an exception, so the exchanges after it do not run.
 */
#include "DataExchange.h"

#include "CWinApp.h"
#include "CWnd.h"
#include "ExpectFound.h"
#include "Utf8Text.h"

#include <charconv>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace {

std::string Trimmed(const CString& text)
{
    CString copy(text);
    copy.TrimLeft();
    copy.TrimRight();
    return copy.str();
}

// An optional sign and decimal digits, blanks around them allowed; a float also takes a fraction
// and an exponent.
template <class Number>
bool ParseNumber(const CString& text, Number& value)
{
    std::string number = Trimmed(text);
    // std::from_chars takes a minus sign but no plus sign.
    if (!number.empty() && number[0] == '+')
        number.erase(0, 1);
    if (number.empty())
        return false;
    const char* end = number.data() + number.size();
    std::from_chars_result parsed{};
    if constexpr (std::is_floating_point_v<Number>)
        parsed = std::from_chars(number.data(), end, value, std::chars_format::general);
    else
        parsed = std::from_chars(number.data(), end, value);
    // The whole text must be used up: "12abc" stops at the "a" and fails. A number too large for
    // its type, such as 3000000000 for an int, fails by its error code.
    return parsed.ec == std::errc() && parsed.ptr == end;
}

// ExchangeNumber picks between the two overloads by the type of its value.
CString FormatNumber(int value)
{
    return std::to_string(value).c_str();
}

CString FormatNumber(float value)
{
    return FormatGeneralFloat(value);
}

// Notes the control that the next checks are about, and gives it.
CWnd* PrepareCtrl(CDataExchange* pDX, int id, bool edit)
{
    // Noted before the lookup, so the checks that follow refer to this id even if the control is
    // not found.
    pDX->m_idLastControl = id;
    pDX->m_bEditLastControl = edit;
    CWnd* control = pDX->m_pDlgWnd->GetDlgItem(id);
    return ExpectFound(control, "control", id) ? control : nullptr;
}

CString NotAnIntegerMessage()
{
    return "Please enter an integer.";
}

CString NotANumberMessage()
{
    return "Please enter a number.";
}

CString IntegerRangeMessage(int minValue, int maxValue)
{
    return CString("Please enter an integer between ") + std::to_string(minValue).c_str() + " and " +
           std::to_string(maxValue).c_str() + ".";
}

CString TooManyCharsMessage(int maxChars)
{
    return CString("Please enter no more than ") + std::to_string(maxChars).c_str() + " characters.";
}

// Shows the message, puts the focus back on the last prepared control, selects its text and
// throws.
[[noreturn]] void Refuse(CDataExchange* pDX, const CString& message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION | MB_OK);
    if (CWnd* control = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl)) {
        control->SetFocus();
        // The range from 0 to -1 is the whole text, so that typing replaces it. A combo box is
        // noted as no edit and gets the focus alone.
        if (pDX->m_bEditLastControl)
            control->SendMessage(EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

// Characters: a byte each, or for a field of UTF-8 (ES_UTF8) a character each, as the field
// limits them.
int LengthInField(CDataExchange* pDX, const CString& value)
{
    const CWnd* control = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl);
    const DLGITEMRESOURCE* item = control ? control->GetTemplateItem() : nullptr;
    // A control without a template line is counted in bytes.
    return item && CarriesUtf8(*item) ? Utf8Length(value.str()) : value.GetLength();
}

// Whole numbers and floats alike: written in their own form, read back or refused with the
// message that names what was expected.
template <class Number>
void ExchangeNumber(CDataExchange* pDX, int id, Number& value, const CString& refusal)
{
    CWnd* control = PrepareCtrl(pDX, id, true);
    if (!control)
        return;
    if (!pDX->m_bSaveAndValidate) {
        control->SetWindowText(FormatNumber(value));
        return;
    }
    CString text;
    control->GetWindowText(text);
    // Parsed into a local first, so a refused text leaves the caller's value as it was.
    Number parsed{};
    if (!ParseNumber(text, parsed))
        Refuse(pDX, refusal);
    value = parsed;
}

} // namespace

CString FormatGeneralFloat(float value)
{
    char buffer[32];
    // Six significant digits: 0.5 gives "0.5" and 1234567 gives "1.23457e+06". A value with more
    // digits therefore comes back rounded when the field is read again. std::to_chars writes no
    // end byte, hence the length passed to CString.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return error == std::errc() ? CString(buffer, static_cast<int>(end - buffer)) : CString("0");
}

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    CWnd* control = PrepareCtrl(pDX, id, true);
    if (!control)
        return;
    // Any text is taken as it is; a limit on its length is left to DDV_MaxChars.
    if (pDX->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    ExchangeNumber(pDX, id, value, NotAnIntegerMessage());
}

void DDX_Text(CDataExchange* pDX, int id, float& value)
{
    ExchangeNumber(pDX, id, value, NotANumberMessage());
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value)
{
    CWnd* control = PrepareCtrl(pDX, id, false);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate) {
        control->GetWindowText(value);
    } else if (value.IsEmpty()) {
        // An index of -1 clears the selection. An empty text is kept from the search below, which
        // goes by the start of an entry and so has nothing to compare.
        control->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    } else {
        // Here -1 makes the search begin at the first entry.
        control->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars)
{
    if (pDX->m_bSaveAndValidate) {
        // With a limit of 10, ten characters pass and eleven are refused.
        if (LengthInField(pDX, value) > maxChars)
            Refuse(pDX, TooManyCharsMessage(maxChars));
        return;
    }
    CWnd* control = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl);
    // While filling the dialog nothing is checked; the field is told its limit instead, so that it
    // can hold back typing.
    if (ExpectFound(control, "control", pDX->m_idLastControl))
        control->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue)
{
    // Both bounds are allowed: from 1 to 10, 10 passes and 11 is refused. A value outside them is
    // still shown when the dialog is filled. After DDX_Text, the variable already holds the new
    // number when this refuses it.
    if (pDX->m_bSaveAndValidate && (value < minValue || value > maxValue))
        Refuse(pDX, IntegerRangeMessage(minValue, maxValue));
}
