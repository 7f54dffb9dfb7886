#include "DataExchange.h"

#include "CWinApp.h"
#include "CWnd.h"

#include <charconv>
#include <cstring>
#include <string>

namespace {

std::string Trimmed(const CString& text)
{
    CString copy(text);
    copy.TrimLeft();
    copy.TrimRight();
    return copy.str();
}

bool ParseInteger(const CString& text, int& value)
{
    std::string digits = Trimmed(text);
    if (!digits.empty() && digits[0] == '+')
        digits.erase(0, 1);
    if (digits.empty() || digits == "-")
        return false;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && stop == end;
}

bool ParseFloat(const CString& text, float& value)
{
    std::string number = Trimmed(text);
    if (!number.empty() && number[0] == '+')
        number.erase(0, 1);
    if (number.empty())
        return false;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value, std::chars_format::general);
    return error == std::errc() && stop == end;
}

void Refuse(CDataExchange* pDX, const CString& message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION | MB_OK);
    pDX->Fail();
}

} // namespace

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

CString FormatGeneralFloat(float value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return error == std::errc() ? CString(buffer, static_cast<int>(end - buffer)) : CString("0");
}

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    CWnd* control = pDX->PrepareEditCtrl(id);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    CWnd* control = pDX->PrepareEditCtrl(id);
    if (!control)
        return;
    if (!pDX->m_bSaveAndValidate) {
        control->SetWindowText(std::to_string(value).c_str());
        return;
    }
    CString text;
    control->GetWindowText(text);
    int parsed = 0;
    if (!ParseInteger(text, parsed))
        Refuse(pDX, NotAnIntegerMessage());
    value = parsed;
}

void DDX_Text(CDataExchange* pDX, int id, float& value)
{
    CWnd* control = pDX->PrepareEditCtrl(id);
    if (!control)
        return;
    if (!pDX->m_bSaveAndValidate) {
        control->SetWindowText(FormatGeneralFloat(value));
        return;
    }
    CString text;
    control->GetWindowText(text);
    float parsed = 0.0f;
    if (!ParseFloat(text, parsed))
        Refuse(pDX, NotANumberMessage());
    value = parsed;
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value)
{
    CWnd* control = pDX->PrepareCtrl(id);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate) {
        control->GetWindowText(value);
    } else if (value.IsEmpty()) {
        control->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    } else {
        control->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars)
{
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > maxChars)
            Refuse(pDX, TooManyCharsMessage(maxChars));
        return;
    }
    if (CWnd* control = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl))
        control->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue)
{
    if (pDX->m_bSaveAndValidate && (value < minValue || value > maxValue))
        Refuse(pDX, IntegerRangeMessage(minValue, maxValue));
}
