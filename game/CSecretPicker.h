// Draws the secret word for a computer opponent: from the dictionary when every group is well
// stocked, otherwise from a built-in list of ninety words.
#pragma once

#include "CString.h"
#include "CWordDictionary.h"
#include "Win32Types.h"

#include <ctime>
#include <functional>

class CSecretPicker {
public:
    static constexpr int MIN_WORDS_PER_GROUP = 5;
    static const char* const s_builtInWords[90];

    // Draws from the groups 0..level of the dictionary; FALSE, leaving word alone, when any
    // of the nine groups holds fewer than MIN_WORDS_PER_GROUP words.
    static BOOL PickFromDictionary(int level, CString& word);
    // Whether a draw at this level would take its word from the dictionary as it now stands,
    // rather than from the built-in list.
    static bool DrawsFromDictionary(int level);
    // Draws from the first 10 * (level + 1) built-in words.
    static CString PickBuiltIn(int level);

    // Each draw takes one value from 0 to 32767, from a generator seeded with the calendar time
    // in seconds just before. Tests replace the clock, or the drawn value itself, for the life of
    // one of these objects.
    class ScopedClock {
    public:
        explicit ScopedClock(std::function<std::time_t()> clock);
        ~ScopedClock();
        ScopedClock(const ScopedClock&) = delete;
        ScopedClock& operator=(const ScopedClock&) = delete;

    private:
        std::function<std::time_t()> m_previous;
    };
    class ScopedDraw {
    public:
        explicit ScopedDraw(std::function<int()> draw);
        ~ScopedDraw();
        ScopedDraw(const ScopedDraw&) = delete;
        ScopedDraw& operator=(const ScopedDraw&) = delete;

    private:
        std::function<int()> m_previous;
    };

private:
    static int DrawValue();
    static int ClampedLevel(int level);
    // Reads the nine group counts; true when every group holds enough words for a draw.
    static bool ReadStockedCounts(const CWordDictionary& dictionary, int (&counts)[CWordDictionary::GROUP_COUNT]);
    static long long PoolSize(const int (&counts)[CWordDictionary::GROUP_COUNT], int level);

    static std::function<std::time_t()> s_clock;
    static std::function<int()> s_draw;
};
