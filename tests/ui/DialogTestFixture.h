// Ground for the dialog tests: the program's resources, an application object, a private home
// for the settings file, and a check that every test leaves its windows closed.
#pragma once

#include "CWinApp.h"
#include "ModalAnswerer.h"
#include "TempXdg.h"
#include "WindowTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string>

inline QLineEdit* Edit(QWidget* window, int id)
{
    return ModalAnswerer::Control<QLineEdit>(window, id);
}
// Clicks a push button of the window with the mouse.
void Click(QWidget* window, int id);
// The id of the control that takes the keys, 0 when there is none.
int FocusId();

class DialogTest : public WindowTest {
protected:
    static void SetUpTestSuite();

    // The settings file's bytes, or "" when there is none.
    std::string SettingsBytes() const;

    TempXdg m_home;
    CWinApp m_app{"Lexigrid"};
};
