// What one repaint of the board costs the rules: nine rows counted and the score recounted.
#include "CGameState.h"
#include "GuessBars.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CountBarsOfASevenLetterRow(benchmark::State& state)
{
    const CString secret("GFEDCBA");
    const CString guess("ABCDEFG");
    for (auto _ : state)
        benchmark::DoNotOptimize(CountBars(guess, secret));
}
BENCHMARK(BM_CountBarsOfASevenLetterRow);

void BM_RecountAFullBoard(benchmark::State& state)
{
    CGameState game;
    game.Start("LETTERS");
    for (const char* guess : {"STREET", "SETTLER", "TREES", "LATTER", "RESET", "TERSE", "SETTER", "LETTER", "TESTER"})
        game.SubmitGuess(guess);
    for (auto _ : state) {
        game.RecountBars();
        benchmark::DoNotOptimize(game.m_score);
    }
}
BENCHMARK(BM_RecountAFullBoard);

} // namespace
