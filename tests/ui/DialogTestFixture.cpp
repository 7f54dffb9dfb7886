/*
 * Registers the program's resources once before a suite's first test, and lets scripts click a
 * button by its control id and ask which control has the focus.
 */
#include "DialogTestFixture.h"

#include "CWnd.h"
#include "FileBytes.h"
#include "LexigridResources.h"

#include <QTest>

void DialogTest::SetUpTestSuite()
{
    RegisterLexigridResources();
}

std::string DialogTest::SettingsBytes() const
{
    return ReadBytes(m_home.SettingsPath());
}

void Click(QWidget* window, int id)
{
    auto* button = ModalAnswerer::Control<QPushButton>(window, id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

int FocusId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
}
