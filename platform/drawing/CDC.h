// A device context: draws with the selected pen and brush, the window's dialog font and a
// text colour onto the picture that a window keeps of its client area.
#pragma once

#include "CBrush.h"
#include "CPen.h"
#include "CString.h"
#include "WinDefs.h"

#include <memory>

class QPainter;
class QImage;
class QRegion;
class QFont;

typedef struct HDC__* HDC;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() { return reinterpret_cast<HDC>(this); }
    static CDC* FromHandle(HDC hdc) { return reinterpret_cast<CDC*>(hdc); }

    // Each gives back the object selected before.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);

    BOOL RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    BOOL Rectangle(int left, int top, int right, int bottom);
    POINT MoveTo(int x, int y);
    // Draws from the current position up to, not including, the end point, which becomes current.
    BOOL LineTo(int x, int y);
    // The text's cell has its top left corner at x, y.
    BOOL TextOut(int x, int y, const char* text, int count);
    BOOL TextOut(int x, int y, const CString& text);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    void FillSolidRect(LPCRECT rect, COLORREF colour);
    BOOL DrawIcon(int x, int y, HICON icon);

    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_textColour; }
    COLORREF SetBkColor(COLORREF colour);

protected:
    // Starts drawing on the picture, limited to clip, with the window's font.
    void Begin(QImage& surface, const QRegion& clip, const QFont& font);
    void End();

private:
    void ApplyPen();
    void ApplyBrush();

    std::unique_ptr<QPainter> m_painter;
    CPen m_defaultPen;
    CBrush m_defaultBrush;
    CPen* m_pen;
    CBrush* m_brush;
    POINT m_position = {0, 0};
    int m_bkMode = OPAQUE;
    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_bkColour = RGB(255, 255, 255);
};
