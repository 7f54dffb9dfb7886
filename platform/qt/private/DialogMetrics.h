// Dialog units to pixels (6 x 13 pixels per 4 x 8 units, the base units of the 8-point dialog
// font) and the font that stands in for the templates' fonts.
#pragma once

#include <QFont>
#include <QRect>

class DialogMetrics {
public:
    static int X(int units);
    static int Y(int units);
    static QRect Rect(int x, int y, int cx, int cy);
    // "MS Sans Serif", "Arial" or any other name: DejaVu Sans at 9 pixels. DejaVu runs wider than
    // the original dialog font, and at this size the longest texts still fit their rectangles.
    static QFont Font(const char* name, int pointSize);
};
