#include "CProfileDocument.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <utility>

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsQuote(char ch)
{
    return ch == '"' || ch == '\'';
}

bool IsQuoted(std::string_view text)
{
    return text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
}

std::string Folded(std::string_view name)
{
    std::string folded(name);
    for (char& ch : folded)
        ch = CString::ToLower(ch);
    return folded;
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

} // namespace

CProfileDocument::CProfileDocument(std::string bytes) : m_bytes(std::move(bytes))
{
    Parse();
}

void CProfileDocument::Parse()
{
    std::string_view rest(m_bytes);
    if (rest.substr(0, kBom.size()) == kBom) {
        m_bom = rest.substr(0, kBom.size());
        rest.remove_prefix(kBom.size());
    }
    m_sections.emplace_back();
    bool newlineTaken = false;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\r\n");
        std::size_t length = end == std::string_view::npos ? rest.size() : end;
        int endLength = 0;
        if (end != std::string_view::npos) {
            endLength = (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ? 2 : 1;
            if (!newlineTaken) {
                m_newline = std::string(rest.substr(end, static_cast<std::size_t>(endLength)));
                newlineTaken = true;
            }
        }
        length += static_cast<std::size_t>(endLength);
        AddLine(rest.substr(0, length), endLength);
        rest.remove_prefix(length);
    }
}

CProfileDocument::Line CProfileDocument::Classify(std::string_view raw, int endLength)
{
    Line line;
    line.raw = raw;
    line.endLength = endLength;
    const std::string_view body = raw.substr(0, raw.size() - static_cast<std::size_t>(endLength));
    if (body.find('\0') != std::string_view::npos)
        return line;
    const std::string_view text = Trim(body);
    if (text.empty() || text.front() == ';' || text.front() == '[')
        return line;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return line;
    line.key = Trim(text.substr(0, equals));
    if (line.key.empty())
        return line;
    line.value = Trim(text.substr(equals + 1));
    if (IsQuoted(line.value))
        line.value = line.value.substr(1, line.value.size() - 2);
    line.isKey = true;
    return line;
}

void CProfileDocument::AddLine(std::string_view raw, int endLength)
{
    const std::string_view body = Trim(raw.substr(0, raw.size() - static_cast<std::size_t>(endLength)));
    const std::size_t close = body.find(']');
    if (!body.empty() && body.front() == '[' && close != std::string_view::npos
        && body.find('\0') == std::string_view::npos) {
        Section section;
        Line header;
        header.raw = raw;
        header.endLength = endLength;
        section.lines.push_back(std::move(header));
        const std::string folded = Folded(Trim(body.substr(1, close - 1)));
        section.indexed = m_sectionIndex.emplace(folded, static_cast<int>(m_sections.size())).second;
        m_sections.push_back(std::move(section));
        return;
    }
    Section& section = m_sections.back();
    Line line = Classify(raw, endLength);
    const int index = static_cast<int>(section.lines.size());
    if (line.isKey) {
        section.lastKeyLine = index;
        if (section.indexed)
            section.keys.emplace(Folded(line.key), index);
    }
    section.lines.push_back(std::move(line));
}

const CProfileDocument::Section* CProfileDocument::FindSection(std::string_view section) const
{
    const auto found = m_sectionIndex.find(Folded(Trim(section)));
    return found == m_sectionIndex.end() ? nullptr : &m_sections[static_cast<std::size_t>(found->second)];
}

std::optional<std::string_view> CProfileDocument::Find(std::string_view section, std::string_view key) const
{
    const Section* found = FindSection(section);
    if (!found)
        return std::nullopt;
    const auto line = found->keys.find(Folded(Trim(key)));
    if (line == found->keys.end())
        return std::nullopt;
    return found->lines[static_cast<std::size_t>(line->second)].value;
}

CString CProfileDocument::GetString(const char* section, const char* key, const char* defaultText,
                                    int bufferSize) const
{
    if (bufferSize <= 0)
        return CString();
    std::string_view text = defaultText ? defaultText : "";
    if (section && key) {
        if (const auto value = Find(section, key))
            text = *value;
    }
    // A value read from a file may hold NUL bytes; the text given back ends at the first.
    text = text.substr(0, std::min(text.find('\0'), text.size()));
    text = text.substr(0, std::min(text.size(), static_cast<std::size_t>(bufferSize - 1)));
    return CString(std::string(text));
}

int CProfileDocument::GetInt(const char* section, const char* key, int defaultValue) const
{
    if (!section || !key)
        return defaultValue;
    const auto value = Find(section, key);
    return value ? LeadingInteger(*value) : defaultValue;
}

int CProfileDocument::LeadingInteger(std::string_view value)
{
    bool negative = false;
    if (!value.empty() && value.front() == '-') {
        negative = true;
        value.remove_prefix(1);
    }
    long long number = 0;
    for (const char ch : value) {
        if (ch < '0' || ch > '9')
            break;
        number = std::min(number * 10 + (ch - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative)
        return static_cast<int>(-number);
    return static_cast<int>(std::min(number, static_cast<long long>(INT_MAX)));
}

int CProfileDocument::KeyCount(std::string_view section) const
{
    const Section* found = FindSection(section);
    return found ? static_cast<int>(found->keys.size()) : 0;
}

void CProfileDocument::ForEachKey(std::string_view section,
                                  const std::function<void(std::string_view key, std::string_view value)>& visit) const
{
    const Section* found = FindSection(section);
    if (!found)
        return;
    // Only a section that repeats a key needs each line checked against the index of first occurrences.
    const std::size_t keyLines = static_cast<std::size_t>(
        std::count_if(found->lines.begin(), found->lines.end(), [](const Line& line) { return line.isKey; }));
    const bool repeats = keyLines != found->keys.size();
    for (std::size_t index = 0; index < found->lines.size(); ++index) {
        const Line& line = found->lines[index];
        if (!line.isKey)
            continue;
        if (repeats) {
            const auto first = found->keys.find(Folded(line.key));
            if (first == found->keys.end() || static_cast<std::size_t>(first->second) != index)
                continue;
        }
        visit(line.key, line.value);
    }
}

bool CProfileDocument::IsWritableSectionName(std::string_view name)
{
    name = Trim(name);
    return !name.empty() && name.find(']') == std::string_view::npos && !HasLineBreak(name);
}

bool CProfileDocument::IsWritableKeyName(std::string_view name)
{
    name = Trim(name);
    return !name.empty() && name.front() != '[' && name.front() != ';'
        && name.find('=') == std::string_view::npos && !HasLineBreak(name);
}

std::string CProfileDocument::EncodeValue(std::string_view value)
{
    const bool needsQuotes = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value));
    if (!needsQuotes)
        return std::string(value);
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted += '"';
    quoted += value;
    quoted += '"';
    return quoted;
}

CProfileDocument::Line CProfileDocument::OwnedLine(std::string text, int endLength)
{
    auto owned = std::make_unique<const std::string>(std::move(text));
    Line line = Classify(*owned, endLength);
    line.owned = std::move(owned);
    return line;
}

void CProfileDocument::Replace(Line& line, std::string text)
{
    line = OwnedLine(std::move(text), line.endLength);
}

void CProfileDocument::EnsureLineEnd(Line& line)
{
    if (line.endLength > 0)
        return;
    std::string text(line.raw);
    text += m_newline;
    line.endLength = static_cast<int>(m_newline.size());
    Replace(line, std::move(text));
}

CProfileDocument::Line* CProfileDocument::LastLine()
{
    for (auto section = m_sections.rbegin(); section != m_sections.rend(); ++section) {
        if (!section->lines.empty())
            return &section->lines.back();
    }
    return nullptr;
}

CProfileDocument::Edit CProfileDocument::Set(std::string_view sectionName, std::string_view keyName,
                                             std::string_view value)
{
    if (!IsWritableSectionName(sectionName) || !IsWritableKeyName(keyName))
        return Edit::Refused;
    sectionName = Trim(sectionName);
    keyName = Trim(keyName);
    value = value.substr(0, std::min(value.find_first_of("\r\n"), value.size()));
    const std::string foldedKey = Folded(keyName);

    const auto sectionAt = m_sectionIndex.find(Folded(sectionName));
    if (sectionAt != m_sectionIndex.end()) {
        Section& section = m_sections[static_cast<std::size_t>(sectionAt->second)];
        const auto keyAt = section.keys.find(foldedKey);
        if (keyAt != section.keys.end()) {
            Line& line = section.lines[static_cast<std::size_t>(keyAt->second)];
            if (line.value == value)
                return Edit::Unchanged;
            // Keep the key as the file spells it, with the blanks around its '='.
            const std::size_t equals = line.raw.find('=');
            std::size_t valueStart = equals + 1;
            while (valueStart < line.raw.size() && IsBlank(line.raw[valueStart]))
                ++valueStart;
            std::string text(line.raw.substr(0, valueStart));
            text += EncodeValue(value);
            text += line.raw.substr(line.raw.size() - static_cast<std::size_t>(line.endLength));
            Replace(line, std::move(text));
            return Edit::Changed;
        }
        const int at = section.lastKeyLine + 1;
        EnsureLineEnd(section.lines[static_cast<std::size_t>(at - 1)]);
        section.lines.insert(section.lines.begin() + at,
                             OwnedLine(std::string(keyName) + "=" + EncodeValue(value) + m_newline,
                                       static_cast<int>(m_newline.size())));
        section.keys.emplace(foldedKey, at);
        section.lastKeyLine = at;
        return Edit::Changed;
    }

    if (Line* last = LastLine())
        EnsureLineEnd(*last);
    Section section;
    const int endLength = static_cast<int>(m_newline.size());
    section.lines.push_back(OwnedLine("[" + std::string(sectionName) + "]" + m_newline, endLength));
    section.lines.push_back(OwnedLine(std::string(keyName) + "=" + EncodeValue(value) + m_newline, endLength));
    section.keys.emplace(foldedKey, 1);
    section.lastKeyLine = 1;
    section.indexed = true;
    m_sectionIndex.emplace(Folded(sectionName), static_cast<int>(m_sections.size()));
    m_sections.push_back(std::move(section));
    return Edit::Changed;
}

std::string CProfileDocument::Text() const
{
    std::size_t size = m_bom.size();
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines)
            size += line.raw.size();
    }
    std::string text;
    text.reserve(size);
    text += m_bom;
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines)
            text += line.raw;
    }
    return text;
}
