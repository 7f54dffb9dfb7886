#include "CStatisticsTable.h"

#include "CProfileLocation.h"
#include "CProfileReader.h"
#include "CProfileSnapshot.h"
#include "CProfileTransaction.h"

#include <charconv>
#include <string>
#include <string_view>

namespace {

constexpr const char* kStatisticsSection = "Statistics";
constexpr int kFields = 4 + STATISTICS_GUESSES;
// Thirteen numbers of ten digits with their commas, and room for blanks around them.
constexpr int kValueBufferSize = 256;

std::string KeyOf(int level)
{
    return "Level" + std::to_string(level);
}

bool IsLevel(int level)
{
    return level >= LOWEST_LEVEL && level <= HIGHEST_LEVEL;
}

// The field-th of the thirteen numbers, in the order of the file.
template <class Figures>
auto Field(Figures& figures, int field) -> decltype(&figures.played)
{
    decltype(&figures.played) const fixed[] = {&figures.played, &figures.won, &figures.streak, &figures.best};
    return field < 4 ? fixed[field] : &figures.wins[field - 4];
}

std::string_view TrimmedBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Digits only: a sign, a fraction or a number beyond int is not a count.
bool ParseCount(std::string_view text, int& count)
{
    text = TrimmedBlanks(text);
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size();
}

LEVELSTATISTICS ReadLevel(const CProfileReader& profile, int level)
{
    const CString value = profile.GetString(kStatisticsSection, KeyOf(level).c_str(), "", kValueBufferSize);
    LEVELSTATISTICS figures;
    if (!CStatisticsTable::ParseValue(value.c_str(), figures))
        figures = LEVELSTATISTICS();
    return figures;
}

void ReadLevels(const CProfileReader& profile, LEVELSTATISTICS (&levels)[STATISTICS_LEVELS])
{
    for (int level = LOWEST_LEVEL; level <= HIGHEST_LEVEL; ++level)
        levels[level - LOWEST_LEVEL] = ReadLevel(profile, level);
}

void WriteLevel(CProfileTransaction& file, int level, const LEVELSTATISTICS& figures)
{
    file.WriteString(kStatisticsSection, KeyOf(level).c_str(), CStatisticsTable::FormatValue(figures).c_str());
}

} // namespace

bool LEVELSTATISTICS::operator==(const LEVELSTATISTICS& other) const
{
    for (int field = 0; field < kFields; ++field)
        if (*Field(*this, field) != *Field(other, field))
            return false;
    return true;
}

std::string CStatisticsTable::FormatValue(const LEVELSTATISTICS& figures)
{
    std::string text;
    for (int field = 0; field < kFields; ++field) {
        if (field > 0)
            text += ',';
        text += std::to_string(*Field(figures, field));
    }
    return text;
}

bool CStatisticsTable::ParseValue(const char* text, LEVELSTATISTICS& figures)
{
    std::string_view rest(text ? text : "");
    LEVELSTATISTICS parsed;
    for (int field = 0; field < kFields; ++field) {
        const std::size_t comma = rest.find(',');
        const bool last = field == kFields - 1;
        if (last != (comma == std::string_view::npos))
            return false;
        if (!ParseCount(rest.substr(0, comma), *Field(parsed, field)))
            return false;
        rest = last ? std::string_view() : rest.substr(comma + 1);
    }
    figures = parsed;
    return true;
}

void CStatisticsTable::Load()
{
    ReadLevels(CProfileSnapshot(CProfileLocation::SETTINGS_FILE), m_levels);
}

CWriteStatus CStatisticsTable::Update(int level, const std::function<void(LEVELSTATISTICS&)>& change)
{
    CProfileTransaction file(CProfileLocation::SETTINGS_FILE);
    ReadLevels(file, m_levels);
    if (!IsLevel(level))
        return CWriteStatus();
    LEVELSTATISTICS figures = m_levels[level - LOWEST_LEVEL];
    change(figures);
    WriteLevel(file, level, figures);
    const CWriteStatus written = file.Commit();
    if (written)
        m_levels[level - LOWEST_LEVEL] = figures;
    return written;
}

CWriteStatus CStatisticsTable::Reset(int level)
{
    CProfileTransaction file(CProfileLocation::SETTINGS_FILE);
    ReadLevels(file, m_levels);
    for (int each = LOWEST_LEVEL; each <= HIGHEST_LEVEL; ++each)
        if (level == ALL_LEVELS || level == each)
            WriteLevel(file, each, LEVELSTATISTICS());
    const CWriteStatus written = file.Commit();
    if (written)
        ReadLevels(file, m_levels);
    return written;
}
