// A device context: draws with the selected pen and brush, the window's dialog font and a
// text colour onto the picture that a window keeps of its client area.
#pragma once

#include "CBrush.h"
#include "CPen.h"
#include "CString.h"
#include "WinDefs.h"

#include <memory>

class WindowPicture;

typedef struct HDC__* HDC;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() { return reinterpret_cast<HDC>(this); }

    // Each gives back the object selected before.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);

    BOOL RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    POINT MoveTo(int x, int y);
    // Draws from the current position up to, not including, the end point, which becomes current.
    BOOL LineTo(int x, int y);
    // The text's cell has its top left corner at x, y.
    BOOL TextOut(int x, int y, const char* text, int count);
    BOOL TextOut(int x, int y, const CString& text);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    void FillSolidRect(LPCRECT rect, COLORREF colour);
    BOOL DrawIcon(int x, int y, HICON icon);

    // Text in black; an OPAQUE background fills its cell with white first.
    int SetBkMode(int mode);

protected:
    // Starts drawing on a window's picture with the window's font: a repaint draws on the part
    // that waits for it (erased first when asked), any other device context on the whole area.
    void BeginRepaint(WindowPicture& picture);
    void BeginOnWholeArea(WindowPicture& picture);
    // Ends the drawing and shows what it drew.
    void EndAndShow();

private:
    struct Painting;

    void Begin(WindowPicture& picture, bool repaint);
    void ApplyPen();
    void ApplyBrush();

    std::unique_ptr<Painting> m_painting; // while drawing
    CPen m_defaultPen;
    CBrush m_defaultBrush;
    CPen* m_pen;
    CBrush* m_brush;
    POINT m_position = {0, 0};
    int m_bkMode = OPAQUE;
};
