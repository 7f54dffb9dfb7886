// The dialog units and the font of a template by its point size. The 8-point dialog font is
// DejaVu Sans at 9 pixels, with 6 x 13 pixels per 4 x 8 units (the base units the layouts were
// drawn for); a template of another size gets its font and its units in proportion, as a
// dialog's units follow its font. The menus use the 8-point dialog font.
#pragma once

#include <QFont>
#include <QRect>

class DialogMetrics {
public:
    static constexpr int kDialogPointSize = 8;

    explicit DialogMetrics(int pointSize = kDialogPointSize);

    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int cx, int cy) const;
    // "MS Sans Serif", "Arial" or any other name: DejaVu Sans, which every machine with the game
    // has; it runs wider than the original faces, and at these sizes the texts fit their rectangles.
    QFont Font() const;

private:
    int m_pointSize;
};
