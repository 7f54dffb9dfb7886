/*
 * Stores style, width and colour as given; CDC turns them into a Qt pen.
 */
#include "CPen.h"

CPen::CPen(int penStyle, int width, COLORREF colour)
{
    CreatePen(penStyle, width, colour);
}

BOOL CPen::CreatePen(int penStyle, int width, COLORREF colour)
{
    m_style = penStyle;
    m_width = width;
    m_colour = colour;
    m_created = true;
    return TRUE;
}
