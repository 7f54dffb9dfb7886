#include "CClientDC.h"

#include "CWnd.h"
#include "ClientArea.h"

CClientDC::CClientDC(CWnd* wnd) : m_wnd(wnd)
{
    if (ClientArea* client = wnd ? wnd->m_client : nullptr) {
        QImage& surface = client->Surface();
        Begin(surface, QRegion(QRect(QPoint(0, 0), client->size())), client->font());
    }
}

CClientDC::~CClientDC()
{
    End();
    if (ClientArea* client = m_wnd ? m_wnd->m_client : nullptr)
        client->ShowSurface();
}
