#include "CDC.h"

#include "PictureImages.h"
#include "QtText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <cstring>

namespace {

QColor ColourOf(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QPen QtPenOf(const CPen& pen)
{
    if (pen.Style() == PS_NULL)
        return QPen(Qt::NoPen);
    QPen result(ColourOf(pen.Colour()));
    if (pen.Width() > 1) {
        result.setWidth(pen.Width());
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
    } else {
        // One logical pixel, so that a line keeps its weight beside the wide pens on a dense screen.
        result.setWidth(1);
        result.setCapStyle(Qt::SquareCap);
    }
    if (pen.Style() == PS_DASH)
        result.setStyle(Qt::DashLine);
    else if (pen.Style() == PS_DOT)
        result.setStyle(Qt::DotLine);
    return result;
}

} // namespace

CDC::CDC() : m_defaultPen(PS_SOLID, 1, RGB(0, 0, 0)), m_defaultBrush(RGB(255, 255, 255))
{
    m_pen = &m_defaultPen;
    m_brush = &m_defaultBrush;
}

CDC::~CDC()
{
    End();
}

void CDC::Begin(QImage& surface, const QRegion& clip, const QFont& font)
{
    End();
    m_painter = std::make_unique<QPainter>(&surface);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setClipRegion(clip);
    m_painter->setFont(font);
    ApplyPen();
    ApplyBrush();
}

void CDC::End()
{
    if (m_painter)
        m_painter->end();
    m_painter.reset();
}

void CDC::ApplyPen()
{
    if (m_painter)
        m_painter->setPen(QtPenOf(*m_pen));
}

void CDC::ApplyBrush()
{
    if (m_painter)
        m_painter->setBrush(ColourOf(m_brush->Colour()));
}

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* previous = m_pen;
    m_pen = pen ? pen : &m_defaultPen;
    ApplyPen();
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* previous = m_brush;
    m_brush = brush ? brush : &m_defaultBrush;
    ApplyBrush();
    return previous;
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    if (!m_painter)
        return FALSE;
    m_painter->drawRoundedRect(QRectF(left, top, right - left - 1, bottom - top - 1), ellipseWidth / 2.0,
                               ellipseHeight / 2.0);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    if (!m_painter)
        return FALSE;
    m_painter->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    return TRUE;
}

POINT CDC::MoveTo(int x, int y)
{
    const POINT previous = m_position;
    m_position = {x, y};
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    if (!m_painter)
        return FALSE;
    const POINT from = m_position;
    if (m_pen->Width() > 1) {
        m_painter->drawLine(from.x, from.y, x, y);
    } else if (from.x != x || from.y != y) {
        // A thin line covers whole pixels, from its first one up to, but not including, its last;
        // drawn through the pixel centres, it covers the same logical pixels at any pixel density.
        const int stepX = (x > from.x) - (x < from.x);
        const int stepY = (y > from.y) - (y < from.y);
        m_painter->drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(x - stepX + 0.5, y - stepY + 0.5));
    }
    m_position = {x, y};
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const char* text, int count)
{
    if (!m_painter || !text)
        return FALSE;
    const QString qtText = ToQt(CString(text, count));
    const QFontMetrics metrics(m_painter->font());
    if (m_bkMode == OPAQUE)
        m_painter->fillRect(QRect(x, y, metrics.horizontalAdvance(qtText), metrics.height()), ColourOf(m_bkColour));
    m_painter->save();
    m_painter->setPen(ColourOf(m_textColour));
    m_painter->drawText(QPoint(x, y + metrics.ascent()), qtText);
    m_painter->restore();
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    return TextOut(x, y, text.c_str(), text.GetLength());
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
{
    if (m_painter)
        m_painter->fillRect(QRect(x, y, cx, cy), ColourOf(colour));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour)
{
    if (rect)
        FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, colour);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    if (!m_painter || !icon)
        return FALSE;
    m_painter->drawImage(QPoint(x, y), icon->large);
    return TRUE;
}

int CDC::SetBkMode(int mode)
{
    const int previous = m_bkMode;
    m_bkMode = mode;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    const COLORREF previous = m_textColour;
    m_textColour = colour;
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    const COLORREF previous = m_bkColour;
    m_bkColour = colour;
    return previous;
}
