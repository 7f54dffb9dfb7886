/*
 * Tests a game from its start through guesses, clues and scoring to the phase it ends in.
 * SubmitGuess records a row, and adds the bonus when it wins, but the bars of that row enter
 * m_score only with the next RecountBars. Many tests therefore compare the score before and after
 * a recount. PlayGuesses follows the same rhythm, and LostGameOfRed supplies a full, recounted
 * board for tests that need leftovers from an earlier game.
 */
#include "CGameState.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using RowPrinting::operator<<;

// Submits the guesses the way the window does: the board repaints, and so recounts, after every
// submission, so each row is counted before the next one is typed. The repaint after the last
// one is left to the test.
GUESSRESULT PlayGuesses(CGameState& game, const std::vector<const char*>& guesses)
{
    GUESSRESULT result = GR_REJECTED;
    for (std::size_t i = 0; i < guesses.size(); ++i) {
        // Recounting before each guess but the first leaves only the last row uncounted, which
        // lets the tests see the score at the moment of the last submission.
        if (i > 0)
            game.RecountBars();
        result = game.SubmitGuess(guesses[i]);
    }
    return result;
}

std::vector<const char*> Repeated(const char* guess, int times)
{
    return std::vector<const char*>(static_cast<std::size_t>(times), guess);
}

// A game of RED that was lost with nine guesses of PEN, its board still shown: score 9.
CGameState LostGameOfRed()
{
    CGameState game;
    game.Start("RED");
    // PEN shares only the E with RED, and in the same place, so each row is worth one point. Eight
    // rows are counted here, and the recount below adds the ninth.
    PlayGuesses(game, Repeated("PEN", 9));
    game.RecountBars();
    return game;
}

TEST(CGameState, NewStateHasNoGameAndNoScore)
{
    const CGameState game;
    EXPECT_EQ(game.m_secret, "");
    EXPECT_EQ(game.m_guessCount, 0);
    EXPECT_EQ(game.m_level, 0);
    EXPECT_EQ(game.m_inProgress, FALSE);
    EXPECT_EQ(game.m_score, 0.0f);
    EXPECT_EQ(game.m_barPoints, 0.0f);
}

// --- Starting a game

TEST(CGameStateStart, WordsOfThreeAndOfSevenLettersStartAFreshGame)
{
    for (const char* secret : {"RED", "Lexigri"}) {
        // Starting over a lost game, not an empty one, makes a field that Start failed to reset
        // show up: the old board has nine guesses and a score of 9.
        CGameState game = LostGameOfRed();
        game.m_level = 4;
        EXPECT_EQ(game.Start(secret), TRUE) << secret;
        EXPECT_EQ(game.m_secret, secret);
        EXPECT_EQ(game.m_inProgress, TRUE);
        EXPECT_EQ(game.m_guessCount, 0);
        EXPECT_EQ(game.m_score, 0.0f);
        EXPECT_EQ(game.m_barPoints, 0.0f);
        EXPECT_EQ(game.m_level, 4) << "the level belongs to the window";
    }
}

TEST(CGameStateStart, WordsOfTwoOrEightLettersAreRefusedAndTheFinishedBoardStays)
{
    for (const char* secret : {"", "RE", "ABCDEFGH"}) {
        // A refused word replaces m_secret but leaves rows, count and score alone, so the finished
        // board can still be shown.
        CGameState game = LostGameOfRed();
        EXPECT_EQ(game.Start(secret), FALSE) << secret;
        EXPECT_EQ(game.m_secret, secret) << "the refused word is kept";
        EXPECT_EQ(game.m_inProgress, FALSE);
        EXPECT_EQ(game.m_guessCount, 9);
        EXPECT_EQ(game.m_score, 9.0f);
        EXPECT_EQ(game.m_history[8], "PEN");
    }
}

TEST(CGameStateStart, FinishedBoardIsRecountedAgainstARefusedWord)
{
    // Since the refused word has become the secret, a recount compares the old rows with it: three
    // letters in place in nine rows give 27, and an empty word matches nothing.
    CGameState game = LostGameOfRed();
    ASSERT_EQ(game.Start("PENCILBOX"), FALSE);
    game.RecountBars();
    EXPECT_EQ(game.m_score, 27.0f) << "nine rows of PEN, each all in place in PENCILBOX";
    ASSERT_EQ(game.Start(""), FALSE);
    game.RecountBars();
    EXPECT_EQ(game.m_score, 0.0f);
}

TEST(CGameStateStart, ARefusedWordDoesNotEndARunningGame)
{
    // Even a refused Start must leave the running flag and the recorded guess as they were.
    CGameState game;
    game.Start("RED");
    game.SubmitGuess("PEN");
    EXPECT_EQ(game.Start("RE"), FALSE);
    EXPECT_EQ(game.m_inProgress, TRUE);
    EXPECT_EQ(game.m_guessCount, 1);
}

// --- Submitting a guess

struct RejectedText {
    const char* name;
    const char* text;
};

class CGameStateRejectedGuess : public ::testing::TestWithParam<RejectedText> {};

// The valid PEN before the rejected text gives a score of 1 from its E. The second recount would
// show a change if the rejected text had been stored as a row.
TEST_P(CGameStateRejectedGuess, RecordsNothingAndLeavesTheScore)
{
    CGameState game;
    game.Start("RED");
    game.SubmitGuess("PEN");
    game.RecountBars();
    EXPECT_EQ(game.SubmitGuess(GetParam().text), GR_REJECTED);
    EXPECT_EQ(game.m_guessCount, 1);
    EXPECT_EQ(game.m_inProgress, TRUE);
    game.RecountBars();
    EXPECT_EQ(game.m_score, 1.0f);
}

// The last literal is split in two because a hexadecimal escape takes every hex digit that
// follows, and D is one.
INSTANTIATE_TEST_SUITE_P(Texts, CGameStateRejectedGuess,
                         ::testing::Values(RejectedText{"Empty", ""},
                                           RejectedText{"BlanksOnly", "   "},
                                           RejectedText{"Digit", "RE1"},
                                           RejectedText{"Punctuation", "R-D"},
                                           RejectedText{"Tab", "R\tD"},
                                           RejectedText{"ByteAbove127", "R\xc9" "D"}),
                         RowName());

// Blanks are kept in the history, leading ones too, and a guess need not be as long as the secret.
TEST(CGameStateSubmitGuess, LettersWithBlanksAndSingleLettersAreRecordedAsTyped)
{
    CGameState game;
    game.Start("RED");
    EXPECT_EQ(game.SubmitGuess("a b"), GR_CONTINUE);
    EXPECT_EQ(game.SubmitGuess("x"), GR_CONTINUE);
    EXPECT_EQ(game.SubmitGuess(" eR"), GR_CONTINUE);
    EXPECT_EQ(game.m_guessCount, 3);
    EXPECT_EQ(game.m_history[0], "a b");
    EXPECT_EQ(game.m_history[1], "x");
    EXPECT_EQ(game.m_history[2], " eR");
}

TEST(CGameStateSubmitGuess, TheSecretInAnyCaseWins)
{
    CGameState game;
    game.Start("ReD");
    EXPECT_EQ(game.SubmitGuess("rEd"), GR_WON);
    EXPECT_EQ(game.m_inProgress, FALSE);
    EXPECT_EQ(game.m_history[0], "rEd");
}

// The trailing blank makes the guess differ from the secret, so no bonus is paid, yet R, E and D
// stand in place and bring one point each.
TEST(CGameStateSubmitGuess, TheSecretWithATrailingBlankDoesNotWinButCountsItsBars)
{
    CGameState game;
    game.Start("RED");
    EXPECT_EQ(game.SubmitGuess("RED "), GR_CONTINUE);
    EXPECT_EQ(game.m_inProgress, TRUE);
    game.RecountBars();
    EXPECT_EQ(game.m_score, 3.0f);
}

TEST(CGameStateSubmitGuess, TheEighthWrongGuessGoesOnAndTheNinthLoses)
{
    CGameState game;
    game.Start("RED");
    EXPECT_EQ(PlayGuesses(game, Repeated("PEN", 8)), GR_CONTINUE);
    EXPECT_EQ(game.m_inProgress, TRUE);
    EXPECT_EQ(game.SubmitGuess("PEN"), GR_LOST);
    EXPECT_EQ(game.m_guessCount, 9);
    EXPECT_EQ(game.m_inProgress, FALSE);
}

// Covers both ways of having no game: one that never started and one already won. The second must
// keep its bonus and its single row.
TEST(CGameStateSubmitGuess, IsRejectedWhileNoGameRuns)
{
    CGameState idle;
    EXPECT_EQ(idle.SubmitGuess("RED"), GR_REJECTED);
    EXPECT_EQ(idle.m_guessCount, 0);
    EXPECT_EQ(idle.m_score, 0.0f);

    CGameState won;
    won.Start("RED");
    won.SubmitGuess("RED");
    const float score = won.m_score;
    EXPECT_EQ(won.SubmitGuess("PEN"), GR_REJECTED);
    EXPECT_EQ(won.m_guessCount, 1);
    EXPECT_EQ(won.m_score, score);
}

// With the flag forced back on, only the count of nine rows can stop the guess. RED is offered
// because it would win if it were taken.
TEST(CGameStateSubmitGuess, AFullBoardTakesNoGuessEvenWithTheProgressFlagSetAgain)
{
    CGameState game = LostGameOfRed();
    game.m_inProgress = TRUE;
    EXPECT_EQ(game.SubmitGuess("RED"), GR_REJECTED);
    EXPECT_EQ(game.m_guessCount, 9);
    EXPECT_EQ(game.m_history[8], "PEN");
    EXPECT_EQ(game.m_score, 9.0f);
}

// --- Scoring

struct ScoredGame {
    const char* name;
    const char* secret;
    std::vector<const char*> guesses;
    GUESSRESULT result;
    float scoreAtTheEnd; // right after the last submission, before its row is recounted
    float finalScore;    // after the recount that follows
};

class CGameStateScoredGame : public ::testing::TestWithParam<ScoredGame> {};

// Checks the score twice, as the winning row is still uncounted after the last submission. For RED
// found after PEN, m_score is 81 while AnnouncedScore already gives 84, the value m_score reaches
// with the recount.
TEST_P(CGameStateScoredGame, EndsWithTheExpectedScore)
{
    const ScoredGame& row = GetParam();
    CGameState game;
    game.Start(row.secret);
    EXPECT_EQ(PlayGuesses(game, row.guesses), row.result);
    EXPECT_EQ(game.m_score, row.scoreAtTheEnd);
    if (row.result == GR_WON) {
        // The win message announces the score before the winning row is recounted.
        EXPECT_EQ(game.AnnouncedScore(), row.finalScore);
    }
    game.RecountBars();
    EXPECT_EQ(game.m_score, row.finalScore);
}

// A win pays 100 less ten for each guess used: 90 for the first, 80 for the second, 10 for the
// ninth. A letter in place brings one point, one elsewhere in the word half a point. Against RED,
// EAR has E and R out of place and gives 1; DER has E in place and D and R out of place and gives
// 2. The winning third guess adds 70 at once, making 73, and its own three letters make 76.
INSTANTIATE_TEST_SUITE_P(
    Games, CGameStateScoredGame,
    ::testing::Values(
        ScoredGame{"FiveLettersFoundAtOnce", "PLANT", {"plant"}, GR_WON, 90.0f, 95.0f},
        ScoredGame{"RedFoundAfterPen", "RED", {"PEN", "RED"}, GR_WON, 81.0f, 84.0f},
        ScoredGame{"RedFoundWithTheNinthGuess", "RED", {"PEN", "PEN", "PEN", "PEN", "PEN", "PEN", "PEN", "PEN", "RED"},
                   GR_WON, 18.0f, 21.0f},
        ScoredGame{"RedBarsCountHalf", "RED", {"EAR", "DER", "red"}, GR_WON, 1.0f + 2.0f + 70.0f, 76.0f},
        ScoredGame{"NinePensAgainstRed", "RED", {"PEN", "PEN", "PEN", "PEN", "PEN", "PEN", "PEN", "PEN", "PEN"},
                   GR_LOST, 8.0f, 9.0f}),
    RowName());

// The clues cost 5 and 7 points, and the score may fall below zero. Recounting an empty board must
// not refund them.
TEST(CGameStateScoring, BothCluesBeforeTheFirstGuessCostTwelve)
{
    CGameState game;
    game.Start("RED");
    game.ChargeClue(Clue::NumberOfLetters);
    EXPECT_EQ(game.m_score, -5.0f);
    game.ChargeClue(Clue::LetterCheck);
    EXPECT_EQ(game.m_score, -12.0f);
    game.RecountBars();
    EXPECT_EQ(game.m_score, -12.0f);
}

// TOOL against LOOT has both O in place and T and L elsewhere, which makes 3. The clue takes 7,
// the winning row adds 4 and the second guess pays 80, so every recount must give 80 again.
TEST(CGameStateScoring, CluesAndTheWinBonusSurviveEveryRecount)
{
    CGameState game;
    game.Start("LOOT");
    game.SubmitGuess("TOOL");
    game.RecountBars();
    game.ChargeClue(Clue::LetterCheck);
    game.SubmitGuess("loot");
    game.RecountBars();
    const float once = game.m_score;
    game.RecountBars();
    game.RecountBars();
    EXPECT_EQ(game.m_score, once);
    EXPECT_EQ(game.m_score, 3.0f - 7.0f + 4.0f + 80.0f);
}

// Two charges of 5 give -10, and two more of 7 bring the score to -24; a clue bought before is not
// free.
TEST(CGameStateScoring, EveryPurchaseOfAClueIsChargedAgain)
{
    CGameState game;
    game.Start("RED");
    game.ChargeClue(Clue::NumberOfLetters);
    game.ChargeClue(Clue::NumberOfLetters);
    EXPECT_EQ(game.m_score, -10.0f);
    game.ChargeClue(Clue::LetterCheck);
    game.ChargeClue(Clue::LetterCheck);
    EXPECT_EQ(game.m_score, -24.0f);
}

// --- The letter check

TEST(CGameStateHoldsLetter, EitherCaseFindsEitherCaseAndNothingElseMatches)
{
    CGameState game;
    game.Start("caT");
    for (char letter : {'c', 'C', 'a', 'A', 't', 'T'})
        EXPECT_TRUE(game.HoldsLetter(letter)) << letter;
    // The letter is printed as a number because a blank or a null character would not be visible
    // in the message.
    for (char letter : {'z', 'Z', 'e', ' ', '\0'})
        EXPECT_FALSE(game.HoldsLetter(letter)) << static_cast<int>(letter);
}

// The codes of [ and { differ by 0x20, as do E9 and C9, just like A and a. Folding case by that
// bit alone would wrongly match them.
TEST(CGameStateHoldsLetter, OnlyLettersChangeCaseWhenCompared)
{
    CGameState game;
    game.Start("a[b\xe9");
    EXPECT_TRUE(game.HoldsLetter('['));
    EXPECT_FALSE(game.HoldsLetter('{')) << "[ and { differ by the case bit, but are no letters";
    EXPECT_TRUE(game.HoldsLetter('\xe9'));
    EXPECT_FALSE(game.HoldsLetter('\xc9')) << "only A to Z and a to z change case";
}

} // namespace

// --- Where a game stands

namespace {

struct PhaseCase {
    const char* name;
    const char* secret; // nullptr: no game was ever started
    std::vector<const char*> guesses;
    bool abandoned;        // the player confirmed a new game or the exit
    const char* nextWord;  // a word offered for the next game afterwards, or nullptr
    GamePhase phase;
};

class CGameStatePhase : public ::testing::TestWithParam<PhaseCase> {};

// The steps run in the order of play: start, guesses, abandonment, next word. Clearing
// m_inProgress stands for the player giving up, and it must come before the next Start, which may
// set the flag again.
TEST_P(CGameStatePhase, FollowsTheBoard)
{
    const PhaseCase& row = GetParam();
    CGameState game;
    if (row.secret) {
        game.Start(row.secret);
        PlayGuesses(game, row.guesses);
    }
    if (row.abandoned)
        game.m_inProgress = FALSE;
    if (row.nextWord)
        game.Start(row.nextWord);
    EXPECT_EQ(game.Phase(), row.phase);
}

// An abandoned game counts as NoGame, not as Lost, since its board is not full. After a win, the
// refused word AB replaces the secret, so the last row RED no longer matches it and the win is not
// reported any more. An accepted word after a loss leads back to Playing.
INSTANTIATE_TEST_SUITE_P(
    Games, CGameStatePhase,
    ::testing::Values(
        PhaseCase{"BeforeTheFirstGame", nullptr, {}, false, nullptr, GamePhase::NoGame},
        PhaseCase{"JustStarted", "RED", {}, false, nullptr, GamePhase::Playing},
        PhaseCase{"EightWrongGuesses", "RED", Repeated("PEN", 8), false, nullptr, GamePhase::Playing},
        PhaseCase{"FoundInAnyCase", "RED", {"PEN", "rEd"}, false, nullptr, GamePhase::Won},
        PhaseCase{"FoundWithTheNinthGuess", "RED",
                  {"PEN", "PEN", "PEN", "PEN", "PEN", "PEN", "PEN", "PEN", "red"}, false, nullptr, GamePhase::Won},
        PhaseCase{"NineWrongGuesses", "RED", Repeated("PEN", 9), false, nullptr, GamePhase::Lost},
        PhaseCase{"TheWordWithATrailingBlankIsNoWin", "RED", {"RED "}, false, nullptr, GamePhase::Playing},
        PhaseCase{"Abandoned", "RED", {"PEN"}, true, nullptr, GamePhase::NoGame},
        PhaseCase{"AbandonedBeforeAnyGuess", "RED", {}, true, nullptr, GamePhase::NoGame},
        PhaseCase{"WonThenTheNextWordRefused", "RED", {"RED"}, false, "AB", GamePhase::NoGame},
        PhaseCase{"LostThenTheNextGameStarted", "RED", Repeated("PEN", 9), false, "PLANT", GamePhase::Playing}),
    RowName());

} // namespace
