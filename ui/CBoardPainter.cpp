/*
 * Draws the game board on a device context: frame, grid, letters and result bars. Row 0 lies at
 * the bottom and each later row 30 pixels higher; RowTop fixes that for letters, bars, erasing and
 * RowRect alike. Drawing methods select pens through SelectPen, which remembers the pen found
 * first so that the destructor can restore it. High contrast adds outlines around letters and
 * bars.
 */
#include "CBoardPainter.h"

#include "CDC.h"

namespace {

constexpr int kBoardLeft = 28;
constexpr int kBoardTop = 28;
constexpr int kBoardRight = 302;
constexpr int kBoardBottom = 302;
constexpr int kCornerEllipse = 25;
constexpr int kCellSize = 30;
constexpr int kFirstGridLine = 270;
constexpr int kLastGridLine = 60;
// Of the eight grid positions 270 to 60, the first seven get a vertical line. The last stands at
// 90, which leaves the strip to its left free for the bars.
constexpr int kVerticalGridLines = 7;

constexpr int kBottomRowTop = 280;
// Row 8 has its top at 280 - 240 = 40 and is drawn; row 9 would be at 10 and is not, so the board
// has nine rows.
constexpr int kHighestDrawnTop = 30; // a row must stand below this to be drawn
constexpr int kFirstLetterLeft = 100;
constexpr int kEraseMargin = 5;     // the erase square starts this far above and left of the text
constexpr int kEraseSquare = 20;

constexpr int kFirstBarX = 82;
constexpr int kBarSpacing = 8;
constexpr int kBarLength = 10;

constexpr int kFrameWidth = 3;
constexpr int kBarWidth = 7;
// Two pixels of outline on each side; between two bars the one-pixel gap turns dark.
constexpr int kBarOutlineWidth = kBarWidth + 4;

} // namespace

CBoardPainter::CBoardPainter(CDC& dc, Contrast contrast)
    : m_dc(dc),
      m_framePen(PS_SOLID, kFrameWidth, LINE_COLOUR),
      m_boardBrush(BOARD_COLOUR),
      m_gridPen(PS_SOLID, 1, LINE_COLOUR),
      m_redBarPen(PS_SOLID, kBarWidth, RED_BAR_COLOUR),
      m_whiteBarPen(PS_SOLID, kBarWidth, WHITE_BAR_COLOUR),
      m_outlined(contrast == Contrast::High),
      m_barOutlinePen(PS_SOLID, kBarOutlineWidth, LINE_COLOUR),
      m_letterOutlinePen(PS_SOLID, 1, LINE_COLOUR)
{
}

// The original pen and brush go back first, because GDI objects should not be deleted while
// selected. The device context must therefore outlive the painter.
CBoardPainter::~CBoardPainter()
{
    if (m_penSelected)
        m_dc.SelectObject(m_originalPen);
    if (m_brushSelected)
        m_dc.SelectObject(m_originalBrush);
    m_framePen.DeleteObject();
    m_gridPen.DeleteObject();
    m_redBarPen.DeleteObject();
    m_whiteBarPen.DeleteObject();
    m_barOutlinePen.DeleteObject();
    m_letterOutlinePen.DeleteObject();
    m_boardBrush.DeleteObject();
}

int CBoardPainter::RowTop(int row)
{
    return kBottomRowTop - kCellSize * row;
}

bool CBoardPainter::IsRowOnBoard(int row)
{
    return RowTop(row) > kHighestDrawnTop;
}

int CBoardPainter::ColumnLeft(int column)
{
    return kFirstLetterLeft + kCellSize * column;
}

RECT CBoardPainter::RowRect(int row)
{
    // The cell's top grid line stands ten pixels above the text.
    const int top = RowTop(row) - (kBottomRowTop - kFirstGridLine);
    // Row 0 covers 270 to 300 for text at 280. The rectangle spans the full board width, so it
    // includes the bars.
    return {kBoardLeft, top, kBoardRight, top + kCellSize};
}

int CBoardPainter::BarX(int n)
{
    return kFirstBarX - kBarSpacing * n;
}

void CBoardPainter::SelectPen(CPen& pen)
{
    CPen* previous = m_dc.SelectObject(&pen);
    // Later calls get back one of the painter's own pens, so the first answer alone is worth
    // keeping.
    if (!m_penSelected) {
        m_originalPen = previous;
        m_penSelected = true;
    }
}

void CBoardPainter::DrawFrame()
{
    SelectPen(m_framePen);
    CBrush* previous = m_dc.SelectObject(&m_boardBrush);
    if (!m_brushSelected) {
        m_originalBrush = previous;
        m_brushSelected = true;
    }
    m_dc.RoundRect(kBoardLeft, kBoardTop, kBoardRight, kBoardBottom, kCornerEllipse, kCornerEllipse);
}

void CBoardPainter::DrawGrid()
{
    SelectPen(m_gridPen);
    int verticalLines = 0;
    for (int at = kFirstGridLine; at >= kLastGridLine; at -= kCellSize) {
        m_dc.MoveTo(kBoardLeft, at);
        m_dc.LineTo(kBoardRight, at);
        // The board is square, so the vertical lines stand at the same numbers as the horizontal.
        if (verticalLines < kVerticalGridLines) {
            m_dc.MoveTo(at, kBoardTop);
            m_dc.LineTo(at, kBoardBottom);
            ++verticalLines;
        }
    }
}

void CBoardPainter::DrawRowLetters(int row, const CString& text)
{
    if (!IsRowOnBoard(row))
        return;
    m_dc.SetBkMode(TRANSPARENT);
    for (int j = 0; j < text.GetLength(); ++j) {
        // A letter's place in the string is its column, so a typed blank keeps its cell empty and
        // gets no outline.
        const char letter = CString::ToUpper(text[j]);
        if (m_outlined && letter != ' ')
            DrawLetterOutline(row, j);
        m_dc.TextOut(ColumnLeft(j), RowTop(row), &letter, 1);
    }
}

void CBoardPainter::DrawLetterOutline(int row, int column)
{
    SelectPen(m_letterOutlinePen);
    const int left = ColumnLeft(column) - kEraseMargin;
    const int top = RowTop(row) - kEraseMargin;
    // The outline runs along the inside edge of the erase square, 95 to 114 across in column 0, so
    // EraseRowLetters wipes it together with the letter.
    const int last = kEraseSquare - 1;
    m_dc.MoveTo(left, top);
    m_dc.LineTo(left + last, top);
    m_dc.LineTo(left + last, top + last);
    m_dc.LineTo(left, top + last);
    m_dc.LineTo(left, top);
}

void CBoardPainter::DrawBar(int n, int rowTop, CPen& pen)
{
    SelectPen(pen);
    m_dc.MoveTo(BarX(n), rowTop);
    m_dc.LineTo(BarX(n), rowTop + kBarLength);
}

void CBoardPainter::DrawRowBars(int row, const GUESSBARS& bars)
{
    // All outlines first: an outline drawn after a bar would cut into its neighbour.
    if (m_outlined)
        for (int n = 0; n < bars.nRed + bars.nWhite; ++n)
            DrawBar(n, RowTop(row), m_barOutlinePen);
    // n runs on across both colours, and bars grow leftwards: two red and one white stand at 82,
    // 74 and 66.
    int n = 0;
    for (int red = 0; red < bars.nRed; ++red)
        DrawBar(n++, RowTop(row), m_redBarPen);
    for (int white = 0; white < bars.nWhite; ++white)
        DrawBar(n++, RowTop(row), m_whiteBarPen);
}

void CBoardPainter::EraseRowLetters(int row)
{
    // Clears all columns whatever the text's length. In row 0, column 0 the square covers 95 to
    // 114 by 275 to 294, clear of the grid lines around it and of the bars, which start at 82.
    for (int j = 0; j < COLUMNS; ++j)
        m_dc.FillSolidRect(ColumnLeft(j) - kEraseMargin, RowTop(row) - kEraseMargin, kEraseSquare, kEraseSquare,
                           BOARD_COLOUR);
}
