#include "DialogMetrics.h"

namespace {

constexpr int kDialogFontPixels = 9;

} // namespace

DialogMetrics::DialogMetrics(int pointSize) : m_pointSize(pointSize > 0 ? pointSize : kDialogPointSize) {}

int DialogMetrics::X(int units) const
{
    // units * 6 / 4 pixels at 8 points, rounded.
    const int scale = 4 * kDialogPointSize;
    return (units * 6 * m_pointSize + scale / 2) / scale;
}

int DialogMetrics::Y(int units) const
{
    // units * 13 / 8 pixels at 8 points, rounded.
    const int scale = 8 * kDialogPointSize;
    return (units * 13 * m_pointSize + scale / 2) / scale;
}

QRect DialogMetrics::Rect(int x, int y, int cx, int cy) const
{
    return QRect(X(x), Y(y), X(cx), Y(cy));
}

QFont DialogMetrics::Font() const
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Rounded down: DejaVu runs wider than the original faces, and the lines of a text must break
    // where the template's author saw them break.
    font.setPixelSize(kDialogFontPixels * m_pointSize / kDialogPointSize);
    return font;
}
