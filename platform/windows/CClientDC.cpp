/*
 * Begins drawing on the window's picture at construction and shows the result at destruction; a
 * null window or one without a picture begins nothing.
 */
#include "CClientDC.h"

#include "CWndPrivate.h"

CClientDC::CClientDC(CWnd* wnd)
{
    if (WindowPicture* picture = wnd ? CWndPrivate::Of(*wnd).Picture() : nullptr)
        BeginOnWholeArea(*picture);
}

CClientDC::~CClientDC()
{
    EndAndShow();
}
