#include "DialogTestFixture.h"

#include "CWnd.h"
#include "LexigridResources.h"

#include <QApplication>
#include <QTest>
#include <fstream>
#include <sstream>

void DialogTest::SetUpTestSuite()
{
    RegisterLexigridResources();
}

void DialogTest::TearDown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << "left open: \"" << window->windowTitle().toStdString() << '"';
}

std::string DialogTest::SettingsBytes() const
{
    std::ifstream file(m_home.SettingsPath(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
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
