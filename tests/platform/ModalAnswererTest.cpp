// The test helper itself: a window that is not the expected one fails the test clearly and is
// closed, so that the test goes on instead of hanging.
#include "CWinApp.h"
#include "ModalAnswerer.h"
#include "TestDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

void RunFormExpecting(const QString& caption)
{
    CWinApp app("Test");
    FormDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(caption, [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); });
    dlg.DoModal();
}

void RunMessageBoxExpecting(const QString& text)
{
    CWinApp app("Test");
    FormDlg dlg;
    dlg.m_onInit = [](FormDlg& self) { self.MessageBoxA("Real text", "Note", MB_ICONWARNING | MB_OK); };
    ModalAnswerer answers;
    answers.MessageBox("Note", text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    dlg.DoModal();
}

class ModalAnswererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterTestTemplates(); }
};

TEST_F(ModalAnswererTest, AnotherCaptionFailsTheTestAndTheWindowIsClosed)
{
    EXPECT_NONFATAL_FAILURE(RunFormExpecting("Not the form"), "expected \"Not the form\", but \"Form\" was open");
}

TEST_F(ModalAnswererTest, AnotherMessageTextFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(RunMessageBoxExpecting("Other text"), "saying \"Real text\"");
}

TEST_F(ModalAnswererTest, AWindowThatNeverComesFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswerer answers;
            answers.Dialog("Never shown", [](QWidget*) {});
        },
        "the window \"Never shown\" and 0 more never came");
}

} // namespace
