/*
 * Begins a repaint of the window's picture and ends it on destruction.
 */
#include "CPaintDC.h"

#include "CWndPrivate.h"

CPaintDC::CPaintDC(CWnd* wnd)
{
    if (WindowPicture* picture = wnd ? CWndPrivate::Of(*wnd).Picture() : nullptr)
        BeginRepaint(*picture);
}

CPaintDC::~CPaintDC()
{
    EndAndShow();
}
