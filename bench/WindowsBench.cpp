// Dictionary > Delete Word opened on Qt's offscreen platform over dictionaries of 100 to
// 1,000,000 words: the time from DoModal until the window is shown and painted with its list
// filled, and as a ratio to the same with 100 words measured in the same run
// ("ratio_to_100_words"), and its best as a ratio to the best of a few cold ListWords of the same
// file ("ratio_to_cold_list_words"). The dictionary's times are old enough to trust, as in a game
// that has been running a while.

#include "DictionaryTiming.h"
#include "CDeleteWordDlg.h"
#include "CWinApp.h"
#include "DictionaryGenerator.h"
#include "LexigridResources.h"
#include "TrustedFileTimes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBaselineWords = 100;
// Most words in "Word70", so that a million distinct words fit: "Word3" holds only 17,576.
constexpr int kBigGroup = 7;
constexpr double kBigShare = 0.9;

void GivenDictionary(const BenchHome& home, int words)
{
    WriteDictionary(home, DictionaryGenerator(words, kBigGroup, kBigShare).FileText());
}

// Opens the dialog, and closes it once its modal loop runs: by then it is shown.
double OpenSeconds()
{
    CDeleteWordDlg dlg;
    double seconds = -1;
    const auto start = Clock::now();
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (window && window->isVisible()) {
            window->repaint();
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
        dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    if (seconds < 0)
        std::abort();
    return seconds;
}

double BestOpenSeconds(int repeats)
{
    double best = 1e30;
    for (int i = 0; i < repeats; ++i)
        best = std::min(best, OpenSeconds());
    return best;
}

void BM_OpenDeleteWordDialog(benchmark::State& state)
{
    const BenchHome home;
    const TrustedFileTimes trusted;
    GivenDictionary(home, kBaselineWords);
    const double baseline = BestOpenSeconds(7);
    GivenDictionary(home, static_cast<int>(state.range(0)));
    const double listWords = ColdListWordsSeconds(home);
    OpenSeconds(); // the first read of the new file
    double total = 0;
    double best = 1e30;
    for (auto _ : state) {
        const double seconds = OpenSeconds();
        state.SetIterationTime(seconds);
        total += seconds;
        best = std::min(best, seconds);
    }
    state.counters["ratio_to_100_words"] = total / static_cast<double>(state.iterations()) / baseline;
    state.counters["baseline_ms"] = baseline * 1e3;
    state.counters["ratio_to_cold_list_words"] = best / listWords;
    state.counters["cold_list_words_ms"] = listWords * 1e3;
}

} // namespace

BENCHMARK(BM_OpenDeleteWordDialog)->RangeMultiplier(10)->Range(100, 1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    RegisterLexigridResources();
    CWinApp app("Lexigrid");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
