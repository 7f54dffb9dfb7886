// A pen: style, width in pixels and colour. Pens wider than one pixel have round ends, as
// geometric pens do.
#pragma once

#include "CGdiObject.h"

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int penStyle, int width, COLORREF colour);
    BOOL CreatePen(int penStyle, int width, COLORREF colour);

    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Colour() const { return m_colour; }

private:
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_colour = RGB(0, 0, 0);
};
