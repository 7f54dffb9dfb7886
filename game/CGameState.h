// The game being played: the secret, the guesses so far, whether a game runs, and the score.
// The main window owns one and reads its fields directly; nothing here shows or asks anything.
#pragma once

#include "CString.h"
#include "CWordRule.h"
#include "LevelSetting.h"
#include "Win32Types.h"

// The levels run from LOWEST_LEVEL to HIGHEST_LEVEL, one range for the game and the stored
// setting; at the highest a second player types the secret word.
constexpr int HUMAN_OPPONENT_LEVEL = HIGHEST_LEVEL;

enum GUESSRESULT {
    GR_REJECTED, // not a valid guess, or no game running: nothing was recorded
    GR_CONTINUE, // recorded, and the game goes on
    GR_WON,      // recorded, equals the secret: the game has ended and the bonus is booked
    GR_LOST,     // recorded, the ninth guess and not the secret: the game has ended
};

// Where a game stands, as the board shows it.
enum class GamePhase {
    NoGame,  // none started yet, or the last one abandoned
    Playing, // a game runs
    Won,     // ended: the last guess was the word
    Lost,    // ended: nine guesses, none the word
};

// The clues a player may buy while a game runs, each at its own price.
enum class Clue {
    NumberOfLetters, // how many letters the secret has
    LetterCheck,     // whether the secret holds a letter the player names
};

class CGameState {
public:
    static constexpr int MAX_GUESSES = 9;
    static constexpr int MIN_SECRET_LENGTH = CWordRule::MIN_LENGTH;
    static constexpr int MAX_SECRET_LENGTH = CWordRule::MAX_LENGTH;

    CString m_secret;                 // the word to find, in its own case (after a refused start, the refused word)
    CString m_history[MAX_GUESSES];   // recorded guesses as typed; slots below m_guessCount count
    int m_guessCount = 0;             // 0..9
    int m_level = LOWEST_LEVEL;       // LOWEST_LEVEL..HIGHEST_LEVEL; the highest is HUMAN_OPPONENT_LEVEL
    BOOL m_inProgress = FALSE;        // nonzero while a game runs
    float m_score = 0.0f;             // base score plus the bar points as last counted
    float m_barPoints = 0.0f;         // the bar points that the last recount put into m_score

    // Stores the secret; begins a game when it has 3 to 7 characters.
    BOOL Start(const CString& secret);
    // Validates, records and judges the content of the guess field.
    GUESSRESULT SubmitGuess(const CString& text);
    // Replaces the bar points in m_score by a fresh count over the recorded guesses; idempotent.
    void RecountBars();
    // Takes the price of the clue off the score; the score has no lower bound.
    void ChargeClue(Clue clue);
    // Whether the secret holds the letter, either case finding either case.
    bool HoldsLetter(char letter) const;
    // Decided from the board: a game that is not running was won when its last row is the secret.
    GamePhase Phase() const;
    // The score a win announces right after GR_WON: the winning row is the secret itself, so the
    // next recount adds one white bar per character of it and nothing else.
    float AnnouncedScore() const;
};
