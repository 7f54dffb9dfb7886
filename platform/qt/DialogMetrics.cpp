#include "DialogMetrics.h"

int DialogMetrics::X(int units)
{
    return (units * 6 + 2) / 4;
}

int DialogMetrics::Y(int units)
{
    return (units * 13 + 4) / 8;
}

QRect DialogMetrics::Rect(int x, int y, int cx, int cy)
{
    return QRect(X(x), Y(y), X(cx), Y(cy));
}

QFont DialogMetrics::Font(const char*, int)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(9);
    return font;
}
