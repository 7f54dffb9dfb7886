/*
 * Shows the stored game figures of one level, or of all levels together, as numbers and as a bar
 * chart of wins by guesses. Opening the dialog, choosing a level and resetting all end in Show,
 * which asks ShownLevel what is selected, fills the text members and keeps the raw counts in
 * m_distribution. WM_PAINT later draws the bars from those counts without reading the table again.
 * ShownLevel turns a list position into a level through m_listLevels, so that vector and the
 * drop-down list must keep the same order.
 */
#include "CStatisticsDlg.h"

#include "CBoardPainter.h"
#include "CLevelStatistics.h"
#include "CPaintDC.h"
#include "DataExchange.h"
#include "ResourceText.h"
#include "SaveFailureMessage.h"
#include "resource.h"

#include <algorithm>
#include <string>

namespace {

// The distribution's panel and its bars, in the template's dialog units: a bar's row stands
// level with the count of its guesses, and the longest bar ends short of the counts.
constexpr RECT kPanel = {22, 77, 162, 190};
constexpr int kBarLeft = 26;
constexpr int kBarRight = 158;
constexpr int kFirstBarTop = 80;
constexpr int kBarPitch = 12;
constexpr int kBarHeight = 8;
constexpr int kPanelCorner = 10; // pixels, as the board's corners
constexpr int kShortestBar = 3;  // pixels: a count of one still shows

CString Number(int value)
{
    return std::to_string(value).c_str();
}

CString LevelName(int level)
{
    return level == CStatisticsTable::ALL_LEVELS ? LoadResourceText(IDS_STATISTICS_ALL_LEVELS)
                                                 : FormatResourceText(IDS_STATISTICS_LEVEL, {Number(level)});
}

} // namespace

CStatisticsDlg::CStatisticsDlg(CWnd* pParent) : CDialog(IDD_STATISTICS, pParent) {}

void CStatisticsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_STATISTICS_PLAYED, m_played);
    DDX_Text(pDX, IDC_STATISTICS_WON, m_won);
    DDX_Text(pDX, IDC_STATISTICS_PERCENT, m_percent);
    DDX_Text(pDX, IDC_STATISTICS_STREAK, m_streak);
    DDX_Text(pDX, IDC_STATISTICS_BEST, m_best);
    // The controls for the win counts are addressed by offset, so their IDs must follow one
    // another from IDC_STATISTICS_WINS1.
    for (int guesses = 0; guesses < STATISTICS_GUESSES; ++guesses)
        DDX_Text(pDX, IDC_STATISTICS_WINS1 + guesses, m_wins[guesses]);
}

const MessageMap& CStatisticsDlg::GetMessageMap() const
{
    static const MessageMap map = {
        MapMessage(WM_PAINT, &CStatisticsDlg::OnPaint),
        MapNotification(CBN_SELCHANGE, IDC_STATISTICS_LEVEL, &CStatisticsDlg::OnSelectLevel),
        MapCommand(IDC_STATISTICS_RESET, &CStatisticsDlg::OnReset),
    };
    return map;
}

BOOL CStatisticsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list must be filled before Show, which reads the selection. Show is called directly
    // because CB_SETCURSEL sends no CBN_SELCHANGE.
    ListLevels();
    CStatisticsTable table;
    table.Load();
    Show(table);
    return TRUE;
}

void CStatisticsDlg::ListLevels()
{
    // The caller's level goes first so that position 0 can be selected at once. With m_level 4 the
    // list holds 4, then the other levels in rising order without a second 4, then the entry for
    // all levels.
    m_listLevels = {m_level};
    for (int level = LOWEST_LEVEL; level <= HIGHEST_LEVEL; ++level)
        if (level != m_level)
            m_listLevels.push_back(level);
    m_listLevels.push_back(CStatisticsTable::ALL_LEVELS);
    for (int level : m_listLevels)
        SendDlgItemMessage(IDC_STATISTICS_LEVEL, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LevelName(level).c_str()));
    SendDlgItemMessage(IDC_STATISTICS_LEVEL, CB_SETCURSEL, 0);
}

int CStatisticsDlg::ShownLevel()
{
    const LRESULT chosen = SendDlgItemMessage(IDC_STATISTICS_LEVEL, CB_GETCURSEL);
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected; the caller's level then
    // stands in.
    return chosen >= 0 && chosen < static_cast<LRESULT>(m_listLevels.size())
               ? m_listLevels[static_cast<std::size_t>(chosen)]
               : m_level;
}

void CStatisticsDlg::Show(const CStatisticsTable& table)
{
    const int level = ShownLevel();
    const CLevelStatistics statistics = level == CStatisticsTable::ALL_LEVELS
                                            ? CLevelStatistics::AllLevels(table.m_levels)
                                            : CLevelStatistics(table.m_levels[level - LOWEST_LEVEL]);
    const LEVELSTATISTICS& figures = statistics.m_figures;
    m_played = Number(figures.played);
    m_won = Number(figures.won);
    m_percent = FormatResourceText(IDS_STATISTICS_PERCENT, {Number(statistics.WinPercentage())});
    m_streak = Number(figures.streak);
    m_best = Number(figures.best);
    for (int guesses = 0; guesses < STATISTICS_GUESSES; ++guesses) {
        m_wins[guesses] = Number(figures.wins[guesses]);
        m_distribution[guesses] = figures.wins[guesses];
    }
    UpdateData(FALSE);
    // The bars are painted on the dialog itself, so writing the controls does not renew them; the
    // whole window is repainted, with its background erased.
    InvalidateRect(nullptr, TRUE);
}

void CStatisticsDlg::OnSelectLevel()
{
    CStatisticsTable table;
    // The table is loaded afresh for each selection, so the figures are those stored now and not
    // those from when the dialog opened.
    table.Load();
    Show(table);
}

void CStatisticsDlg::OnReset()
{
    // Read once, so that the question and the reset concern the same level.
    const int level = ShownLevel();
    const CString question = level == CStatisticsTable::ALL_LEVELS
                                 ? LoadResourceText(IDS_STATISTICS_RESET_ALL)
                                 : FormatResourceText(IDS_STATISTICS_RESET_LEVEL, {Number(level)});
    if (MessageBoxA(question, LoadResourceText(IDS_STATISTICS_RESET_CAPTION), MB_ICONERROR | MB_YESNO) != IDYES)
        return;
    CStatisticsTable table;
    const CWriteStatus written = table.Reset(level);
    if (!written)
        ShowSaveFailure(*this, IDS_UNSAVED_STATISTICS_RESET, written);
    Show(table);
}

void CStatisticsDlg::OnPaint()
{
    CPaintDC dc(this);
    PaintDistribution(dc);
}

// The board's own look: a cyan panel in a black frame, and white bars outlined in black, each as
// long as its share of the most frequent count.
void CStatisticsDlg::PaintDistribution(CDC& dc)
{
    RECT panel = kPanel;
    // Turns dialog units into pixels for the dialog's font, which keeps the panel in line with the
    // controls.
    MapDialogRect(&panel);
    CPen frame(PS_SOLID, 1, CBoardPainter::LINE_COLOUR);
    CBrush board(CBoardPainter::BOARD_COLOUR);
    CPen* oldPen = dc.SelectObject(&frame);
    CBrush* oldBrush = dc.SelectObject(&board);
    dc.RoundRect(panel.left, panel.top, panel.right, panel.bottom, kPanelCorner, kPanelCorner);
    // The old pen and brush go back first, because GDI objects must not be deleted while selected
    // into a device context.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    frame.DeleteObject();
    board.DeleteObject();

    const int most = *std::max_element(std::begin(m_distribution), std::end(m_distribution));
    // Without a win there is no longest bar: the test on most skips the drawing and keeps the
    // division below from dividing by zero.
    for (int guesses = 0; guesses < STATISTICS_GUESSES && most > 0; ++guesses) {
        if (m_distribution[guesses] <= 0)
            continue;
        // The third bar, index 2, starts at 80 + 2 * 12 = 104 units and ends at 112, which leaves
        // 4 units before the next.
        const int top = kFirstBarTop + guesses * kBarPitch;
        RECT room = {kBarLeft, top, kBarRight, top + kBarHeight};
        MapDialogRect(&room);
        const long long width = room.right - room.left;
        // In a room 200 pixels wide, 3 wins against a highest count of 8 give 200 * 3 / 8 = 75
        // pixels, while 1 against 100 gives 2 and is raised to 3. The long long width keeps the
        // product from overflowing an int.
        const int length = std::max(kShortestBar, static_cast<int>(width * m_distribution[guesses] / most));
        dc.FillSolidRect(room.left, room.top, length, room.bottom - room.top, CBoardPainter::LINE_COLOUR);
        // The white area lies one pixel inside the black one, which leaves the outline. At the
        // shortest length of 3 one white pixel column remains.
        dc.FillSolidRect(room.left + 1, room.top + 1, length - 2, room.bottom - room.top - 2,
                         CBoardPainter::WHITE_BAR_COLOUR);
    }
}
