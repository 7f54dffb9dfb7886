/*
 * Checks CountBars, which answers a guess with white bars for letters in place and red bars for
 * misplaced ones. A table of worked examples pins the rule down case by case. ReferenceBars then
 * computes the same answer independently, and AgreesWithTheReference compares the two on all short
 * texts over small alphabets and on a long run of seeded random pairs. Where the two differ, the
 * failure message names the secret, the guess and both results.
 */
#include "GuessBars.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

using RowPrinting::operator<<;

struct BarsCase {
    const char* name;
    const char* secret;
    const char* guess;
    int white;
    int red;
};

// Take secret CAT and guess AAX. The first A is not in place and claims position 1 for a red bar;
// the second A matches position 1 exactly, so the red bar is withdrawn and one white remains. With
// BAA the same happens, and the first A does not move on to the free A at position 2.
const BarsCase kWorkedExamples[] = {
    {"LetterInPlace", "RED", "PEN", 1, 0},
    {"TwoLettersMisplaced", "RED", "EAR", 0, 2},
    {"OneLetterMisplaced", "RED", "EAT", 0, 1},
    {"CaseIsIgnored", "RED", "red", 3, 0},
    {"OneInPlaceTwoMisplaced", "RED", "DER", 1, 2},
    {"ExactMatchWithdrawsTheRedBarOfAnEarlierLetter", "CAT", "AAX", 1, 0},
    {"SecretLetterAnswersOnlyOnce", "CAT", "AAA", 1, 0},
    {"WithdrawnRedBarIsNotMovedToAnotherPosition", "BAA", "AAX", 1, 0},
    {"WithdrawnRedBarAndAMisplacedFirstLetter", "LEE", "EEL", 1, 1},
    {"MisplacedLettersTakeTheLowestFreePosition", "AAB", "ABA", 1, 2},
    {"TwoInPlaceTwoMisplaced", "LOOT", "TOOL", 2, 2},
    {"PositionTakenInPlaceIsNotTakenAgain", "BOAT", "BOOK", 2, 0},
    {"GuessLongerThanTheSecretFindsItsLettersTaken", "TEE", "TEETH", 3, 0},
    {"BlankEarnsNothingAndLettersPastTheEndAreMisplaced", "ABC", "A BC", 1, 2},
    {"SevenLettersReversed", "GFEDCBA", "ABCDEFG", 1, 6},
    {"GuessEqualApartFromCaseIsAllWhite", "Lexigr", "lEXIGR", 6, 0},
    {"BlanksAndAbsentLettersEarnNothing", "RED", "X Z Q", 0, 0},
    {"EmptySecretAnswersNothing", "", "ABC", 0, 0},
    {"SecretLongerThanSevenIsComparedLikeAnyOther", "ABCDEFGHIJKL", "LBCXAAA", 2, 2},
};

class CountBarsWorkedExample : public ::testing::TestWithParam<BarsCase> {};

TEST_P(CountBarsWorkedExample, GivesTheExpectedBars)
{
    const BarsCase& row = GetParam();
    const GUESSBARS bars = CountBars(row.guess, row.secret);
    EXPECT_EQ(bars.nWhite, row.white) << "secret " << row.secret << ", guess " << row.guess;
    EXPECT_EQ(bars.nRed, row.red) << "secret " << row.secret << ", guess " << row.guess;
}

// The test names come from RowName(), and gtest accepts only letters, digits and underscores there
// and no duplicates, so a new row needs a fresh name of that kind.
INSTANTIATE_TEST_SUITE_P(Table, CountBarsWorkedExample, ::testing::ValuesIn(kWorkedExamples),
                         RowName());

TEST(CountBars, LeavesTheCallersTextsAsTheyWere)
{
    // Mixed case in both texts would reveal a comparison that changes the case of the caller's
    // strings in place.
    const CString guess("eEl");
    const CString secret("lee");
    CountBars(guess, secret);
    EXPECT_EQ(guess, "eEl");
    EXPECT_EQ(secret, "lee");
}

// The rule written down step by step, as plainly as it reads, to check the game's version
// against: filler past the secret's end, a flag per position, a red bar withdrawn by a later
// exact match.
GUESSBARS ReferenceBars(const std::string& guess, const std::string& secret)
{
    auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    // There is room for both lengths, so claim[j] is a valid index even for a guess letter past
    // the secret's end.
    std::vector<bool> claim(secret.size() + guess.size(), false);
    int white = 0;
    int red = 0;
    for (std::size_t j = 0; j < guess.size(); ++j) {
        const char c = upper(guess[j]);
        // The filler stands for positions past the secret's end. The guesses built here do not
        // contain it, so a letter out there can earn a red bar but no white one.
        const char t = j < secret.size() ? upper(secret[j]) : '%';
        if (c == t) {
            white += 1;
            // Each j is visited once, so a claim found here was made by an earlier misplaced
            // letter, whose red bar was counted. That is why red cannot fall below zero.
            if (claim[j])
                red -= 1;
            claim[j] = true;
            continue;
        }
        // The lowest free position is taken, even one that a later guess letter will match
        // exactly; the branch above then takes the red bar back.
        for (std::size_t k = 0; k < secret.size(); ++k) {
            if (k == j)
                continue;
            if (upper(secret[k]) == c && !claim[k]) {
                red += 1;
                claim[k] = true;
                break;
            }
        }
    }
    return GUESSBARS{white, red};
}

::testing::AssertionResult AgreesWithTheReference(const std::string& guess, const std::string& secret)
{
    const GUESSBARS expected = ReferenceBars(guess, secret);
    const GUESSBARS actual = CountBars(CString(guess), CString(secret));
    const int bars = actual.nWhite + actual.nRed;
    // Neither text can answer for more bars than it has letters. This bound holds apart from the
    // reference, so it catches a mistake that both versions share.
    const bool withinBounds = actual.nWhite >= 0 && actual.nRed >= 0
        && bars <= static_cast<int>(guess.size()) && bars <= static_cast<int>(secret.size());
    if (actual.nWhite == expected.nWhite && actual.nRed == expected.nRed && withinBounds)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "secret \"" << secret << "\", guess \"" << guess << "\": got " << actual.nWhite << " white "
        << actual.nRed << " red, the step-by-step rule gives " << expected.nWhite << " white "
        << expected.nRed << " red";
}

// Every text of the given length over the alphabet, in a fixed order.
std::vector<std::string> AllTexts(const std::string& alphabet, int length)
{
    // Starting from one empty text makes length 0 yield that text rather than nothing. Each pass
    // multiplies the number by the alphabet's size, so four symbols at length 5 give 1024 texts.
    std::vector<std::string> texts{""};
    for (int i = 0; i < length; ++i) {
        std::vector<std::string> longer;
        for (const std::string& text : texts)
            for (char c : alphabet)
                longer.push_back(text + c);
        texts.swap(longer);
    }
    return texts;
}

std::vector<std::string> AllTextsUpTo(const std::string& alphabet, int shortest, int longest)
{
    std::vector<std::string> texts;
    // Both ends are included; lengths 0 to 2 over four symbols give 1 + 4 + 16 = 21 texts.
    for (int length = shortest; length <= longest; ++length) {
        const std::vector<std::string> ofLength = AllTexts(alphabet, length);
        texts.insert(texts.end(), ofLength.begin(), ofLength.end());
    }
    return texts;
}

// Few symbols, so that repeated letters, case and blanks meet often.
const std::string kGuessAlphabet = "ABa ";
// C does not occur in the guesses, so it is a secret letter that nothing matches, while b and B
// test the folding of case on the secret's side.
const std::string kSecretAlphabet = "AbBC";

// ASSERT_TRUE returns from this function at the first disagreement, which needs a void return type
// and keeps a broken rule from printing a flood of failures.
void ExpectAgreementOnEveryPair(const std::vector<std::string>& guesses, const std::vector<std::string>& secrets)
{
    for (const std::string& secret : secrets)
        for (const std::string& guess : guesses)
            ASSERT_TRUE(AgreesWithTheReference(guess, secret));
}

TEST(CountBarsAgreesWithTheStepByStepRule, OnEveryGuessAndSecretOfUpToFiveCharacters)
{
    // This makes 1364 guesses times 1365 secrets, about 1.9 million pairs. Longer texts multiply
    // that by about four per added character on either side.
    ExpectAgreementOnEveryPair(AllTextsUpTo(kGuessAlphabet, 1, 5), AllTextsUpTo(kSecretAlphabet, 0, 5));
}

TEST(CountBarsAgreesWithTheStepByStepRule, OnEveryGuessOfUpToSevenAgainstShortSecrets)
{
    // With secrets of at most two characters, most letters of a long guess lie past the end.
    ExpectAgreementOnEveryPair(AllTextsUpTo(kGuessAlphabet, 1, 7), AllTextsUpTo(kSecretAlphabet, 0, 2));
}

TEST(CountBarsAgreesWithTheStepByStepRule, OnSeededGuessesAndSecretsOfUpToTwentyCharacters)
{
    // The fixed seed repeats the same pairs on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20240611u);
    // Secrets may hold anything a refused word can: blanks and other bytes too.
    const std::string secretAlphabet = "AaBbC %";
    auto randomText = [&random](const std::string& alphabet, int shortest, int longest) {
        std::uniform_int_distribution<int> length(shortest, longest);
        // The alphabet must not be empty, or size() - 1 would wrap round to a huge index.
        std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
        std::string text(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : text)
            c = alphabet[pick(random)];
        return text;
    };
    for (int round = 0; round < 200000; ++round) {
        const std::string guess = randomText(kGuessAlphabet, 1, 7);
        // Lengths up to 20 go beyond what the exhaustive tests can cover, and length 0 keeps the
        // empty secret in the mix.
        const std::string secret = randomText(secretAlphabet, 0, 20);
        ASSERT_TRUE(AgreesWithTheReference(guess, secret));
    }
}

} // namespace
