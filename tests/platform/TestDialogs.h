// Two small dialogs over templates of the tests' own: a form with checked fields, and a window
// with a menu, a hidden field, a hidden default button and a painted client area.
#pragma once

#include "CDialog.h"
#include "CMenu.h"
#include "CPaintDC.h"
#include "DataExchange.h"

#include <functional>
#include <vector>

constexpr UINT IDD_FORM = 9001;
constexpr UINT IDD_HIDDEN = 9002;
constexpr UINT IDR_TEST_MENU = 9100;
constexpr int IDC_NUMBER = 101;
constexpr int IDC_REAL = 102;
constexpr int IDC_TEXT = 103;
constexpr int IDC_CHOICE = 104;
constexpr int IDC_HIDDEN_FIELD = 201;
constexpr int IDC_HIDDEN_BUTTON = 202;
constexpr int IDC_SHOWN_SCORE = 203;
constexpr UINT ID_TEST_COMMAND = 32900;
constexpr UINT ID_TEST_KEY_COMMAND = 32901; // an accelerator's, without a menu item
// The low four bits must stay clear, because OnSysCommand masks them off before it compares: 17
// would become 16 and never match itself.
constexpr UINT ID_TEST_SYSCOMMAND = 16;

void RegisterTestTemplates();

class FormDlg : public CDialog {
public:
    FormDlg() : CDialog(IDD_FORM) {}

    int m_number = 0;
    float m_real = 0.0f;
    CString m_text;
    CString m_choice;
    // Optional hook for a test, run at the end of OnInitDialog; a message box opened in it comes
    // up before the form can be answered.
    std::function<void(FormDlg&)> m_onInit;
    bool m_wasHiddenDuringInit = false;

    using CDialog::OnOK;

protected:
    // Each DDV check directly follows the DDX call for its own control, the order MFC asks for, so
    // that a failed check is tied to the right field. m_real and m_choice are exchanged without a
    // check.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NUMBER, m_number);
        DDV_MinMaxInt(pDX, m_number, 0, 9);
        DDX_Text(pDX, IDC_REAL, m_real);
        DDX_Text(pDX, IDC_TEXT, m_text);
        DDV_MaxChars(pDX, m_text, 4);
        DDX_CBString(pDX, IDC_CHOICE, m_choice);
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Taken before the hook runs, so that nothing the hook does to the window can change the
        // answer.
        m_wasHiddenDuringInit = !IsWindowVisible();
        if (m_onInit)
            m_onInit(*this);
        return TRUE;
    }
};

class HiddenFieldDlg : public CDialog {
public:
    HiddenFieldDlg() : CDialog(IDD_HIDDEN) {}

    CString m_guess;
    float m_score = 0.0f;
    std::vector<CString> m_updates;
    std::vector<CString> m_entered;
    std::vector<UINT> m_commands;
    // Holds every id as it arrived, unmasked, including those passed on to CDialog.
    std::vector<UINT> m_sysCommands;
    int m_paints = 0;
    COLORREF m_paintColour = RGB(0, 0, 255);

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_HIDDEN_FIELD, m_guess);
        DDV_MaxChars(pDX, m_guess, 7);
        DDX_Text(pDX, IDC_SHOWN_SCORE, m_score);
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // FALSE asks for the menu in order to change it, where TRUE would reset it; without a
        // system menu the items are skipped.
        if (CMenu* menu = GetSystemMenu(FALSE)) {
            menu->AppendMenuA(MF_SEPARATOR);
            menu->AppendMenuA(MF_STRING, ID_TEST_SYSCOMMAND, "&About Test...");
        }
        return TRUE;
    }

    const MessageMap& GetMessageMap() const override
    {
        // Static because a reference to it is returned; it is built on the first call and shared
        // by all instances.
        static const MessageMap map = {
            MapMessage(WM_SYSCOMMAND, &HiddenFieldDlg::OnSysCommand),
            MapMessage(WM_PAINT, &HiddenFieldDlg::OnPaint),
            MapCommand(IDC_HIDDEN_BUTTON, &HiddenFieldDlg::OnEnter),
            MapNotification(EN_UPDATE, IDC_HIDDEN_FIELD, &HiddenFieldDlg::OnUpdateField),
            MapCommand(ID_TEST_COMMAND, &HiddenFieldDlg::OnTestCommand),
            MapCommand(ID_TEST_KEY_COMMAND, &HiddenFieldDlg::OnTestKeyCommand),
        };
        return map;
    }

    void OnSysCommand(UINT nID, LPARAM lParam)
    {
        m_sysCommands.push_back(nID);
        // The system may use the low four bits itself, so 16 to 31 all count as the test command.
        // Anything else, such as SC_CLOSE (0xF060), goes to CDialog, which would otherwise never
        // see it.
        if ((nID & 0xFFF0) != ID_TEST_SYSCOMMAND)
            CDialog::OnSysCommand(nID, lParam);
    }

    void OnPaint()
    {
        CPaintDC dc(this);
        dc.FillSolidRect(0, 0, 10, 10, m_paintColour);
        ++m_paints;
    }

    void OnEnter()
    {
        // Copies the controls into the members first; without it m_entered would get the text of
        // an earlier exchange.
        UpdateData(TRUE);
        m_entered.push_back(m_guess);
    }

    void OnUpdateField()
    {
        UpdateData(TRUE);
        m_updates.push_back(m_guess);
    }

    void OnTestCommand() { m_commands.push_back(ID_TEST_COMMAND); }
    void OnTestKeyCommand() { m_commands.push_back(ID_TEST_KEY_COMMAND); }
};
