// The board in words, for assistive technology: an item for every recorded row ("Guess 3: LEAP,
// 1 white, 2 red"), the typing row while a game runs ("Typing: LE"), the score as the score box
// shows it and where the game stands; the newest row is read with the score. Each item keeps its
// id while its text changes.
#pragma once

#include "AccessibleClient.h"
#include "CGameState.h"

enum : UINT {
    BOARD_FIRST_ROW_ITEM = 1, // row r (0 is the first guess) has the id BOARD_FIRST_ROW_ITEM + r
    BOARD_TYPING_ITEM = 100,
    BOARD_SCORE_ITEM,
    BOARD_PHASE_ITEM,
};

ACCESSIBLECLIENT DescribeBoard(const CGameState& game, const CString& typed, float scoreShown);
// The score as a reader hears it ("Score: 4.5").
CString DescribeScore(float scoreShown);
