#include "CSecretPicker.h"

#include "CWordDictionary.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <random>
#include <utility>

const char* const CSecretPicker::s_builtInWords[90] = {
    "cry", "pen", "dry", "her", "run", "fly", "ban", "pan", "sin", "bay",
    "four", "five", "time", "game", "void", "play", "chip", "show", "year", "dump",
    "test", "pull", "tool", "boon", "week", "that", "well", "deer", "kill", "bass",
    "eight", "sixer", "table", "fable", "story", "cheap", "swamp", "drain", "phone", "rhyme",
    "seven", "three", "state", "digit", "which", "event", "staff", "usual", "skill", "excel",
    "string", "thread", "device", "handle", "insert", "visual", "square", "answer", "action", "campus",
    "system", "memory", "inside", "memory", "cannot", "become", "extend", "vacuum", "better", "reveal",
    "include", "bracket", "specify", "complex", "another", "outline", "problem", "graphic", "consume", "exploit",
    "example", "deviate", "however", "because", "element", "already", "service", "prepare", "recruit", "through",
};

std::function<std::time_t()> CSecretPicker::s_clock;
std::function<int()> CSecretPicker::s_draw;

namespace {

constexpr int kDrawRange = 32768;
constexpr int kHighestLevel = CWordDictionary::GROUP_COUNT - 1;
constexpr const char* kMissingWord = "wrong";

} // namespace

CSecretPicker::ScopedClock::ScopedClock(std::function<std::time_t()> clock) : m_previous(std::move(s_clock))
{
    s_clock = std::move(clock);
}

CSecretPicker::ScopedClock::~ScopedClock()
{
    s_clock = std::move(m_previous);
}

CSecretPicker::ScopedDraw::ScopedDraw(std::function<int()> draw) : m_previous(std::move(s_draw))
{
    s_draw = std::move(draw);
}

CSecretPicker::ScopedDraw::~ScopedDraw()
{
    s_draw = std::move(m_previous);
}

int CSecretPicker::DrawValue()
{
    if (s_draw)
        return s_draw();
    const std::time_t now = s_clock ? s_clock() : std::time(nullptr);
    // A generator of our own, so that the draw neither disturbs nor depends on anyone's use of rand().
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(now));
    return static_cast<int>(generator() % kDrawRange);
}

int CSecretPicker::ClampedLevel(int level)
{
    return std::clamp(level, 0, kHighestLevel);
}

bool CSecretPicker::ReadStockedCounts(const CWordDictionary& dictionary, int (&counts)[CWordDictionary::GROUP_COUNT])
{
    // All nine groups count, whatever the level: a thin group of long words sends even level 0
    // to the built-in list.
    for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group)
        counts[group] = dictionary.GetCount(CWordDictionary::GroupKeyAt(group));
    return std::all_of(std::begin(counts), std::end(counts),
                       [](int count) { return count >= MIN_WORDS_PER_GROUP; });
}

long long CSecretPicker::PoolSize(const int (&counts)[CWordDictionary::GROUP_COUNT], int level)
{
    return std::accumulate(counts, counts + level + 1, 0LL);
}

bool CSecretPicker::DrawsFromDictionary(int level)
{
    int counts[CWordDictionary::GROUP_COUNT];
    return ReadStockedCounts(CWordDictionary::Snapshot(), counts) && PoolSize(counts, ClampedLevel(level)) > 0;
}

BOOL CSecretPicker::PickFromDictionary(int level, CString& word)
{
    level = ClampedLevel(level);
    // The counts and the word from one read, so that a change to the file during the draw can
    // neither cost a second read nor pair the counts of one version with a word of another.
    const CWordDictionary::Snapshot dictionary;
    int counts[CWordDictionary::GROUP_COUNT];
    if (!ReadStockedCounts(dictionary, counts))
        return FALSE;
    const long long r = DrawValue() % PoolSize(counts, level);
    long long total = 0;
    for (int group = 0; group <= level; ++group) {
        total += counts[group];
        if (r + 1 <= total) {
            const int slot = static_cast<int>(counts[group] - total + r + 1);
            word = dictionary.GetWord(CWordDictionary::GroupKeyAt(group), slot, kMissingWord);
            return TRUE;
        }
    }
    return FALSE;
}

CString CSecretPicker::PickBuiltIn(int level)
{
    level = ClampedLevel(level);
    return s_builtInWords[DrawValue() % (10 * (level + 1))];
}
