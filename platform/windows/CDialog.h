// A modal dialog from a template: DoModal builds the window, runs OnInitDialog while it is still
// hidden, shows it and runs a modal loop until EndDialog; OK reads the controls back first.
#pragma once

#include "CWnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // IDOK, IDCANCEL or what EndDialog was given; -1 when the template is missing (which a
    // debug build does not let pass).
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);
    // Focus moves of the dialog manager (the work of WM_NEXTDLGCTL).
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl();
    void PrevDlgCtrl();
    // Sends WM_NEXTDLGCTL for the control with this id, as a dialog does to give the focus back
    // to a field whose input it refused.
    void FocusDlgItem(int id);
    // A rectangle in the template's dialog units becomes one in the client area's pixels, as the
    // controls are placed: for a dialog that paints between them.
    void MapDialogRect(LPRECT rect) const;

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    CWnd* OwnerWindow() const;
    void PlaceOverOwner(CWnd* owner);
    // As a modal dialog ends, its owner is the active window again, with the keyboard.
    void ActivateOwner(CWnd* owner);
    CWnd* FirstTabStop() const;
    CWnd* NextTabStop(CWnd* from, bool backwards) const;
    void MoveFocusTo(CWnd* control);
    void RunModalLoop();

    INT_PTR m_nModalResult = -1;
    bool m_ended = false;
};
