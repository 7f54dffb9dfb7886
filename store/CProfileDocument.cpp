#include "CProfileDocument.h"

#include <algorithm>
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

// Whether the name holds a line break or the character that would end it. A loop, as
// find_first_of searches its set once for each character of the name: with it, 200,000 edits of
// a dictionary spent a third of their time there.
bool HoldsBreakOr(std::string_view name, char end)
{
    return std::any_of(name.begin(), name.end(), [end](char ch) { return ch == end || IsLineBreak(ch); });
}

// The text up to its first line break.
std::string_view FirstLine(std::string_view text)
{
    return text.substr(0, static_cast<std::size_t>(std::find_if(text.begin(), text.end(), IsLineBreak) - text.begin()));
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

bool HasNul(std::string_view text)
{
    return std::memchr(text.data(), '\0', text.size()) != nullptr;
}

char Lower(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Names match without regard to ASCII case.
bool SameFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

std::uint64_t HashOf(std::string_view name)
{
    return CNameIndex::HashFolded(name.data(), name.size());
}

// The name of a section header line ("[name]", text after the bracket ignored), or nothing.
std::optional<std::string_view> SectionNameOf(std::string_view body, bool mayHoldNul)
{
    const std::string_view text = Trim(body);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos || (mayHoldNul && HasNul(body)))
        return std::nullopt;
    return Trim(text.substr(1, close - 1));
}

// The key and decoded value of a key line, or nothing for any other line: a comment, a line
// without '=' or without a key, one with a NUL byte when mayHoldNul.
std::optional<CProfileDocument::KeyValue> SplitKeyLine(std::string_view body, bool mayHoldNul)
{
    const std::size_t equals = body.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view lead = Trim(body.substr(0, equals));
    if (lead.empty() || lead.front() == ';' || lead.front() == '[' || (mayHoldNul && HasNul(body)))
        return std::nullopt;
    std::string_view value = Trim(body.substr(equals + 1));
    if (IsQuoted(value))
        value = value.substr(1, value.size() - 2);
    return CProfileDocument::KeyValue {lead, value};
}

// Where the value starts in a key line: after the '=' and the blanks that follow it.
std::size_t ValueStart(std::string_view body)
{
    std::size_t start = body.find('=') + 1;
    while (start < body.size() && IsBlank(body[start]))
        ++start;
    return start;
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

// One pass over the lines. Blank lines and others that hold no key are kept as runs, so that a
// file of millions of empty lines costs a line or two.
void CProfileDocument::Parse()
{
    const std::string_view text(*m_bytes);
    if (text.size() >= kLargestDocument)
        throw std::length_error("profile document larger than 2 GiB");
    const bool lfOnly = std::memchr(text.data(), '\r', text.size()) == nullptr;
    const bool mayHoldNul = HasNul(text);
    m_lead = text.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
    m_newline = "\n";
    m_sections.assign(1, Section());
    m_sectionIndex = CNameIndex();
    bool newlineFound = false;
    for (std::size_t at = m_lead; at < text.size();) {
        const void* lf = lfOnly ? std::memchr(text.data() + at, '\n', text.size() - at) : nullptr;
        const std::size_t bodyEnd = lfOnly ? (lf ? static_cast<const char*>(lf) - text.data() : text.size())
                                           : std::min(text.find_first_of("\r\n", at), text.size());
        std::size_t lineEnd = bodyEnd;
        if (lineEnd < text.size())
            lineEnd += text.compare(lineEnd, 2, "\r\n") == 0 ? 2 : 1;
        if (!newlineFound && lineEnd > bodyEnd) {
            const std::string_view end = text.substr(bodyEnd, lineEnd - bodyEnd);
            m_newline = end == "\r\n" ? "\r\n" : end == "\r" ? "\r" : "\n";
            newlineFound = true;
        }
        std::size_t blanksEnd = lineEnd;
        while (blanksEnd < text.size() && IsLineBreak(text[blanksEnd]))
            ++blanksEnd;
        const std::string_view body = text.substr(at, bodyEnd - at);
        const auto start = static_cast<std::uint32_t>(at);
        const auto length = static_cast<std::uint32_t>(lineEnd - at);
        if (const auto name = SectionNameOf(body, mayHoldNul)) {
            IndexKeys(m_sections.back());
            StartSection(Line {start, length, 0, 0}, *name);
        } else {
            Section& section = m_sections.back();
            AddLine(section, start, length, section.isLive && SplitKeyLine(body, mayHoldNul));
        }
        if (blanksEnd > lineEnd)
            AddLine(m_sections.back(), static_cast<std::uint32_t>(lineEnd), static_cast<std::uint32_t>(blanksEnd - lineEnd), false);
        at = blanksEnd;
    }
    IndexKeys(m_sections.back());
}

void CProfileDocument::StartSection(const Line& header, std::string_view name)
{
    Section section;
    section.lines.push_back(header);
    section.nameStart = static_cast<std::uint32_t>(name.data() - (m_bytes->data() + header.start));
    section.nameLength = static_cast<std::uint32_t>(name.size());
    section.keysEnd = 1;
    // Only the first section of a name is read or changed.
    section.isLive = FindSection(name) == nullptr;
    if (section.isLive)
        m_sectionIndex.Add(HashOf(name), static_cast<CNameIndex::Ref>(m_sections.size()), SectionHasher());
    m_sections.push_back(std::move(section));
}

void CProfileDocument::AddLine(Section& section, std::uint32_t start, std::uint32_t length, bool isKey)
{
    const bool lastIsHeader = section.lines.size() == 1 && &section != &m_sections.front();
    if (!isKey && !section.lines.empty() && !section.lines.back().isKey && !lastIsHeader
        && section.lines.back().length + length <= kLongestLine) {
        section.lines.back().length += length;
        return;
    }
    if (length > kLongestLine)
        throw std::length_error("profile line longer than 1 GiB");
    section.lines.push_back(Line {start, length, 0, isKey});
    if (isKey)
        section.keysEnd = section.lines.size();
}

// Made once a section is read whole, at its final size.
void CProfileDocument::IndexKeys(Section& section)
{
    // The lines grew in steps while read, to as much as twice the room they need: a dictionary's
    // section, most of the document, keeps an eighth more, for the keys a run of edits adds.
    std::vector<Line>& lines = section.lines;
    if (lines.capacity() > lines.size() + lines.size() / 4) {
        std::vector<Line> fitted;
        fitted.reserve(lines.size() + lines.size() / 8);
        fitted.assign(lines.begin(), lines.end());
        lines.swap(fitted);
    }
    if (!section.isLive)
        return;
    std::vector<CNameIndex::Ref> keyLines;
    for (std::size_t at = 0; at < section.lines.size(); ++at) {
        if (section.lines[at].isKey)
            keyLines.push_back(static_cast<CNameIndex::Ref>(at));
    }
    section.repeatsKeys = !section.keys.Fill(keyLines, KeyHasher(section), [&](CNameIndex::Ref a, CNameIndex::Ref b) {
        return SameFolded(KeyOf(section.lines[a]), KeyOf(section.lines[b]));
    });
}

std::function<std::uint64_t(CNameIndex::Ref)> CProfileDocument::KeyHasher(const Section& section) const
{
    return [this, &section](CNameIndex::Ref at) { return HashOf(KeyOf(section.lines[at])); };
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

std::string_view CProfileDocument::SectionName(const Section& section) const
{
    return TextOf(section.lines.front()).substr(section.nameStart, section.nameLength);
}

std::function<std::uint64_t(CNameIndex::Ref)> CProfileDocument::SectionHasher() const
{
    return [this](CNameIndex::Ref index) { return HashOf(SectionName(m_sections[index])); };
}

const CProfileDocument::Section* CProfileDocument::FindSection(std::string_view name) const
{
    const CNameIndex::Ref found = m_sectionIndex.Find(HashOf(name), [&](CNameIndex::Ref index) {
        return SameFolded(SectionName(m_sections[index]), name);
    });
    return found == CNameIndex::NONE ? nullptr : &m_sections[found];
}

// The position of the key's first line in the section. Reads and edits along a group go line by
// line, so the line after the one found last is tried before the index: that spares the index's
// cache misses: DeleteWord at a million words, 200,000 edits, took 210 ms without it and 109 with it.
std::optional<std::size_t> CProfileDocument::FindKey(const Section& section, std::string_view key) const
{
    const std::size_t next = section.afterLastFound;
    if (!section.repeatsKeys && next < section.lines.size() && section.lines[next].isKey
        && SameFolded(KeyOf(section.lines[next]), key)) {
        section.afterLastFound = next + 1;
        return next;
    }
    const CNameIndex::Ref found = section.keys.Find(HashOf(key), [&](CNameIndex::Ref at) {
        return SameFolded(KeyOf(section.lines[at]), key);
    });
    if (found == CNameIndex::NONE)
        return std::nullopt;
    section.afterLastFound = std::size_t(found) + 1;
    return found;
}

std::optional<std::string_view> CProfileDocument::Find(std::string_view sectionName, std::string_view key) const
{
    const Section* section = FindSection(Trim(sectionName));
    const auto at = section ? FindKey(*section, Trim(key)) : std::nullopt;
    if (!at)
        return std::nullopt;
    return SplitKeyLine(BodyOf(section->lines[*at]), false)->value;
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
    return CString(std::string(AsRead(text, bufferSize)));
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

int CProfileDocument::KeyCount(std::string_view sectionName) const
{
    const Section* section = FindSection(Trim(sectionName));
    return section ? static_cast<int>(section->keys.Size()) : 0;
}

// Calls visit(key, value) for the first line of each key from the line at on, while it returns true.
template <typename Visit>
void CProfileDocument::VisitKeys(const Section& section, std::size_t from, const Visit& visit) const
{
    for (std::size_t at = from; at < section.lines.size(); ++at) {
        if (!section.lines[at].isKey)
            continue;
        const KeyValue keyValue = *SplitKeyLine(BodyOf(section.lines[at]), false);
        if ((!section.repeatsKeys || FindKey(section, keyValue.key) == at) && !visit(keyValue.key, keyValue.value))
            return;
    }
}

void CProfileDocument::ForEachKey(std::string_view sectionName,
                                  const std::function<void(std::string_view key, std::string_view value)>& visit) const
{
    if (const Section* section = FindSection(Trim(sectionName))) {
        VisitKeys(*section, 0, [&visit](std::string_view key, std::string_view value) {
            visit(key, value);
            return true;
        });
    }
}

void CProfileDocument::ForEachKeyFrom(std::string_view sectionName, std::string_view key,
                                      const std::function<bool(std::string_view key, std::string_view value)>& visit) const
{
    const Section* section = FindSection(Trim(sectionName));
    if (const auto at = section ? FindKey(*section, Trim(key)) : std::nullopt)
        VisitKeys(*section, *at, visit);
}

bool CProfileDocument::IsWritableSectionName(std::string_view name)
{
    name = Trim(name);
    return !name.empty() && !HoldsBreakOr(name, ']');
}

bool CProfileDocument::IsWritableKeyName(std::string_view name)
{
    name = Trim(name);
    return !name.empty() && name.front() != '[' && name.front() != ';'
        && !HoldsBreakOr(name, '=');
}

CProfileDocument::Edit CProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    const KeyValue edit {key, value};
    const EditCount done = SetEach(section, &edit, 1);
    return done.refused ? Edit::Refused : done.changed ? Edit::Changed : Edit::Unchanged;
}

CProfileDocument::EditCount CProfileDocument::SetEach(std::string_view sectionName, const KeyValue* edits,
                                                      std::size_t count)
{
    EditCount done;
    if (!IsWritableSectionName(sectionName)) {
        done.refused = count;
        return done;
    }
    sectionName = Trim(sectionName);
    const Section* found = FindSection(sectionName);
    Section* section = found ? &m_sections[static_cast<std::size_t>(found - m_sections.data())] : nullptr;
    for (const KeyValue* edit = edits; edit != edits + count; ++edit) {
        if (!IsWritableKeyName(edit->key)) {
            ++done.refused;
            continue;
        }
        // A section is made by its first key.
        if (!section)
            section = &AddSection(sectionName);
        done.changed += SetKey(*section, Trim(edit->key), FirstLine(edit->value)) == Edit::Changed;
    }
    return done;
}

// A new section goes at the end of the file.
CProfileDocument::Section& CProfileDocument::AddSection(std::string_view name)
{
    Section section;
    section.lines.push_back(AddText("[" + std::string(name) + "]" + std::string(m_newline), false));
    section.nameStart = 1;
    section.nameLength = static_cast<std::uint32_t>(name.size());
    section.keysEnd = 1;
    section.isLive = true;
    m_sectionIndex.Add(HashOf(name), static_cast<CNameIndex::Ref>(m_sections.size()), SectionHasher());
    m_sections.push_back(std::move(section));
    return m_sections.back();
}

CProfileDocument::Line CProfileDocument::AddText(std::string_view text, bool isKey)
{
    if (text.size() > kLongestLine || m_added.size() + text.size() >= kLargestDocument)
        throw std::length_error("profile document changed by more than 2 GiB");
    const Line line {static_cast<std::uint32_t>(m_added.size()), static_cast<std::uint32_t>(text.size()), 1, isKey};
    m_added += text;
    m_addedNul = m_addedNul || HasNul(text);
    return line;
}

CProfileDocument::Edit CProfileDocument::SetKey(Section& section, std::string_view key, std::string_view value)
{
    // The line is made whole before it is added, as the value may be the document's own text;
    // in a buffer kept for it, as a run of edits makes thousands.
    std::string& text = m_lineBuffer;
    if (const auto at = FindKey(section, key)) {
        Line& line = section.lines[*at];
        const std::string_view body = BodyOf(line);
        if (SplitKeyLine(body, false)->value == value)
            return Edit::Unchanged;
        // The key stays as the file spells it, with the blanks around its '=', and so does the line end.
        text.assign(body.substr(0, ValueStart(body)));
        AppendEncoded(text, value);
        text += TextOf(line).substr(body.size());
        line = AddText(text, true);
        return Edit::Changed;
    }
    text.assign(key);
    text += '=';
    AppendEncoded(text, value);
    text += m_newline;
    section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(section.keysEnd), AddText(text, true));
    section.keys.Add(HashOf(key), static_cast<CNameIndex::Ref>(section.keysEnd), KeyHasher(section));
    ++section.keysEnd;
    return Edit::Changed;
}

// The file's text: each line as it stands, and the line end that a line lacking one (the file's
// last, before anything was added after it) takes when another line follows.
std::string CProfileDocument::Text() const
{
    std::string text;
    text.reserve(m_bytes->size() + m_added.size() + m_newline.size());
    text = std::string_view(*m_bytes).substr(0, m_lead);
    bool lacksLineEnd = false;
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines) {
            if (lacksLineEnd)
                text += m_newline;
            text += TextOf(line);
            lacksLineEnd = !IsLineBreak(text.back());
        }
    }
    return text;
}

// As Text(), each line then found in the text where it went.
const std::string& CProfileDocument::TakeText()
{
    std::string text;
    text.reserve(m_bytes->size() + m_added.size() + m_newline.size());
    text = std::string_view(*m_bytes).substr(0, m_lead);
    Line* lacksLineEnd = nullptr;
    for (Section& section : m_sections) {
        for (Line& line : section.lines) {
            if (lacksLineEnd) {
                text += m_newline;
                lacksLineEnd->length += static_cast<std::uint32_t>(m_newline.size());
            }
            const std::string_view lineText = TextOf(line);
            line.start = static_cast<std::uint32_t>(text.size());
            line.added = 0;
            text += lineText;
            lacksLineEnd = IsLineBreak(lineText.back()) ? nullptr : &line;
        }
    }
    m_bytes = std::make_shared<const std::string>(std::move(text));
    m_added = std::string();
    // A line with a NUL byte is no key line when read: such a document is read afresh.
    if (std::exchange(m_addedNul, false))
        Parse();
    return *m_bytes;
}
