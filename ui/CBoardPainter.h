// Draws the board of the main window on a device context, in the client area's pixels: the
// rounded frame, the grid, the letters and bars of one row, and the wiping of the typing row.
// Row 0 is the bottom row, where the first guess goes. The pens and the brush live as long as
// the painter; the context gets back the pen and brush it held before. The high-contrast look
// adds a dark outline around every bar and every letter and changes nothing else.
#pragma once

#include "CBrush.h"
#include "CPen.h"
#include "CString.h"
#include "GuessBars.h"

class CDC;

class CBoardPainter {
public:
    static constexpr COLORREF BOARD_COLOUR = RGB(0, 220, 220);
    static constexpr COLORREF WHITE_BAR_COLOUR = RGB(255, 255, 255);
    static constexpr COLORREF RED_BAR_COLOUR = RGB(255, 0, 0);
    static constexpr COLORREF LINE_COLOUR = RGB(0, 0, 0); // the frame, the grid and the outlines
    static constexpr int COLUMNS = 7;

    enum class Contrast { Standard, High };

    explicit CBoardPainter(CDC& dc, Contrast contrast = Contrast::Standard);
    ~CBoardPainter();
    CBoardPainter(const CBoardPainter&) = delete;
    CBoardPainter& operator=(const CBoardPainter&) = delete;

    void DrawFrame();
    void DrawGrid();
    // Each character in its own column, upper-cased; a blank leaves its column empty.
    void DrawRowLetters(int row, const CString& text);
    // Reds first, nearest the letters, then the whites further left.
    void DrawRowBars(int row, const GUESSBARS& bars);
    // Fills the letter squares of the row with the board colour.
    void EraseRowLetters(int row);

    // The top of the row's text; rows above the board (the typing row after nine guesses) are
    // never drawn.
    static int RowTop(int row);
    static bool IsRowOnBoard(int row);
    static int ColumnLeft(int column);
    // The row's cell band across the board, the bar column included.
    static RECT RowRect(int row);
    // The x of bar n of a row, n = 0 next to the letters.
    static int BarX(int n);

private:
    void SelectPen(CPen& pen);
    void DrawBar(int n, int rowTop, CPen& pen);
    // The inner edge of the letter's erase square, so that wiping the typing row wipes it too.
    void DrawLetterOutline(int row, int column);

    CDC& m_dc;
    CPen m_framePen;
    CBrush m_boardBrush;
    CPen m_gridPen;
    CPen m_redBarPen;
    CPen m_whiteBarPen;
    const bool m_outlined;
    CPen m_barOutlinePen;
    CPen m_letterOutlinePen;
    CPen* m_originalPen = nullptr;
    CBrush* m_originalBrush = nullptr;
    bool m_penSelected = false;
    bool m_brushSelected = false;
};
