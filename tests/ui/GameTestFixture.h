// A fresh home, the application object and the modal-window answerer for one window test; the
// test fails when it leaves a window open.
#pragma once

#include "CGameApp.h"
#include "CGameDlg.h"
#include "ModalAnswerer.h"
#include "TempXdg.h"
#include "WindowTest.h"

#include <QLineEdit>
#include <gtest/gtest.h>

inline const QString kLevelCaption = QStringLiteral("Choose Difficulty Level");
inline const QString kWordCaption = QStringLiteral("Player: Enter Word");
inline const QString kMainCaption = QStringLiteral("Lexigrid");
inline const QString kThinDictionary =
    QStringLiteral("Did not find enough words in Dictionary.\nUsing locally stored Dictionary instead.");

class GameTestFixture : public WindowTest {
protected:
    // The main window while the game runs.
    CGameDlg& Game() const { return *static_cast<CGameDlg*>(m_app.m_pMainWnd); }

    static QLineEdit* Field(QWidget* window, int id) { return ModalAnswerer::Control<QLineEdit>(window, id); }

    // Answers the level dialog by typing the level and pressing Enter.
    void ChooseLevelByTyping(const QString& level)
    {
        m_answers.Dialog(kLevelCaption, [level](QWidget* window) {
            ModalAnswerer::Type(window, level);
            ModalAnswerer::Press(window, Qt::Key_Return);
        });
    }

    void ExpectThinDictionaryNotice()
    {
        m_answers.MessageBox("Dictionary Error", kThinDictionary, QMessageBox::Information, QMessageBox::Ok,
                             QMessageBox::Ok);
    }

    TempXdg m_home;
    CGameApp m_app;
    ModalAnswerer m_answers;
};
