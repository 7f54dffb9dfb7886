/*
 * Stores a brush's colour and marks it created, which cannot fail.
 */
#include "CBrush.h"

CBrush::CBrush(COLORREF colour)
{
    CreateSolidBrush(colour);
}

BOOL CBrush::CreateSolidBrush(COLORREF colour)
{
    m_colour = colour;
    m_created = true;
    return TRUE;
}
