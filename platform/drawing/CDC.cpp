/*
 * Draws onto a WindowPicture through a QPainter that lives from Begin to EndAndShow. Pen, brush,
 * position and background mode belong to the device context itself, so they can be set before
 * drawing starts and last from one drawing to the next. Each drawing call adds the rectangle it
 * touched to a region, and EndAndShow hands that region to the picture to be shown. Outside a
 * drawing the shapes, lines, texts and icons give FALSE and fills do nothing.
 */
#include "CDC.h"

#include "PictureImages.h"
#include "QtText.h"
#include "WindowPicture.h"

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
    // Qt counts a width of 0 as a hairline of one device pixel, so widths of 0 and 1 both take the
    // branch that sets 1.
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

// A rectangle grown by the reach of a pen of this width beyond the line through its middle,
// with a pixel to spare for rounding.
QRect GrownByPen(const QRect& rect, int penWidth)
{
    // A pen 5 wide reaches 2 pixels past its middle line, so the rectangle grows by 3 on each
    // side.
    const int reach = penWidth / 2 + 1;
    return rect.adjusted(-reach, -reach, reach, reach);
}

} // namespace

// The state of one drawing. It refers to the picture without owning it, so the picture must
// outlive it.
struct CDC::Painting {
    explicit Painting(WindowPicture& onto) : picture(onto), painter(&onto.Surface()) {}

    // Only what was drawn needs showing again.
    void Drew(const QRect& rect) { drawn += rect; }

    WindowPicture& picture;
    QPainter painter;
    QRegion drawn;
};

CDC::CDC() : m_defaultPen(PS_SOLID, 1, RGB(0, 0, 0)), m_defaultBrush(RGB(255, 255, 255))
{
    // The selected pen and brush are never null: they point at these members until others are
    // selected.
    m_pen = &m_defaultPen;
    m_brush = &m_defaultBrush;
}

CDC::~CDC()
{
    EndAndShow();
}

void CDC::BeginRepaint(WindowPicture& picture)
{
    Begin(picture, true);
}

void CDC::BeginOnWholeArea(WindowPicture& picture)
{
    Begin(picture, false);
}

void CDC::Begin(WindowPicture& picture, bool repaint)
{
    // Finishes a drawing still under way, so that its painter has let go of its surface and its
    // work is shown.
    EndAndShow();
    // Comes before the Painting is made: TakeInvalidRegion may open a painter of its own to erase,
    // and an image takes one painter at a time.
    const QRegion clip = repaint ? picture.TakeInvalidRegion() : QRegion(picture.Rect());
    m_painting = std::make_unique<Painting>(picture);
    // A repaint has erased its whole region, drawn on or not.
    if (repaint)
        m_painting->drawn = clip;
    QPainter& painter = m_painting->painter;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRegion(clip);
    painter.setFont(picture.Font());
    // Brings in what was selected while no painter existed.
    ApplyPen();
    ApplyBrush();
}

void CDC::EndAndShow()
{
    if (!m_painting)
        return;
    m_painting->painter.end();
    WindowPicture& picture = m_painting->picture;
    // Copied because the reset on the next line destroys the region with its Painting. The painter
    // is gone before the picture is shown.
    const QRegion drawn = m_painting->drawn;
    m_painting.reset();
    picture.Show(drawn);
}

void CDC::ApplyPen()
{
    // Without a painter the choice just waits in m_pen until Begin. The painter gets a copy, so a
    // pen created anew while selected shows its new style and colour after the next SelectObject
    // or Begin.
    if (m_painting)
        m_painting->painter.setPen(QtPenOf(*m_pen));
}

void CDC::ApplyBrush()
{
    if (m_painting)
        m_painting->painter.setBrush(ColourOf(m_brush->Colour()));
}

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* previous = m_pen;
    // Null brings back the default pen. The caller keeps ownership, and a pen must live as long as
    // it is selected.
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
    if (!m_painting)
        return FALSE;
    // The right and bottom edges are left out: from 0 to 10 the outline runs from 0 to 9. Qt takes
    // radii where the arguments are full diameters, hence the halves.
    m_painting->painter.drawRoundedRect(QRectF(left, top, right - left - 1, bottom - top - 1), ellipseWidth / 2.0,
                               ellipseHeight / 2.0);
    m_painting->Drew(GrownByPen(QRect(QPoint(left, top), QPoint(right, bottom)), m_pen->Width()));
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
    if (!m_painting)
        return FALSE;
    const POINT from = m_position;
    // A wide line runs to the end point itself and has round ends. A thin one of no length draws
    // nothing.
    if (m_pen->Width() > 1) {
        m_painting->painter.drawLine(from.x, from.y, x, y);
    } else if (from.x != x || from.y != y) {
        // A thin line covers whole pixels, from its first one up to, but not including, its last;
        // drawn through the pixel centres, it covers the same logical pixels at any pixel density.
        const int stepX = (x > from.x) - (x < from.x);
        const int stepY = (y > from.y) - (y < from.y);
        m_painting->painter.drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(x - stepX + 0.5, y - stepY + 0.5));
    }
    m_painting->Drew(GrownByPen(QRect(QPoint(from.x, from.y), QPoint(x, y)).normalized(), m_pen->Width()));
    m_position = {x, y};
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const char* text, int count)
{
    if (!m_painting || !text)
        return FALSE;
    const QString qtText = ToQt(CString(text, count));
    const QFontMetrics metrics(m_painting->painter.font());
    if (m_bkMode == OPAQUE)
        m_painting->painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qtText), metrics.height()), Qt::white);
    // Text ignores the selected pen; restoring brings that pen back for the next shape.
    m_painting->painter.save();
    m_painting->painter.setPen(Qt::black);
    // Qt places text by its baseline, while y is the top of the cell.
    const QPoint baseline(x, y + metrics.ascent());
    m_painting->painter.drawText(baseline, qtText);
    m_painting->painter.restore();
    // The glyphs may reach beyond their cell, as an italic or a wide letter does.
    m_painting->Drew(QRect(x, y, metrics.horizontalAdvance(qtText), metrics.height())
                         .united(metrics.boundingRect(qtText).translated(baseline))
                         .adjusted(-1, -1, 1, 1));
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    return TextOut(x, y, text.c_str(), text.GetLength());
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
{
    if (!m_painting)
        return;
    // Takes neither the selected brush nor the pen, so the area has no outline.
    m_painting->painter.fillRect(QRect(x, y, cx, cy), ColourOf(colour));
    m_painting->Drew(QRect(x, y, cx, cy));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour)
{
    if (rect)
        FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, colour);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    if (!m_painting || !icon)
        return FALSE;
    m_painting->painter.drawImage(QPoint(x, y), icon->large);
    // An image with a device pixel ratio of 2 and 64 pixels across covers 32 logical pixels.
    m_painting->Drew(QRect(QPoint(x, y), icon->large.deviceIndependentSize().toSize()));
    return TRUE;
}

int CDC::SetBkMode(int mode)
{
    const int previous = m_bkMode;
    m_bkMode = mode;
    return previous;
}

