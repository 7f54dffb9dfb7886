// A solid brush that fills the inside of shapes.
#pragma once

#include "CGdiObject.h"

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour);
    BOOL CreateSolidBrush(COLORREF colour);

    COLORREF Colour() const { return m_colour; }

private:
    COLORREF m_colour = RGB(255, 255, 255);
};
