/*
 * Puts the state of a game into a list of text items with the places they occupy on the board.
 * DescribeBoard recounts the bars of each recorded guess against the secret, then adds the typing
 * row, the score and the phase. Rectangles come from CBoardPainter, so the items lie where the
 * rows are drawn.
 */
#include "BoardDescription.h"

#include "CBoardPainter.h"
#include "DataExchange.h"
#include "GuessBars.h"
#include "ResourceText.h"
#include "resource.h"

#include <string>

namespace {

// As the board draws them: upper-cased, a blank where a blank was typed.
CString Letters(CString text)
{
    // text is a copy, so the caller's string keeps its case.
    return text.MakeUpper();
}

CString Number(int value)
{
    return CString(std::to_string(value));
}

// NoGame leaves the switch and shares the final return with any value outside the enumeration.
UINT PhaseText(GamePhase phase)
{
    switch (phase) {
    case GamePhase::Playing: return IDS_BOARD_PLAYING;
    case GamePhase::Won: return IDS_BOARD_WON;
    case GamePhase::Lost: return IDS_BOARD_LOST;
    case GamePhase::NoGame: break;
    }
    return IDS_BOARD_NO_GAME;
}

ACCESSIBLEITEM RowItem(UINT id, const CString& text, int row, const CString& description = CString())
{
    return {id, AR_LISTITEM, text, CBoardPainter::RowRect(row), description};
}

} // namespace

ACCESSIBLECLIENT DescribeBoard(const CGameState& game, const CString& typed, float scoreShown)
{
    ACCESSIBLECLIENT board;
    board.name = LoadResourceText(IDS_BOARD);
    const CString score = DescribeScore(scoreShown);
    // The newest row is read with the score it brings, which the score box shows once the board
    // has counted its bars at the next repaint.
    CGameState counted = game;
    // Recounting a copy leaves the score in game untouched.
    counted.RecountBars();
    const CString scoreWithNewestRow = DescribeScore(counted.m_score);
    // Rows count from 0 but are read from 1: row 2 is announced as guess 3.
    for (int row = 0; row < game.m_guessCount; ++row) {
        const CString& guess = game.m_history[row];
        const GUESSBARS bars = CountBars(guess, game.m_secret);
        const CString text = FormatResourceText(
            IDS_BOARD_ROW, {Number(row + 1), Letters(guess), Number(bars.nWhite), Number(bars.nRed)});
        const bool newest = row == game.m_guessCount - 1;
        board.items.push_back(RowItem(BOARD_FIRST_ROW_ITEM + static_cast<UINT>(row), text, row,
                                      newest ? scoreWithNewestRow : CString()));
    }
    // The typing row takes the index after the last guess; with nine guesses recorded that is row
    // 9, which is off the board, so the item is left out.
    if (game.m_inProgress && CBoardPainter::IsRowOnBoard(game.m_guessCount))
        board.items.push_back(RowItem(BOARD_TYPING_ITEM, FormatResourceText(IDS_BOARD_TYPING, {Letters(typed)}),
                                      game.m_guessCount));
    board.items.push_back({BOARD_SCORE_ITEM, AR_STATICTEXT, score, {}, {}});
    board.items.push_back({BOARD_PHASE_ITEM, AR_STATICTEXT, LoadResourceText(PhaseText(game.Phase())), {}, {}});
    return board;
}

CString DescribeScore(float scoreShown)
{
    return FormatResourceText(IDS_BOARD_SCORE, {FormatGeneralFloat(scoreShown)});
}
