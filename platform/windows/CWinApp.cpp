/*
 * Runs the program around a single application object, which registers itself in g_app when
 * constructed. AfxWinMain needs that object to exist already; it opens the windowing system, sets
 * the desktop identity and then calls InitInstance, the event loop and ExitInstance in turn.
 * AfxMessageBox takes its caption from the same object.
 */
#include "CWinApp.h"

#include "CResourceTable.h"
#include "MessageBoxes.h"
#include "ModalOwner.h"
#include "PictureImages.h"
#include "QtText.h"
#include "WindowingStart.h"

#include <QApplication>

#include <memory>

namespace {

CWinApp* g_app = nullptr;

} // namespace

CWinApp::CWinApp(const char* appName) : m_strAppName(appName)
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    // An object constructed later has replaced the pointer and must keep its registration.
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return PictureImages::LoadIcon(id);
}

bool CWinApp::OnCmdMsg(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT ignored = 0;
    return DispatchThroughMap(GetMessageMap(), this, message, wParam, lParam, ignored);
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp()
{
    return g_app;
}

void AfxPumpWaitingMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int AfxMessageBox(const char* text, UINT type)
{
    // Only OK and OK/Cancel boxes without an icon get the exclamation mark; a bare MB_YESNO stays
    // without one.
    if ((type & MB_ICONMASK) == 0 && ((type & MB_TYPEMASK) == MB_OK || (type & MB_TYPEMASK) == MB_OKCANCEL))
        type |= MB_ICONEXCLAMATION;
    CWinApp* app = AfxGetApp();
    CString caption = app ? app->m_strAppName : CString();
    if (caption.IsEmpty())
        caption = FromQt(QCoreApplication::applicationName());
    return MessageBoxes::Show(ModalOwner::Front(), text, caption, type);
}

void AfxSetDesktopIdentity()
{
    const VERSIONRESOURCE* version = CResourceTable::FindVersion();
    if (!version)
        return;
    QCoreApplication::setApplicationName(QString::fromUtf8(version->productName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(version->version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(version->applicationId));
    if (HICON icon = PictureImages::LoadIcon(version->iconId))
        QApplication::setWindowIcon(PictureImages::ToQIcon(icon));
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    // Exit code 1 is given before Qt is started.
    if (!app)
        return 1;
    const VERSIONRESOURCE* version = CResourceTable::FindVersion();
    // Held until the function returns, so InitInstance and ExitInstance both run while the
    // QApplication exists.
    const std::unique_ptr<QApplication> application =
        WindowingStart::Open(argc, argv, version ? version->executable : app->m_strAppName.c_str());
    AfxSetDesktopIdentity();
    // A dialog program does its whole work inside InitInstance and gives FALSE.
    if (app->InitInstance())
        QApplication::exec();
    return app->ExitInstance();
}
