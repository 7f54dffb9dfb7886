#include "CProfileDocument.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

char Lower(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool SameFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Names are mostly spelt alike, which one comparison of the bytes tells.
    if (a == b)
        return true;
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

// Whether some byte of the eight is ch: the classic test for a zero byte, of the word with ch
// taken out of every byte.
std::uint64_t HoldsByte(std::uint64_t eight, char ch)
{
    const std::uint64_t spread = eight ^ (0x0101010101010101ull * static_cast<unsigned char>(ch));
    return (spread - 0x0101010101010101ull) & ~spread & 0x8080808080808080ull;
}

// Whether the text holds any of the three bytes, told eight bytes at a time: every key and value
// of a long run of edits is checked for its line breaks and its '='.
bool HoldsAnyOf(std::string_view text, char a, char b, char c)
{
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, text.data() + at, sizeof eight);
        if (HoldsByte(eight, a) | HoldsByte(eight, b) | HoldsByte(eight, c))
            return true;
    }
    for (; at < text.size(); ++at) {
        if (text[at] == a || text[at] == b || text[at] == c)
            return true;
    }
    return false;
}

bool HasLineBreak(std::string_view text)
{
    return HoldsAnyOf(text, '\n', '\r', '\n');
}

// Where the first line break is, or the text's size; one pass, unlike find_first_of, which
// searches the set once for every character.
std::size_t LineBreakIn(std::string_view text)
{
    if (!HasLineBreak(text))
        return text.size();
    std::size_t at = 0;
    while (at < text.size() && text[at] != '\n' && text[at] != '\r')
        ++at;
    return at;
}

bool HasNul(std::string_view text)
{
    return std::memchr(text.data(), '\0', text.size()) != nullptr;
}

// The name of a section header line ("[name]", text after the bracket ignored), or nothing.
std::optional<std::string_view> SectionNameOf(std::string_view body)
{
    const std::string_view text = Trim(body);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos || HasNul(body))
        return std::nullopt;
    return Trim(text.substr(1, close - 1));
}

// Where the key's value starts in a key line: after the '=' and the blanks that follow it.
// Where the key's value starts in a key line whose first '=' is at equals: after the '=' and
// the blanks that follow it.
std::size_t ValueStartAfter(std::string_view body, std::size_t equals)
{
    std::size_t start = equals + 1;
    while (start < body.size() && IsBlank(body[start]))
        ++start;
    return start;
}

bool NeedsQuotes(std::string_view value)
{
    return !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value));
}

std::size_t EncodedSize(std::string_view value)
{
    return value.size() + (NeedsQuotes(value) ? 2 : 0);
}

// Writes the value over out[0, EncodedSize(value)), quoted when quoted says (NeedsQuotes).
void WriteEncoded(char* out, std::string_view value, bool quoted)
{
    if (quoted)
        *out++ = '"';
    // An empty view may have no bytes at all behind it.
    if (!value.empty())
        std::memcpy(out, value.data(), value.size());
    if (quoted)
        out[value.size()] = '"';
}

// Finds line ends in one pass however the file ends its lines (LF, CRLF or CR alone): each of
// the two searches moves forward only, so a file of CR-only lines is not searched once per line.
class LineEndFinder {
public:
    explicit LineEndFinder(std::string_view text) : m_text(text), m_lf(Search('\n', 0)), m_cr(Search('\r', 0)) {}

    std::size_t Next(std::size_t from)
    {
        if (m_lf < from)
            m_lf = Search('\n', from);
        if (m_cr < from)
            m_cr = Search('\r', from);
        return std::min(m_lf, m_cr);
    }

private:
    std::size_t Search(char ch, std::size_t from) const
    {
        const void* found = std::memchr(m_text.data() + from, ch, m_text.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - m_text.data()) : m_text.size();
    }

    std::string_view m_text;
    std::size_t m_lf; // the next '\n' at or after the last search, or the text's size
    std::size_t m_cr;
};

// A line of text whose lines end at '\n' alone: its body and where its first '=' is (npos when
// none), found in one pass of sixteen bytes at a time where the processor has SSE2.
struct ScannedLine {
    std::string_view body;
    std::size_t equals = std::string_view::npos;
};

ScannedLine ScanLine(std::string_view text, std::size_t from)
{
    std::size_t at = from;
    std::size_t equals = std::string_view::npos;
#if defined(__SSE2__)
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i equalsSign = _mm_set1_epi8('=');
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, newline)));
        auto signs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, equalsSign)));
        if (ends != 0)
            signs &= (ends & (0u - ends)) - 1; // only those before the line's end
        if (equals == std::string_view::npos && signs != 0)
            equals = at + static_cast<std::size_t>(__builtin_ctz(signs)) - from;
        if (ends != 0) {
            const std::size_t end = at + static_cast<std::size_t>(__builtin_ctz(ends));
            return ScannedLine {text.substr(from, end - from), equals};
        }
    }
#endif
    for (; at < text.size() && text[at] != '\n'; ++at) {
        if (text[at] == '=' && equals == std::string_view::npos)
            equals = at - from;
    }
    return ScannedLine {text.substr(from, at - from), equals};
}

// The line of text from offset on and its first '=': in one pass where lines end at '\n' alone
// (lfOnly), else up to the first '\n' or '\r'.
ScannedLine LineFrom(std::string_view text, std::size_t offset, bool lfOnly)
{
    if (lfOnly)
        return ScanLine(text, offset);
    std::size_t end = offset;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r')
        ++end;
    const std::string_view body = text.substr(offset, end - offset);
    return ScannedLine {body, body.find('=')};
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::size_t kLargestDocument = std::size_t(1) << 31;
// The arena is compacted once this much of it is text no patch uses.
constexpr std::size_t kArenaSlack = std::size_t(64) << 10;
// What Reserve makes room for beyond the keys it is told of.
constexpr std::size_t kRoomAfterReserve = 4096;
// Arena offsets share a line's reference with two flag bits.
constexpr std::size_t kLargestArena = std::size_t(1) << 30;

// A key name already trimmed that a key line can hold, told in one pass.
bool IsWritableTrimmedKey(std::string_view name)
{
    return !name.empty() && name.front() != '[' && name.front() != ';' && !HoldsAnyOf(name, '=', '\n', '\r');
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
    if (m_bytes->size() >= kLargestDocument)
        throw std::length_error("profile document larger than 2 GiB");
    Parse();
}

void CProfileDocument::Parse()
{
    const std::string_view text(*m_bytes);
    std::size_t at = text.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
    m_endsWithLineEnd = at == text.size() || text.back() == '\n' || text.back() == '\r';
    m_hasCarriageReturn = std::memchr(text.data(), '\r', text.size()) != nullptr;
    m_hasNul = HasNul(text);
    LineEndFinder lineEnds(text);
    bool newlineTaken = false;
    constexpr std::uint32_t kNoSection = UINT32_MAX; // the lines before any section, or a repeated section
    std::uint32_t current = kNoSection;
    std::vector<Ref> keyLines;
    while (at < text.size()) {
        const std::size_t bodyEnd = lineEnds.Next(at);
        std::size_t endLength = 0;
        if (bodyEnd < text.size())
            endLength = text[bodyEnd] == '\r' && bodyEnd + 1 < text.size() && text[bodyEnd + 1] == '\n' ? 2 : 1;
        if (!newlineTaken && endLength > 0) {
            m_newline = endLength == 2 ? "\r\n" : (text[bodyEnd] == '\r' ? "\r" : "\n");
            newlineTaken = true;
        }
        const std::string_view body = text.substr(at, bodyEnd - at);
        const auto line = static_cast<Ref>(at);
        const auto lineEnd = static_cast<std::uint32_t>(bodyEnd + endLength);
        at = lineEnd;
        // Empty lines count for nothing; a file of millions of them is passed over byte by byte.
        while (at < text.size() && (text[at] == '\n' || text[at] == '\r'))
            ++at;

        const std::string_view trimmed = Trim(body);
        if (!trimmed.empty() && trimmed.front() == '[') {
            const auto name = SectionNameOf(body);
            if (!name)
                continue;
            if (current != kNoSection)
                CloseSection(current, keyLines);
            current = kNoSection;
            const std::uint64_t hash = HashOf(*name);
            if (SectionIndexOf(*name))
                continue;
            Section section;
            section.header = line;
            section.nameStart = static_cast<std::uint32_t>(name->data() - body.data());
            section.nameLength = static_cast<std::uint32_t>(name->size());
            section.insertAt = lineEnd;
            section.insertNeedsLineEnd = endLength == 0;
            current = static_cast<std::uint32_t>(m_sections.size());
            m_sections.push_back(std::move(section));
            m_sectionIndex.Add(hash, current);
            continue;
        }
        if (current == kNoSection || !KeyLineIn(body, m_hasNul))
            continue;
        keyLines.push_back(line);
        m_sections[current].insertAt = lineEnd;
        m_sections[current].insertNeedsLineEnd = endLength == 0;
    }
    if (current != kNoSection)
        CloseSection(current, keyLines);
}

// The key lines of a section are gathered first, so that its index is made at its final size.
void CProfileDocument::CloseSection(std::uint32_t index, std::vector<Ref>& keyLines)
{
    Section& section = m_sections[index];
    section.keys.Reset(keyLines.size());
    // Hashes are worked out this many lines ahead, and their slots fetched meanwhile.
    constexpr std::size_t kAhead = 16;
    std::uint64_t hashes[kAhead];
    const std::size_t count = keyLines.size();
    for (std::size_t i = 0; i < std::min(kAhead, count); ++i) {
        hashes[i] = KeyHashOf(keyLines[i]);
        section.keys.Prefetch(hashes[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Ref line = keyLines[i];
        const std::uint64_t hash = hashes[i % kAhead];
        if (i + kAhead < count) {
            hashes[i % kAhead] = KeyHashOf(keyLines[i + kAhead]);
            section.keys.Prefetch(hashes[i % kAhead]);
        }
        // Names are compared only when their hashes agree: for a repeated key, almost never else.
        const bool repeated = section.keys.Find(hash, [&](Ref other) {
            return SameFolded(KeyOf(other), KeyOf(line));
        }) != nullptr;
        if (repeated)
            section.hasRepeatedKeys = true;
        else
            section.keys.Add(hash, line);
    }
    keyLines.clear();
}

std::string_view CProfileDocument::ArenaText(const Patch& patch) const
{
    return std::string_view(m_arena).substr(patch.textStart, patch.textLength);
}

// The line of the bytes from offset on, without its line end.
std::string_view CProfileDocument::LineAt(std::size_t offset) const
{
    const std::string_view text(*m_bytes);
    if (!m_hasCarriageReturn) {
        const void* end = std::memchr(text.data() + offset, '\n', text.size() - offset);
        const std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - text.data()) - offset
                                       : text.size() - offset;
        return text.substr(offset, length);
    }
    std::size_t end = offset;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r')
        ++end;
    return text.substr(offset, end - offset);
}

// An added key line's body: it always has its line end after it in the arena, and neither a key
// nor a value holds a line break.
std::string_view CProfileDocument::AddedLineAt(std::uint32_t offset) const
{
    const char* start = m_arena.data() + offset;
    const auto* end = static_cast<const char*>(std::memchr(start, m_newline.front(), m_arena.size() - offset));
    return std::string_view(start, static_cast<std::size_t>(end - start));
}

std::string_view CProfileDocument::BodyOf(Ref line) const
{
    if (IsAdded(line))
        return AddedLineAt(OffsetOf(line));
    if (line & PATCH)
        return ArenaText(m_patches[line & ~PATCH]);
    return LineAt(line);
}

CProfileDocument::KeyLine CProfileDocument::KeyLineOf(Ref line) const
{
    // A changed line is a key line by its making, whatever its value holds.
    return *KeyLineIn(BodyOf(line), !(line & PATCH) && m_hasNul);
}

// The key and decoded value of a line's body, or nothing when the line is no key line.
std::optional<CProfileDocument::KeyLine> CProfileDocument::KeyLineIn(std::string_view body, bool mayHoldNul)
{
    return KeyLineSplitAt(body, body.find('='), mayHoldNul);
}

// As KeyLineIn, the body's first '=' (or npos) already found.
std::optional<CProfileDocument::KeyLine> CProfileDocument::KeyLineSplitAt(std::string_view body, std::size_t equals,
                                                                          bool mayHoldNul)
{
    // Offsets rather than substrings: every line of a walk comes through here.
    const char* const text = body.data();
    const std::size_t size = body.size();
    std::size_t start = 0;
    while (start < size && IsBlank(text[start]))
        ++start;
    if (start == size || text[start] == ';' || text[start] == '[' || equals == std::string_view::npos)
        return std::nullopt;
    std::size_t keyEnd = equals;
    while (keyEnd > start && IsBlank(text[keyEnd - 1]))
        --keyEnd;
    if (keyEnd == start || (mayHoldNul && HasNul(body)))
        return std::nullopt;
    std::size_t valueStart = equals + 1;
    std::size_t valueEnd = size;
    while (valueStart < valueEnd && IsBlank(text[valueStart]))
        ++valueStart;
    while (valueEnd > valueStart && IsBlank(text[valueEnd - 1]))
        --valueEnd;
    if (valueEnd - valueStart >= 2 && IsQuote(text[valueStart]) && text[valueEnd - 1] == text[valueStart]) {
        ++valueStart;
        --valueEnd;
    }
    return KeyLine {std::string_view(text + start, keyEnd - start), std::string_view(text + valueStart, valueEnd - valueStart)};
}

// The key alone, without looking for the line's end: a key line always has its '='.
std::string_view CProfileDocument::KeyOf(Ref line) const
{
    if (line & PATCH)
        return KeyLineOf(line).key;
    const char* start = m_bytes->data() + line;
    const auto* equals = static_cast<const char*>(std::memchr(start, '=', m_bytes->size() - line));
    return Trim(std::string_view(start, static_cast<std::size_t>(equals - start)));
}

std::uint64_t CProfileDocument::KeyHashOf(Ref line) const
{
    return HashOf(KeyOf(line));
}

std::string_view CProfileDocument::SectionName(std::uint32_t index) const
{
    const Section& section = m_sections[index];
    const std::string_view header = section.header & PATCH ? ArenaText(m_patches[section.header & ~PATCH])
                                                           : std::string_view(*m_bytes).substr(section.header);
    return header.substr(section.nameStart, section.nameLength);
}

std::optional<std::uint32_t> CProfileDocument::SectionIndexOf(std::string_view name) const
{
    // Reads mostly ask for the section asked for last.
    if (m_lastFoundSection < m_sections.size() && SameFolded(SectionName(m_lastFoundSection), name))
        return m_lastFoundSection;
    const Ref found = m_sectionIndex.Find(HashOf(name), [&](Ref index) { return SameFolded(SectionName(index), name); });
    if (found == CNameIndex::NONE)
        return std::nullopt;
    return found;
}

CProfileDocument::Ref* CProfileDocument::FindKey(Section& section, std::string_view key, std::uint64_t hash)
{
    return section.keys.Find(hash, [&](Ref line) { return IsKeyOf(line, key); });
}

CProfileDocument::Ref CProfileDocument::FindKey(const Section& section, std::string_view key,
                                                std::uint64_t hash) const
{
    return section.keys.Find(hash, [&](Ref line) { return IsKeyOf(line, key); });
}

// Whether the line's key is key (trimmed): most lines spell it right at their start, followed by
// the '=', which spares the search for the '=' of KeyOf.
bool CProfileDocument::IsKeyOf(Ref line, std::string_view key) const
{
    if (!(line & PATCH) && m_bytes->size() - line > key.size()) {
        const char* start = m_bytes->data() + line;
        if (start[key.size()] == '=' && SameFolded(std::string_view(start, key.size()), key))
            return true;
    }
    return SameFolded(KeyOf(line), key);
}

// The line after the one found last, when it holds the key and is sure to be the key's first:
// its section repeats no key, and no line from it on has changed (edits along a group go forward).
std::optional<CProfileDocument::KeyLine> CProfileDocument::FollowingKeyLine(std::uint32_t index,
                                                                            std::string_view key) const
{
    const Section& section = m_sections[index];
    if (key.empty() || index != m_lastFoundSection || section.hasRepeatedKeys)
        return std::nullopt;
    const std::string_view text(*m_bytes);
    std::size_t at = m_afterLastFound;
    while (at < text.size() && (text[at] == '\n' || text[at] == '\r'))
        ++at;
    if (section.changedLines > 0 && at <= section.lastChangedLine)
        return std::nullopt;
    const ScannedLine line = LineFrom(text, at, !m_hasCarriageReturn);
    const auto keyLine = KeyLineSplitAt(line.body, line.equals, m_hasNul);
    if (!keyLine || !SameFolded(keyLine->key, key))
        return std::nullopt;
    m_afterLastFound = at + line.body.size();
    return keyLine;
}

std::optional<std::string_view> CProfileDocument::Find(std::string_view section, std::string_view key) const
{
    const auto index = SectionIndexOf(Trim(section));
    if (!index)
        return std::nullopt;
    key = Trim(key);
    if (const auto following = FollowingKeyLine(*index, key))
        return following->value;
    const Ref line = FindKey(m_sections[*index], key, HashOf(key));
    if (line == CNameIndex::NONE)
        return std::nullopt;
    const std::string_view body = BodyOf(line);
    if (!(line & PATCH)) {
        m_lastFoundSection = *index;
        m_afterLastFound = line + body.size();
    }
    return KeyLineOf(line).value;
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
    const auto index = SectionIndexOf(Trim(section));
    return index ? static_cast<int>(m_sections[*index].keys.Size()) : 0;
}

void CProfileDocument::ForEachKey(std::string_view section,
                                  const std::function<void(std::string_view key, std::string_view value)>& visit) const
{
    ForEachKeyRun(section, [&visit](const KeyValue* run, std::size_t count) {
        for (std::size_t at = 0; at < count; ++at)
            visit(run[at].key, run[at].value);
    });
}

void CProfileDocument::ForEachKeyRun(std::string_view section,
                                     const std::function<void(const KeyValue* run, std::size_t count)>& visit) const
{
    const auto index = SectionIndexOf(Trim(section));
    if (!index)
        return;
    const Ref header = m_sections[*index].header;
    const std::size_t from = header & PATCH ? m_bytes->size() : header + LineAt(header).size();
    WalkKeys(*index, from, [&visit](const KeyValue* run, std::size_t count) {
        visit(run, count);
        return true;
    });
}

void CProfileDocument::ForEachKeyRunFrom(std::string_view section, std::string_view key,
                                         const std::function<bool(const KeyValue* run, std::size_t count)>& visit) const
{
    const auto index = SectionIndexOf(Trim(section));
    if (!index)
        return;
    key = Trim(key);
    Ref line = FindKey(m_sections[*index], key, HashOf(key));
    if (line != CNameIndex::NONE && (line & PATCH))
        line = IsAdded(line) || m_patches[line & ~PATCH].isNewLine ? CNameIndex::NONE : m_patches[line & ~PATCH].at;
    if (line != CNameIndex::NONE)
        WalkKeys(*index, line, visit);
}

// Flattened: the line's scan and split are inlined into the walk, whose cost is per line.
[[gnu::flatten]] void CProfileDocument::WalkKeys(std::uint32_t index, std::size_t from,
                                                 const std::function<bool(const KeyValue* run, std::size_t count)>& visit) const
{
    constexpr std::size_t kRunLength = 256;
    KeyValue run[kRunLength];
    std::size_t filled = 0;
    bool going = true;
    const auto give = [&](std::string_view key, std::string_view value) {
        run[filled++] = KeyValue {key, value};
        if (filled == kRunLength) {
            going = visit(run, filled);
            filled = 0;
        }
    };
    const Section& found = m_sections[index];
    // Every key line of a section that repeats no key and has no changed line is its key's first;
    // otherwise each is asked of the index, which may give a changed line in its place.
    const bool check = found.hasRepeatedKeys || found.changedLines > 0;
    const std::string_view text(*m_bytes);
    std::size_t at = from;
    while (going && at < text.size()) {
        while (at < text.size() && (text[at] == '\n' || text[at] == '\r'))
            ++at;
        const auto line = static_cast<Ref>(at);
        const ScannedLine scanned = LineFrom(text, at, !m_hasCarriageReturn);
        const std::string_view body = scanned.body;
        at += body.size();
        const auto keyLine = KeyLineSplitAt(body, scanned.equals, m_hasNul);
        if (!keyLine) {
            if (SectionNameOf(body))
                break;
            continue;
        }
        if (!check) {
            give(keyLine->key, keyLine->value);
            continue;
        }
        const Ref first = FindKey(found, keyLine->key, HashOf(keyLine->key));
        if (first == line)
            give(keyLine->key, keyLine->value);
        else if ((first & PATCH) && !IsAdded(first) && m_patches[first & ~PATCH].at == line)
            give(keyLine->key, KeyLineOf(first).value);
    }
    // Keys added since the document was read follow, in the order they came.
    const std::vector<std::uint32_t> order = going ? PatchesInFileOrder() : std::vector<std::uint32_t>();
    for (std::size_t next = 0; going && next < order.size(); ++next) {
        const Patch& block = m_patches[order[next]];
        if (block.section != index || !block.addedKeys)
            continue;
        for (std::uint32_t line = block.textStart; going && line < block.textStart + block.textLength;) {
            const std::string_view body = AddedLineAt(line);
            const KeyLine keyLine = *KeyLineIn(body, false);
            give(keyLine.key, keyLine.value);
            line += static_cast<std::uint32_t>(body.size() + m_newline.size());
        }
    }
    if (going && filled > 0)
        visit(run, filled);
}

bool CProfileDocument::IsWritableSectionName(std::string_view name)
{
    name = Trim(name);
    return !name.empty() && name.find(']') == std::string_view::npos && !HasLineBreak(name);
}

bool CProfileDocument::IsWritableKeyName(std::string_view name)
{
    return IsWritableTrimmedKey(Trim(name));
}

// Appends a line's text to the arena, the pieces of its prefix as they stand and then the value,
// its line end after it when asked, and gives where it starts and how long it is without the
// line end. The arena grows once for all of them: a run of new keys costs a copy a key.
std::pair<std::uint32_t, std::uint32_t> CProfileDocument::AppendText(std::initializer_list<std::string_view> prefix,
                                                                     std::string_view value, bool encode, bool lineEnd)
{
    const std::size_t start = m_arena.size();
    const bool quoted = encode && NeedsQuotes(value);
    std::size_t length = value.size() + (quoted ? 2 : 0);
    for (const std::string_view piece : prefix)
        length += piece.size();
    const std::size_t end = start + length + (lineEnd ? m_newline.size() : 0);
    if (end >= kLargestArena)
        throw std::length_error("profile document changed by more than 1 GiB");
    const auto write = [&](char* out) {
        for (const std::string_view piece : prefix) {
            if (!piece.empty())
                std::memcpy(out, piece.data(), piece.size());
            out += piece.size();
        }
        WriteEncoded(out, value, quoted);
        out += value.size() + (quoted ? 2 : 0);
        if (lineEnd)
            std::memcpy(out, m_newline.data(), m_newline.size());
    };
    if (end <= m_arena.capacity()) {
        m_arena.resize(end);
        write(m_arena.data() + start);
    } else {
        // The text may be the arena's own (a line's kept key, a value read from the document):
        // it is written into the grown arena before the old one goes.
        std::string grown;
        grown.reserve(std::max(end, m_arena.capacity() * 2));
        grown.append(m_arena).resize(end);
        write(grown.data() + start);
        m_arena.swap(grown);
    }
    return {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length)};
}

CProfileDocument::Ref CProfileDocument::AddPatch(Patch patch, std::string_view prefix, std::string_view value,
                                                 bool encode)
{
    std::tie(patch.textStart, patch.textLength) = AppendText({prefix}, value, encode, false);
    patch.made = static_cast<std::uint32_t>(m_patches.size());
    m_patches.push_back(patch);
    return PATCH | static_cast<Ref>(m_patches.size() - 1);
}

void CProfileDocument::PushBlock(const Patch& block)
{
    m_blocks[block.textStart] = static_cast<std::uint32_t>(m_patches.size());
    m_patches.push_back(block);
}

// A new key line goes on the end of the block of its section's last run of new keys when nothing
// came between: a run of thousands is one patch, written out with one copy.
bool CProfileDocument::CanExtend(const Patch& block, std::uint32_t section) const
{
    return block.addedKeys && block.section == section && block.made + 1 == m_patches.size()
        && block.textStart + block.textLength + m_newline.size() == m_arena.size();
}

CProfileDocument::Ref CProfileDocument::AddKeyLine(std::uint32_t index, std::string_view key, std::string_view value)
{
    Section& section = m_sections[index];
    const bool extend = !m_patches.empty() && CanExtend(m_patches.back(), index);
    const auto [start, length] = AppendText({key, "="}, value, true, true);
    if (extend) {
        Patch& block = m_patches.back();
        block.textLength = start + length - block.textStart;
    } else {
        Patch block;
        block.textStart = start;
        block.textLength = length;
        block.at = section.insertAt;
        block.section = index;
        block.made = static_cast<std::uint32_t>(m_patches.size());
        block.isNewLine = true;
        block.addedKeys = true;
        block.lineEndBefore = section.insertNeedsLineEnd;
        PushBlock(block);
    }
    section.insertNeedsLineEnd = false;
    if (section.insertAt == m_bytes->size())
        m_endsWithLineEnd = true;
    return PATCH | ADDED | start;
}

std::uint32_t CProfileDocument::BlockHolding(std::uint32_t offset) const
{
    return std::prev(m_blocks.upper_bound(offset))->second;
}

// A changed added line: one of the same length is written over; otherwise its block is cut
// around it and the line, written anew at the arena's end, stands as a block of its own between
// the parts, which keep the block's place in the file.
CProfileDocument::Ref CProfileDocument::RewriteAddedLine(Ref line, std::size_t keep, std::string_view value)
{
    const std::uint32_t offset = OffsetOf(line);
    const std::string_view body = AddedLineAt(offset);
    if (keep + EncodedSize(value) == body.size()) {
        WriteEncoded(&m_arena[offset + keep], value, NeedsQuotes(value));
        return line;
    }
    const std::uint32_t holder = BlockHolding(offset);
    const Patch block = m_patches[holder];
    const auto newline = static_cast<std::uint32_t>(m_newline.size());
    const std::uint32_t blockEnd = block.textStart + block.textLength;
    const auto lineEnd = static_cast<std::uint32_t>(offset + body.size());
    m_arenaGarbage += body.size() + newline;
    Patch changed = block;
    std::tie(changed.textStart, changed.textLength) = AppendText({body.substr(0, keep)}, value, true, true);
    changed.partFrom = block.partFrom + (offset - block.textStart);
    changed.lineEndBefore = block.lineEndBefore && offset == block.textStart;
    if (offset == block.textStart) {
        m_blocks.erase(block.textStart);
        m_patches[holder] = changed;
        m_blocks[changed.textStart] = holder;
    } else {
        m_patches[holder].textLength = offset - newline - block.textStart;
        PushBlock(changed);
    }
    if (lineEnd < blockEnd) {
        Patch after = block;
        after.textStart = lineEnd + newline;
        after.textLength = blockEnd - after.textStart;
        after.partFrom = block.partFrom + (after.textStart - block.textStart);
        after.lineEndBefore = false;
        PushBlock(after);
    }
    return PATCH | ADDED | changed.textStart;
}

// Keeps the first keep bytes of the patch's text (the key and its '=') and puts value after them:
// in place when it fits, so that moving many words of one length along a group adds nothing.
void CProfileDocument::Rewrite(Patch& patch, std::size_t keep, std::string_view value)
{
    const std::size_t length = keep + EncodedSize(value);
    if (length <= patch.textLength) {
        WriteEncoded(&m_arena[patch.textStart + keep], value, NeedsQuotes(value));
        m_arenaGarbage += patch.textLength - length;
        patch.textLength = static_cast<std::uint32_t>(length);
        return;
    }
    m_arenaGarbage += patch.textLength;
    std::tie(patch.textStart, patch.textLength) = AppendText({ArenaText(patch).substr(0, keep)}, value, true, false);
    CompactArenaIfWasteful();
}

void CProfileDocument::CompactArenaIfWasteful()
{
    if (m_arenaGarbage > kArenaSlack && m_arenaGarbage * 2 > m_arena.size())
        CompactArena();
}

template <typename Moved>
void CProfileDocument::MoveRefs(const Moved& moved)
{
    for (Section& section : m_sections) {
        section.header = moved(section.header);
        section.keys.Move(moved);
    }
}

void CProfileDocument::CompactArena()
{
    std::string arena;
    arena.reserve(m_arena.size() - m_arenaGarbage);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> moves; // a block's old start and its new one
    m_blocks.clear();
    for (std::uint32_t index = 0; index < m_patches.size(); ++index) {
        Patch& patch = m_patches[index];
        const auto start = static_cast<std::uint32_t>(arena.size());
        arena += ArenaText(patch);
        if (patch.addedKeys) {
            arena += m_newline;
            moves.emplace_back(patch.textStart, start);
            m_blocks[start] = index;
        }
        patch.textStart = start;
    }
    std::sort(moves.begin(), moves.end());
    MoveRefs([&moves](Ref line) {
        if (!IsAdded(line))
            return line;
        const std::uint32_t offset = OffsetOf(line);
        const auto move = std::prev(std::upper_bound(moves.begin(), moves.end(), std::make_pair(offset, UINT32_MAX)));
        return PATCH | ADDED | (offset - move->first + move->second);
    });
    m_arena = std::move(arena);
    m_arenaGarbage = 0;
}

CProfileDocument::Edit CProfileDocument::Set(std::string_view sectionName, std::string_view keyName,
                                             std::string_view value)
{
    if (!IsWritableSectionName(sectionName) || !IsWritableKeyName(keyName))
        return Edit::Refused;
    sectionName = Trim(sectionName);
    keyName = Trim(keyName);
    const auto index = SectionIndexOf(sectionName);
    return SetKey(index ? *index : AddSection(sectionName), keyName, HashOf(keyName), value);
}

// Flattened, as the walk is: what a run costs beyond its text is mostly calls made once an edit.
[[gnu::flatten]] CProfileDocument::EditCount CProfileDocument::SetEach(std::string_view sectionName,
                                                                       const KeyValue* edits, std::size_t count)
{
    EditCount done;
    const auto tally = [&done](Edit edit) {
        done.changed += edit == Edit::Changed;
        done.refused += edit == Edit::Refused;
    };
    if (!IsWritableSectionName(sectionName)) {
        done.refused = count;
        return done;
    }
    sectionName = Trim(sectionName);
    MakeRoomFor(edits, count);
    std::optional<std::uint32_t> index = SectionIndexOf(sectionName);
    // Hashes are worked out this many edits ahead, and their places in the index fetched meanwhile.
    constexpr std::size_t kAhead = 16;
    std::uint64_t hashes[kAhead];
    std::string_view keysAhead[kAhead];
    const auto hashAhead = [&](std::size_t at) {
        if (at >= count)
            return;
        keysAhead[at % kAhead] = Trim(edits[at].key);
        hashes[at % kAhead] = HashOf(keysAhead[at % kAhead]);
        if (index)
            m_sections[*index].keys.Prefetch(hashes[at % kAhead]);
    };
    for (std::size_t at = 0; at < std::min(kAhead, count); ++at)
        hashAhead(at);
    for (std::size_t at = 0; at < count; ++at) {
        const std::uint64_t hash = hashes[at % kAhead];
        const std::string_view key = keysAhead[at % kAhead];
        hashAhead(at + kAhead);
        if (!IsWritableTrimmedKey(key)) {
            tally(Edit::Refused);
            continue;
        }
        if (!index)
            index = AddSection(sectionName);
        // An index that must grow during a run grows once, to room for every key still to come.
        CNameIndex& keys = m_sections[*index].keys;
        if (keys.IsFull())
            keys.Reserve(keys.Size() + (count - at));
        tally(SetKey(*index, key, hash, edits[at].value));
    }
    return done;
}

// Room for the patches and their text, grown by at least half so that many short runs do not
// copy everything each time.
void CProfileDocument::MakeRoomFor(const KeyValue* edits, std::size_t count)
{
    std::size_t text = 0;
    for (std::size_t at = 0; at < count; ++at)
        text += edits[at].key.size() + 1 + EncodedSize(edits[at].value) + m_newline.size();
    // One more for the header of a section the run makes.
    if (m_patches.size() + count + 1 > m_patches.capacity())
        m_patches.reserve(std::max(m_patches.size() + count + 1, m_patches.capacity() * 3 / 2));
    if (m_arena.size() + text > m_arena.capacity())
        m_arena.reserve(std::max(m_arena.size() + text, m_arena.capacity() * 3 / 2));
}

void CProfileDocument::Reserve(std::string_view sectionName, std::size_t keys, std::size_t text)
{
    sectionName = Trim(sectionName);
    // Beyond the keys, the room takes the section's header and the few edits that commonly follow
    // a long run (a count or two), so that they do not copy the whole arena to grow it.
    const std::size_t bytes = text + keys * (1 + m_newline.size()) + kRoomAfterReserve;
    if (m_arena.size() + bytes > m_arena.capacity())
        m_arena.reserve(m_arena.size() + bytes);
    if (const auto index = SectionIndexOf(sectionName)) {
        m_sections[*index].keys.Reserve(m_sections[*index].keys.Size() + keys);
        return;
    }
    m_reservedSection = std::string(sectionName);
    m_reservedKeys = keys;
}

// A new section at the end of the file, without keys yet.
std::uint32_t CProfileDocument::AddSection(std::string_view name)
{
    const auto size = static_cast<std::uint32_t>(m_bytes->size());
    const auto index = static_cast<std::uint32_t>(m_sections.size());
    Patch header;
    header.at = size;
    header.section = index;
    header.isNewLine = true;
    header.lineEndBefore = !m_endsWithLineEnd;
    Section section;
    section.header = AddPatch(header, "[", std::string(name) + "]", false);
    section.nameStart = 1;
    section.nameLength = static_cast<std::uint32_t>(name.size());
    section.insertAt = size;
    if (m_reservedKeys > 0 && SameFolded(name, m_reservedSection)) {
        section.keys.Reserve(m_reservedKeys);
        m_reservedKeys = 0;
    }
    m_sections.push_back(std::move(section));
    m_sectionIndex.Add(HashOf(name), index);
    m_endsWithLineEnd = true;
    return index;
}

CProfileDocument::Edit CProfileDocument::SetKey(std::uint32_t index, std::string_view keyName, std::uint64_t keyHash,
                                                std::string_view value)
{
    value = value.substr(0, LineBreakIn(value));
    Section& section = m_sections[index];
    if (Ref* line = FindKey(section, keyName, keyHash)) {
        const std::string_view patched = *line & PATCH ? BodyOf(*line) : std::string_view();
        const ScannedLine scanned = *line & PATCH ? ScannedLine {patched, patched.find('=')}
                                                  : LineFrom(*m_bytes, *line, !m_hasCarriageReturn);
        const std::string_view body = scanned.body;
        // A changed line is a key line by its making, whatever its value holds.
        if (KeyLineSplitAt(body, scanned.equals, !(*line & PATCH) && m_hasNul)->value == value)
            return Edit::Unchanged;
        // Keep the key as the file spells it, with the blanks around its '='.
        const std::size_t keep = ValueStartAfter(body, scanned.equals);
        if (IsAdded(*line)) {
            // The index is told of the line's new place before the arena may be compacted.
            *line = RewriteAddedLine(*line, keep, value);
            CompactArenaIfWasteful();
        } else if (*line & PATCH) {
            Rewrite(m_patches[*line & ~PATCH], keep, value);
        } else {
            Patch patch;
            patch.at = *line;
            patch.replaced = static_cast<std::uint32_t>(body.size());
            patch.section = index;
            section.lastChangedLine = std::max(section.lastChangedLine, *line);
            *line = AddPatch(patch, body.substr(0, keep), value, true);
            ++section.changedLines;
        }
        return Edit::Changed;
    }

    section.keys.Add(keyHash, AddKeyLine(index, keyName, value));
    return Edit::Changed;
}

bool CProfileDocument::Before(const Patch& a, const Patch& b)
{
    if (a.at != b.at)
        return a.at < b.at;
    if (a.section != b.section)
        return a.section < b.section;
    if (a.made != b.made)
        return a.made < b.made;
    return a.partFrom < b.partFrom;
}

std::vector<std::uint32_t> CProfileDocument::PatchesInFileOrder() const
{
    std::vector<std::uint32_t> order(m_patches.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto before = [this](std::uint32_t a, std::uint32_t b) { return Before(m_patches[a], m_patches[b]); };
    // Edits along a group come in file order; sorting is then only a check.
    if (!std::is_sorted(order.begin(), order.end(), before))
        std::sort(order.begin(), order.end(), before);
    return order;
}

// Calls piece with the file's text as it now reads, piece by piece in order.
template <typename Piece>
void CProfileDocument::ForEachPiece(const Piece& piece) const
{
    const std::string_view bytes(*m_bytes);
    std::size_t copied = 0;
    for (const std::uint32_t index : PatchesInFileOrder()) {
        const Patch& patch = m_patches[index];
        piece(bytes.substr(copied, patch.at - copied));
        if (patch.lineEndBefore)
            piece(m_newline);
        piece(ArenaText(patch));
        if (patch.isNewLine)
            piece(m_newline);
        copied = patch.at + patch.replaced;
    }
    piece(bytes.substr(copied));
}

std::string CProfileDocument::Text() const
{
    std::size_t size = m_bytes->size();
    for (const Patch& patch : m_patches) {
        size += patch.textLength;
        size -= patch.replaced;
        size += (patch.isNewLine + patch.lineEndBefore) * m_newline.size();
    }
    std::string text;
    text.reserve(size);
    ForEachPiece([&text](std::string_view piece) { text += piece; });
    return text;
}

bool CProfileDocument::WriteOut(const std::function<bool(std::string_view chunk)>& write) const
{
    // Small pieces are gathered, so that many edits make few writes; a long one goes as it stands.
    constexpr std::size_t kChunk = std::size_t(64) << 10;
    std::string chunk;
    chunk.reserve(kChunk);
    bool written = true;
    ForEachPiece([&](std::string_view piece) {
        if (written && chunk.size() + piece.size() > kChunk && !chunk.empty()) {
            written = write(chunk);
            chunk.clear();
        }
        if (written && piece.size() >= kChunk)
            written = write(piece);
        else if (written)
            chunk += piece;
    });
    return written && (chunk.empty() || write(chunk));
}

void CProfileDocument::ParseAfresh(std::string text)
{
    m_bytes.reset();
    m_sections.clear();
    m_sectionIndex = CNameIndex();
    m_patches.clear();
    m_arena.clear();
    m_blocks.clear();
    m_arenaGarbage = 0;
    m_reservedKeys = 0;
    m_lastFoundSection = UINT32_MAX;
    m_newline = "\n";
    m_bytes = std::make_shared<const std::string>(std::move(text));
    Parse();
}

// Rebasing keeps the sections, the lines' order and the index as they are and moves offsets only;
// lines added after a line without a line end, or holding a NUL byte, would read differently
// when parsed, and are left to a parse.
bool CProfileDocument::CanRebaseOnto(std::string_view text) const
{
    for (const Patch& patch : m_patches) {
        if (patch.lineEndBefore)
            return false;
    }
    return text.size() < kLargestDocument && !HasNul(m_arena);
}

void CProfileDocument::Rebase(std::string text)
{
    if (!CanRebaseOnto(text)) {
        ParseAfresh(std::move(text));
        return;
    }
    const std::vector<std::uint32_t> order = PatchesInFileOrder();
    // A line of the bytes at offset o moves by what every patch before it adds: those at offsets
    // below o, and new lines inserted at o itself (they come before it).
    std::vector<std::uint64_t> place(order.size());  // 2 * offset, + 1 for a changed line
    std::vector<std::int64_t> shift(order.size() + 1); // what the patches before each add
    std::vector<std::uint32_t> newStart(m_patches.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Patch& patch = m_patches[order[i]];
        place[i] = 2 * static_cast<std::uint64_t>(patch.at) + (patch.isNewLine ? 0 : 1);
        newStart[order[i]] = static_cast<std::uint32_t>(patch.at + shift[i]);
        shift[i + 1] = shift[i] + static_cast<std::int64_t>(patch.textLength)
            + static_cast<std::int64_t>(patch.isNewLine ? m_newline.size() : 0) - static_cast<std::int64_t>(patch.replaced);
    }
    if (!std::is_sorted(place.begin(), place.end())) {
        ParseAfresh(std::move(text));
        return;
    }
    // The offsets fall into buckets of about one patch each, so that a line's search covers the
    // few patches of its bucket and not all of them.
    const std::size_t size = m_bytes->size();
    unsigned bucketBits = 0;
    while ((size >> bucketBits) > order.size())
        ++bucketBits;
    std::vector<std::uint32_t> firstInBucket((size >> bucketBits) + 2); // patches before the bucket
    for (std::size_t bucket = 0, before = 0; bucket < firstInBucket.size(); ++bucket) {
        const std::uint64_t start = 2 * (static_cast<std::uint64_t>(bucket) << bucketBits) + 1;
        while (before < place.size() && place[before] < start)
            ++before;
        firstInBucket[bucket] = static_cast<std::uint32_t>(before);
    }
    // Added lines mostly lie in one long block: the block found last is tried first.
    std::uint32_t lastBlock = m_blocks.empty() ? 0 : m_blocks.begin()->second;
    const auto moved = [&](Ref line) -> Ref {
        if (IsAdded(line)) {
            const std::uint32_t offset = OffsetOf(line);
            const Patch& last = m_patches[lastBlock];
            if (offset < last.textStart || offset > last.textStart + last.textLength)
                lastBlock = BlockHolding(offset);
            return newStart[lastBlock] + (offset - m_patches[lastBlock].textStart);
        }
        if (line & PATCH)
            return newStart[line & ~PATCH];
        const std::uint64_t key = 2 * static_cast<std::uint64_t>(line) + 1;
        // Edits mostly change one stretch of the file: the lines before and after it move by
        // nothing and by everything the patches add.
        if (place.empty() || key <= place.front())
            return line;
        if (key > place.back())
            return static_cast<Ref>(line + shift.back());
        const std::size_t bucket = line >> bucketBits;
        const auto from = place.begin() + firstInBucket[bucket];
        const auto to = place.begin() + firstInBucket[bucket + 1];
        const std::size_t before = static_cast<std::size_t>(std::lower_bound(from, to, key) - place.begin());
        return static_cast<Ref>(line + shift[before]);
    };
    // An insertion point stays before the new lines of later sections at its offset (a section
    // added at the end of the file starts there), unlike a line of the bytes, which follows them.
    const auto movedInsertionPoint = [&](std::uint32_t index, std::uint32_t offset) {
        const auto after = std::partition_point(order.begin(), order.end(), [&](std::uint32_t patch) {
            return m_patches[patch].at < offset || (m_patches[patch].at == offset && m_patches[patch].section < index);
        });
        return static_cast<std::uint32_t>(offset + shift[static_cast<std::size_t>(after - order.begin())]);
    };
    // A section with new lines takes its next new key after the last of them.
    std::vector<std::uint32_t> lastAdded(m_sections.size(), UINT32_MAX);
    for (const std::uint32_t patch : order) {
        if (m_patches[patch].isNewLine)
            lastAdded[m_patches[patch].section] = patch;
    }
    for (std::uint32_t index = 0; index < m_sections.size(); ++index) {
        Section& section = m_sections[index];
        const std::uint32_t added = lastAdded[index];
        section.insertAt = added == UINT32_MAX
            ? movedInsertionPoint(index, section.insertAt)
            : static_cast<std::uint32_t>(newStart[added] + m_patches[added].textLength + m_newline.size());
        section.changedLines = 0;
        section.lastChangedLine = 0;
    }
    MoveRefs(moved);
    bool addedLineEnds = false;
    for (const Patch& patch : m_patches)
        addedLineEnds = addedLineEnds || patch.isNewLine || patch.lineEndBefore;
    m_patches.clear();
    m_arena.clear();
    m_blocks.clear();
    m_arenaGarbage = 0;
    m_lastFoundSection = UINT32_MAX;
    m_bytes.reset();
    m_bytes = std::make_shared<const std::string>(std::move(text));
    const std::string_view bytes(*m_bytes);
    m_endsWithLineEnd = bytes.size() == (bytes.substr(0, kBom.size()) == kBom ? kBom.size() : 0)
        || bytes.back() == '\n' || bytes.back() == '\r';
    // The patches' text holds neither line breaks nor NUL bytes, so the new text has a CR or a NUL
    // only where the old one had (a flag left on where the only one was replaced costs a little
    // time, never a wrong line), or a CR in the line ends of new lines.
    m_hasCarriageReturn = m_hasCarriageReturn || (addedLineEnds && m_newline.find('\r') != std::string_view::npos);
}
