#include "CStatisticsTable.h"

#include "CProfileLocation.h"
#include "CProfileReader.h"
#include "CProfileSnapshot.h"
#include "CProfileTransaction.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string>
#include <system_error>

namespace {

constexpr const char* kStatisticsSection = "Statistics";
// Thirteen numbers of ten digits with their commas, and room for blanks around them.
constexpr int kValueBufferSize = 256;

// The thirteen numbers of a level in the order of the file.
using Counts = std::array<int, 4 + STATISTICS_GUESSES>;

Counts CountsOf(const LEVELSTATISTICS& figures)
{
    Counts counts = {figures.played, figures.won, figures.streak, figures.best};
    std::copy(std::begin(figures.wins), std::end(figures.wins), counts.begin() + 4);
    return counts;
}

// Digits only, blanks around them allowed: a sign, a fraction or a number beyond int is not a count.
bool ParseCount(std::string_view text, int& count)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos || text[first] < '0' || text[first] > '9')
        return false;
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size();
}

std::string KeyOf(int level)
{
    return "Level" + std::to_string(level);
}

void ReadLevels(const CProfileReader& profile, LEVELSTATISTICS (&levels)[STATISTICS_LEVELS])
{
    for (int level = LOWEST_LEVEL; level <= HIGHEST_LEVEL; ++level) {
        const CString value = profile.GetString(kStatisticsSection, KeyOf(level).c_str(), "", kValueBufferSize);
        // A value that does not parse leaves the level at zeros.
        levels[level - LOWEST_LEVEL] = LEVELSTATISTICS();
        CStatisticsTable::ParseValue(value.str(), levels[level - LOWEST_LEVEL]);
    }
}

// Reads every level under the file's lock, lets change alter the figures of each chosen level and
// writes them in the same locked write. Afterwards levels are the figures the file holds: those
// written, or those read before when the write failed.
CWriteStatus Rewrite(const std::function<bool(int)>& chosen, const std::function<void(LEVELSTATISTICS&)>& change,
                     LEVELSTATISTICS (&levels)[STATISTICS_LEVELS])
{
    CProfileTransaction file(CProfileLocation::SETTINGS_FILE);
    ReadLevels(file, levels);
    for (int level = LOWEST_LEVEL; level <= HIGHEST_LEVEL; ++level) {
        if (!chosen(level))
            continue;
        LEVELSTATISTICS figures = levels[level - LOWEST_LEVEL];
        change(figures);
        file.WriteString(kStatisticsSection, KeyOf(level).c_str(), CStatisticsTable::FormatValue(figures).c_str());
    }
    const CWriteStatus written = file.Commit();
    if (written)
        ReadLevels(file, levels);
    return written;
}

} // namespace

bool LEVELSTATISTICS::operator==(const LEVELSTATISTICS& other) const
{
    return CountsOf(*this) == CountsOf(other);
}

std::string CStatisticsTable::FormatValue(const LEVELSTATISTICS& figures)
{
    std::string text;
    for (int count : CountsOf(figures))
        text += (text.empty() ? "" : ",") + std::to_string(count);
    return text;
}

bool CStatisticsTable::ParseValue(std::string_view text, LEVELSTATISTICS& figures)
{
    Counts counts;
    for (std::size_t field = 0; field < counts.size(); ++field) {
        const std::size_t comma = text.find(',');
        // The last count ends the text, every other ends in a comma.
        const bool last = field + 1 == counts.size();
        if (last != (comma == std::string_view::npos))
            return false;
        if (!ParseCount(text.substr(0, comma), counts[field]))
            return false;
        text.remove_prefix(last ? text.size() : comma + 1);
    }
    figures = {counts[0], counts[1], counts[2], counts[3]};
    std::copy(counts.begin() + 4, counts.end(), figures.wins);
    return true;
}

void CStatisticsTable::Load()
{
    ReadLevels(CProfileSnapshot(CProfileLocation::SETTINGS_FILE), m_levels);
}

CWriteStatus CStatisticsTable::Update(int level, const std::function<void(LEVELSTATISTICS&)>& change)
{
    // Nothing to write, so nothing that could fail, even in a file that may not be written.
    if (level < LOWEST_LEVEL || level > HIGHEST_LEVEL) {
        Load();
        return CWriteStatus();
    }
    return Rewrite([level](int each) { return each == level; }, change, m_levels);
}

CWriteStatus CStatisticsTable::Reset(int level)
{
    return Rewrite([level](int each) { return level == ALL_LEVELS || each == level; },
                   [](LEVELSTATISTICS& figures) { figures = LEVELSTATISTICS(); }, m_levels);
}
