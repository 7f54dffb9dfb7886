#include "CPaintDC.h"

#include "CWnd.h"
#include "ClientArea.h"

CPaintDC::CPaintDC(CWnd* wnd) : m_wnd(wnd)
{
    if (ClientArea* client = wnd ? wnd->m_client : nullptr) {
        QImage& surface = client->Surface();
        const QRegion region = client->TakeInvalidRegion();
        Begin(surface, region, client->font());
    }
}

CPaintDC::~CPaintDC()
{
    End();
    if (ClientArea* client = m_wnd ? m_wnd->m_client : nullptr)
        client->ShowSurface();
}
