/*
 * Plays one word-guessing game and keeps its score. Start stores the secret and clears the board,
 * SubmitGuess records each accepted guess and ends the game on a win or a full board, and Phase
 * reads the outcome back from the same fields. SubmitGuess and ChargeClue change the base score,
 * while bar points enter it only through RecountBars, which has to run after a guess for its bars
 * to count.
 */
#include "CGameState.h"

#include "GuessBars.h"

namespace {

constexpr float WHITE_BAR_POINTS = 1.0f;
constexpr float RED_BAR_POINTS = 0.5f;
constexpr float POINTS_PER_EMPTY_ROW = 10.0f;
constexpr float POINTS_FOR_FINDING_THE_WORD = 10.0f;
constexpr float NUMBER_OF_LETTERS_PRICE = 5.0f;
constexpr float LETTER_CHECK_PRICE = 7.0f;
constexpr char BLANK = ' ';

// Letters and blanks only, and at least one letter: the empty text and a row of blanks are no guess.
bool IsValidGuess(const CString& text)
{
    int letters = 0;
    int blanks = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (CString::IsLetter(text[i]))
            ++letters;
        else if (text[i] == BLANK)
            ++blanks;
    }
    // The first test turns away the empty text too, where both sides are 0.
    return blanks != text.GetLength() && letters + blanks == text.GetLength();
}

bool EqualIgnoringCase(CString a, CString b)
{
    return a.MakeUpper() == b.MakeUpper();
}

float WinBonus(int guessesUsed)
{
    // The winning guess counts as used: a win on the third gives 10 * 6 + 10 = 70, one on the
    // ninth just 10.
    return POINTS_PER_EMPTY_ROW * static_cast<float>(CGameState::MAX_GUESSES - guessesUsed)
        + POINTS_FOR_FINDING_THE_WORD;
}

float PriceOf(Clue clue)
{
    switch (clue) {
    case Clue::NumberOfLetters:
        return NUMBER_OF_LETTERS_PRICE;
    case Clue::LetterCheck:
        return LETTER_CHECK_PRICE;
    }
    return 0.0f;
}

float BarPoints(const GUESSBARS& bars)
{
    return WHITE_BAR_POINTS * static_cast<float>(bars.nWhite) + RED_BAR_POINTS * static_cast<float>(bars.nRed);
}

} // namespace

BOOL CGameState::Start(const CString& secret)
{
    m_secret = secret;
    const int length = secret.GetLength();
    if (length < MIN_SECRET_LENGTH || length > MAX_SECRET_LENGTH)
        return FALSE;

    m_score = 0.0f;
    // Cleared together with the score, or the first recount would take the last game's bars off
    // the new score.
    m_barPoints = 0.0f;
    m_guessCount = 0;
    m_inProgress = TRUE;
    return TRUE;
}

GUESSRESULT CGameState::SubmitGuess(const CString& text)
{
    // The progress flag is written by the window too; a full board takes no guess whatever it says.
    if (!m_inProgress || m_guessCount >= MAX_GUESSES || !IsValidGuess(text))
        return GR_REJECTED;

    m_history[m_guessCount] = text;
    ++m_guessCount;

    // Tested before the full board, so that the word found on the ninth guess wins.
    if (EqualIgnoringCase(text, m_secret)) {
        m_inProgress = FALSE;
        m_score = m_score + WinBonus(m_guessCount);
        return GR_WON;
    }
    if (m_guessCount == MAX_GUESSES) {
        m_inProgress = FALSE;
        return GR_LOST;
    }
    return GR_CONTINUE;
}

void CGameState::RecountBars()
{
    // Taking off the previous count leaves bonus and clue prices in place: 63 with 3 bar points
    // drops to 60, and a fresh count of 4.5 makes 64.5.
    m_score = m_score - m_barPoints;
    m_barPoints = 0.0f;
    for (int i = 0; i < m_guessCount && i < MAX_GUESSES; ++i)
        m_barPoints = m_barPoints + BarPoints(CountBars(m_history[i], m_secret));
    m_score = m_barPoints + m_score;
}

void CGameState::ChargeClue(Clue clue)
{
    m_score = m_score - PriceOf(clue);
}

bool CGameState::HoldsLetter(char letter) const
{
    const char wanted = CString::ToUpper(letter);
    for (int i = 0; i < m_secret.GetLength(); ++i)
        if (CString::ToUpper(m_secret[i]) == wanted)
            return true;
    return false;
}

float CGameState::AnnouncedScore() const
{
    return m_score + WHITE_BAR_POINTS * static_cast<float>(m_secret.GetLength());
}

GamePhase CGameState::Phase() const
{
    if (m_inProgress)
        return GamePhase::Playing;
    // The count is checked first, since an empty board has no last row to index.
    if (m_guessCount > 0 && EqualIgnoringCase(m_history[m_guessCount - 1], m_secret))
        return GamePhase::Won;
    return m_guessCount == MAX_GUESSES ? GamePhase::Lost : GamePhase::NoGame;
}
