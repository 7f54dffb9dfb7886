#include "CProfileDocument.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::size_t kLargestDocument = std::size_t(1) << 31;
constexpr std::size_t kLongestLine = (std::size_t(1) << 30) - 2;

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool IsLineBreak(char ch)
{
    return ch == '\n' || ch == '\r';
}

// Where the first line break at or after from stands, or the text's size.
std::size_t LineBreakFrom(std::string_view text, std::size_t from)
{
    return static_cast<std::size_t>(std::find_if(text.begin() + from, text.end(), IsLineBreak) - text.begin());
}

// How long the line end at a line break is: CR LF, a lone CR or LF, or nothing at the end.
std::size_t LineEndLength(std::string_view text, std::size_t at)
{
    if (at == text.size())
        return 0;
    return text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
}

// Whether the name holds a line break or the character that would end it. A loop, as
// find_first_of searches its set once for each character of the name: with it, 200,000 edits of
// a dictionary spent a third of their time there.
bool HoldsBreakOr(std::string_view name, char end)
{
    return std::any_of(name.begin(), name.end(), [end](char ch) { return ch == end || IsLineBreak(ch); });
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsQuoted(std::string_view text)
{
    return text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
}

bool HasNul(std::string_view text)
{
    return std::memchr(text.data(), '\0', text.size()) != nullptr;
}

// Whether the trimmed text before a line's '=' makes it a key line: a line opening with ';' is a
// comment, and one opening with '[' a section header, or text only when it holds no ']'.
bool IsKeyName(std::string_view key)
{
    return !key.empty() && key.front() != ';' && key.front() != '[';
}

// The name of a section header line ("[name]", text after the bracket ignored), or nothing.
std::optional<std::string_view> SectionNameOf(std::string_view body)
{
    const std::string_view text = Trim(body);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(text.substr(1, close - 1));
}

// The key and decoded value of a key line, or nothing for any other line: a comment, a line
// without '=' or without a key.
std::optional<CProfileDocument::KeyValue> SplitKeyLine(std::string_view body)
{
    const std::size_t equals = body.find('=');
    const std::string_view key = Trim(body.substr(0, equals));
    if (equals == std::string_view::npos || !IsKeyName(key))
        return std::nullopt;
    std::string_view value = Trim(body.substr(equals + 1));
    if (IsQuoted(value))
        value = value.substr(1, value.size() - 2);
    return CProfileDocument::KeyValue {key, value};
}

// The value as a line holds it: quoted when its blanks or quotes would be lost otherwise.
void AppendEncoded(std::string& text, std::string_view value)
{
    const bool quoted = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value));
    if (quoted)
        text += '"';
    text += value;
    if (quoted)
        text += '"';
}

// The leading decimal integer of a value, optional minus sign, 0 without one; one too large for
// an int reads as the nearest that is not.
int LeadingInteger(std::string_view value)
{
    int number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc::result_out_of_range)
        return value.front() == '-' ? INT_MIN : INT_MAX;
    return number;
}

} // namespace

CProfileDocument::CProfileDocument(std::string bytes)
    : CProfileDocument(std::make_shared<const std::string>(std::move(bytes)))
{
}

CProfileDocument::CProfileDocument(std::shared_ptr<const std::string> bytes) : m_bytes(std::move(bytes))
{
    if (!m_bytes)
        m_bytes = std::make_shared<const std::string>();
    Parse();
}

// The names the indexes hold, read from the lines.
auto CProfileDocument::KeyNames(const Section& section) const
{
    return [this, &section](CNameIndex::Ref at) { return KeyOf(section.lines[at]); };
}

auto CProfileDocument::SectionNames() const
{
    return [this](CNameIndex::Ref index) { return *SectionNameOf(BodyOf(m_sections[index].lines.front())); };
}

void CProfileDocument::Parse()
{
    const std::string_view text(*m_bytes);
    if (text.size() >= kLargestDocument)
        throw std::length_error("profile document larger than 2 GiB");
    m_lead = text.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
    const std::size_t firstBreak = LineBreakFrom(text, m_lead);
    m_newline = firstBreak < text.size() ? text.substr(firstBreak, LineEndLength(text, firstBreak)) : "\n";
    m_sections.assign(1, Section());
    m_sectionIndex = CNameIndex();
    for (std::size_t at = m_lead; at < text.size();) {
        const std::size_t bodyEnd = LineBreakFrom(text, at);
        std::size_t lineEnd = bodyEnd + LineEndLength(text, bodyEnd);
        // An empty line takes the empty lines after it along: 60 MiB of them read in 45 ms, not 830.
        while (bodyEnd == at && lineEnd < text.size() && lineEnd - at < kLongestLine && IsLineBreak(text[lineEnd]))
            ++lineEnd;
        if (lineEnd - at > kLongestLine)
            throw std::length_error("profile line longer than 1 GiB");
        const Line line {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(lineEnd - at), 0, 0};
        const std::string_view body = text.substr(at, bodyEnd - at);
        // A line that holds a NUL byte is text only.
        const bool hasNul = HasNul(body);
        if (!hasNul && SectionNameOf(body)) {
            IndexKeys(m_sections.back());
            StartSection(line);
        } else {
            AddLine(m_sections.back(), line, m_sections.back().isLive && !hasNul && SplitKeyLine(body));
        }
        at = lineEnd;
    }
    IndexKeys(m_sections.back());
}

void CProfileDocument::StartSection(const Line& header)
{
    Section& section = m_sections.emplace_back();
    section.lines.push_back(header);
    section.keysEnd = 1;
    const auto ref = static_cast<CNameIndex::Ref>(m_sections.size() - 1);
    section.isLive = m_sectionIndex.Find(SectionNames()(ref), SectionNames()) == CNameIndex::NONE;
    if (section.isLive)
        m_sectionIndex.Add(ref, SectionNames());
}

// The lines past keysEnd hold no key: a run of them is kept as one line, so that a file of
// millions of lines without a key costs a line or two.
void CProfileDocument::AddLine(Section& section, const Line& line, bool isKey)
{
    if (!isKey && section.lines.size() > section.keysEnd && std::size_t(section.lines.back().length) + line.length <= kLongestLine) {
        section.lines.back().length += line.length;
        return;
    }
    section.lines.push_back(line);
    section.lines.back().isKey = isKey;
    if (isKey)
        section.keysEnd = section.lines.size();
}

// Made once a section is read whole. A later line of a key is text only.
void CProfileDocument::IndexKeys(Section& section)
{
    std::vector<CNameIndex::Ref> keyLines;
    for (std::size_t at = 0; at < section.lines.size(); ++at) {
        if (section.lines[at].isKey)
            keyLines.push_back(static_cast<CNameIndex::Ref>(at));
    }
    section.keys.Fill(keyLines, KeyNames(section), [&section](CNameIndex::Ref at) { section.lines[at].isKey = 0; });
}

std::string_view CProfileDocument::TextOf(const Line& line) const
{
    const std::string_view text = line.added ? std::string_view(m_added) : std::string_view(*m_bytes);
    return text.substr(line.start, line.length);
}

// A line without its line end.
std::string_view CProfileDocument::BodyOf(const Line& line) const
{
    std::string_view text = TextOf(line);
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

std::string_view CProfileDocument::KeyOf(const Line& line) const
{
    const std::string_view text = TextOf(line);
    return Trim(text.substr(0, text.find('=')));
}

const CProfileDocument::Section* CProfileDocument::FindSection(std::string_view name) const
{
    const CNameIndex::Ref found = m_sectionIndex.Find(Trim(name), SectionNames());
    return found == CNameIndex::NONE ? nullptr : &m_sections[found];
}

// The position of the key's line in the section. Reads and edits along a group go line by line,
// so the line after the one found last is tried before the index: that spares the index's cache
// misses: DeleteWord at a million words, 200,000 edits, took 210 ms without it and 109 with it.
std::optional<std::size_t> CProfileDocument::FindKey(const Section& section, std::string_view key) const
{
    key = Trim(key);
    std::size_t at = section.afterLastFound;
    if (at >= section.lines.size() || !section.lines[at].isKey || !CNameIndex::SameName(KeyOf(section.lines[at]), key)) {
        at = section.keys.Find(key, KeyNames(section));
        if (at == CNameIndex::NONE)
            return std::nullopt;
    }
    section.afterLastFound = at + 1;
    return at;
}

std::optional<std::string_view> CProfileDocument::Find(std::string_view sectionName, std::string_view key) const
{
    const Section* section = FindSection(sectionName);
    const auto at = section ? FindKey(*section, key) : std::nullopt;
    if (!at)
        return std::nullopt;
    return SplitKeyLine(BodyOf(section->lines[*at]))->value;
}

CString CProfileDocument::GetString(const char* section, const char* key, const char* defaultText,
                                    int bufferSize) const
{
    if (bufferSize <= 0)
        return CString();
    const auto value = section && key ? Find(section, key) : std::nullopt;
    return CString(std::string(AsRead(value.value_or(defaultText ? defaultText : ""), bufferSize)));
}

int CProfileDocument::GetInt(const char* section, const char* key, int defaultValue) const
{
    const auto value = section && key ? Find(section, key) : std::nullopt;
    return value ? LeadingInteger(*value) : defaultValue;
}

int CProfileDocument::KeyCount(std::string_view sectionName) const
{
    const Section* section = FindSection(sectionName);
    return section ? static_cast<int>(section->keys.Size()) : 0;
}

// Calls visit(key, value) for each key line from the line at on, while it returns true.
template <typename Visit>
void CProfileDocument::VisitKeys(const Section& section, std::size_t from, const Visit& visit) const
{
    for (std::size_t at = from; at < section.lines.size(); ++at) {
        if (!section.lines[at].isKey)
            continue;
        const KeyValue keyValue = *SplitKeyLine(BodyOf(section.lines[at]));
        if (!visit(keyValue.key, keyValue.value))
            return;
    }
}

void CProfileDocument::ForEachKey(std::string_view sectionName,
                                  const std::function<void(std::string_view key, std::string_view value)>& visit) const
{
    if (const Section* section = FindSection(sectionName)) {
        VisitKeys(*section, 0, [&visit](std::string_view key, std::string_view value) {
            visit(key, value);
            return true;
        });
    }
}

void CProfileDocument::ForEachKeyFrom(std::string_view sectionName, std::string_view key,
                                      const std::function<bool(std::string_view key, std::string_view value)>& visit) const
{
    const Section* section = FindSection(sectionName);
    if (const auto at = section ? FindKey(*section, key) : std::nullopt)
        VisitKeys(*section, *at, visit);
}

CProfileDocument::Edit CProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    const EditCount done = SetEach(section, {KeyValue {key, value}});
    return done.refused ? Edit::Refused : done.changed ? Edit::Changed : Edit::Unchanged;
}

CProfileDocument::EditCount CProfileDocument::SetEach(std::string_view sectionName, const std::vector<KeyValue>& edits)
{
    EditCount done;
    sectionName = Trim(sectionName);
    if (sectionName.empty() || HoldsBreakOr(sectionName, ']')) {
        done.refused = edits.size();
        return done;
    }
    const CNameIndex::Ref found = m_sectionIndex.Find(sectionName, SectionNames());
    Section* section = found == CNameIndex::NONE ? nullptr : &m_sections[found];
    std::string keptKey;
    std::string keptValue;
    for (const KeyValue& edit : edits) {
        std::string_view key = Trim(edit.key);
        if (!IsKeyName(key) || HoldsBreakOr(key, '=')) {
            ++done.refused;
            continue;
        }
        std::string_view value = edit.value.substr(0, LineBreakFrom(edit.value, 0));
        // A section is made by its first key, at the end of the file. Its header moves the text
        // of the lines added, which the key and the value may be.
        if (!section) {
            key = keptKey.assign(key);
            value = keptValue.assign(value);
            EndLastLine();
            StartSection(AddText("[" + std::string(sectionName) + "]" + m_newline, false));
            section = &m_sections.back();
        }
        done.changed += SetKey(*section, key, value) == Edit::Changed;
    }
    return done;
}

CProfileDocument::Line CProfileDocument::AddText(std::string_view text, bool isKey)
{
    if (text.size() > kLongestLine || m_added.size() + text.size() >= kLargestDocument)
        throw std::length_error("profile document changed by more than 2 GiB");
    const Line line {static_cast<std::uint32_t>(m_added.size()), static_cast<std::uint32_t>(text.size()), 1, isKey};
    m_added += text;
    return line;
}

// The file's last line may lack a line end: it is given one before a line goes after it.
void CProfileDocument::EndLastLine()
{
    std::vector<Line>& lines = m_sections.back().lines;
    if (!lines.empty() && !IsLineBreak(TextOf(lines.back()).back()))
        lines.back() = AddText(std::string(TextOf(lines.back())) + m_newline, lines.back().isKey);
}

CProfileDocument::Edit CProfileDocument::SetKey(Section& section, std::string_view key, std::string_view value)
{
    // The line is made whole before it is added, as the value may be the document's own text;
    // in a buffer kept for it, as a run of edits makes thousands.
    std::string& text = m_lineBuffer;
    if (const auto at = FindKey(section, key)) {
        Line& line = section.lines[*at];
        const std::string_view body = BodyOf(line);
        if (SplitKeyLine(body)->value == value)
            return Edit::Unchanged;
        // The key stays as the file spells it, with the blanks around its '=', and so does the line end.
        text.assign(body.substr(0, body.find_first_not_of(" \t", body.find('=') + 1)));
        AppendEncoded(text, value);
        text += TextOf(line).substr(body.size());
        line = AddText(text, true);
        return Edit::Changed;
    }
    text.assign(key);
    text += '=';
    AppendEncoded(text, value);
    text += m_newline;
    if (&section == &m_sections.back() && section.keysEnd == section.lines.size())
        EndLastLine();
    section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(section.keysEnd), AddText(text, true));
    section.keys.Add(static_cast<CNameIndex::Ref>(section.keysEnd), KeyNames(section));
    ++section.keysEnd;
    return Edit::Changed;
}

std::string CProfileDocument::Text() const
{
    std::string text(std::string_view(*m_bytes).substr(0, m_lead));
    text.reserve(m_bytes->size() + m_added.size());
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines)
            text += TextOf(line);
    }
    return text;
}

const std::string& CProfileDocument::TakeText()
{
    std::string text = Text();
    // Each line then reads from where it went in the text.
    auto start = static_cast<std::uint32_t>(m_lead);
    for (Section& section : m_sections) {
        for (Line& line : section.lines) {
            line.start = start;
            line.added = 0;
            start += line.length;
        }
    }
    // A line with a NUL byte is no key line when read: such a document is read afresh.
    const bool readAfresh = HasNul(m_added);
    m_bytes = std::make_shared<const std::string>(std::move(text));
    m_added = std::string();
    if (readAfresh)
        Parse();
    return *m_bytes;
}
