// The ids of the program's resources, its controls and its commands.
#pragma once

// Dialog templates, menu, strings, icon, bitmap.
#define IDD_ABOUTBOX 100
#define IDD_LEXIGRID_DIALOG 102
#define IDD_LEVEL 130
#define IDD_CHECK_LETTER 131
#define IDD_RULES 132
#define IDD_HIGH_SCORE 133
#define IDD_BEST_SCORES 134
#define IDD_ADD_WORD 135
#define IDD_ENTER_WORD 136
#define IDD_DELETE_WORD 137
#define IDR_MENU 129
#define IDS_ABOUTBOX 101
// The message that a change could not be saved, and what the change was.
#define IDS_SAVE_FAILED 201
#define IDS_UNSAVED_NEW_WORD 202
#define IDS_UNSAVED_DELETION 203
#define IDS_UNSAVED_HIGH_SCORE 204
#define IDS_UNSAVED_SCORE_RESET 205
#define IDS_UNSAVED_LEVEL 206
// The board as a screen reader speaks it.
#define IDS_BOARD 301
#define IDS_BOARD_ROW 302
#define IDS_BOARD_TYPING 303
#define IDS_BOARD_SCORE 304
#define IDS_BOARD_NO_GAME 305
#define IDS_BOARD_PLAYING 306
#define IDS_BOARD_WON 307
#define IDS_BOARD_LOST 308
#define IDR_MAINFRAME 128
#define IDB_LEXIGRID 139

// Controls.
#define IDC_GUESS 1002
#define IDC_ENTER 1003
#define IDC_LEVEL 1008
#define IDC_LETTER 1009
#define IDC_SCORE 1010
#define IDC_HIGH_SCORE_NAME 1011
#define IDC_BEST_NAME1 1012
#define IDC_BEST_SCORE1 1013
#define IDC_BEST_NAME2 1014
#define IDC_BEST_SCORE2 1015
#define IDC_BEST_NAME3 1016
#define IDC_BEST_SCORE3 1017
#define IDC_STORED_WORDS 1018
#define IDC_DELETE_WORD 1019
#define IDC_RESET_SCORES 1020
#define IDC_SECRET_WORD 1016
#define IDC_ADD_WORD 1014
#define IDC_NEW_WORD 1015

// Commands of menu 129.
#define ID_GAME_NEW 32771
#define ID_GAME_BESTSCORES 32772
#define ID_GAME_EXIT 32773
#define ID_CLUE_NOOFALPHABETS 32774
#define ID_CLUE_CHECKALPHABET 32778
#define ID_GAME_DIFFICULTYLEVEL 32781
#define ID_HELP_ABOUT 32782
#define ID_HELP_RULES 32783
#define ID_DICTIONARY_ADDWORD 32784
#define ID_DICTIONARY_DELETEWORD 32785

// The item that the main window appends to its system menu.
#define ID_SYSMENU_ABOUT 0x0010
