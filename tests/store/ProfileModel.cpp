/*
 * Holds a profile as a list of lines and answers lookups and edits directly on that list. The
 * constructor splits the bytes but keeps each line end and the byte-order mark, so Text() returns
 * the input unchanged until Set alters something. Lines are not classified in advance: HeaderName
 * and KeyLine parse a body again whenever it is visited. Find, Keys and Set all go through
 * FirstHeader and SectionEnd, so an edit lands on the same line that a lookup would return.
 */
#include "ProfileModel.h"

#include <climits>

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

char Lower(char ch)
{
    // Folds ASCII letters only, whatever the locale; bytes above 127 must match exactly.
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool IsQuote(char ch)
{
    return ch == '"' || ch == '\'';
}

bool IsQuoted(std::string_view text)
{
    // The size check keeps a lone quote from pairing with itself: one quote stays as text, two
    // decode to an empty value.
    return text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
}

// "[name]", blanks around the name and text after the bracket allowed.
std::optional<std::string_view> HeaderName(std::string_view body)
{
    const std::string_view text = ProfileModel::Trim(body);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    // The first ']' closes the name, so "[High] old" is High. In "[ High ]" it is at index 7, the
    // six characters between the brackets are taken, and trimming leaves High.
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return ProfileModel::Trim(text.substr(1, close - 1));
}

// "key=value": no key line when it starts with ';' or '[', lacks the '=' or has no key before it.
std::optional<ProfileModel::KeyValue> KeyLine(std::string_view body)
{
    const std::string_view text = ProfileModel::Trim(body);
    const std::size_t equals = text.find('=');
    // A line starting with '[' is no key line even when its bracket is never closed and it holds
    // an '='.
    if (text.empty() || text.front() == ';' || text.front() == '[' || equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = ProfileModel::Trim(text.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    // Trimming comes before the quotes are removed and is not repeated after, so blanks inside the
    // quotes survive. Only one pair is taken off.
    std::string_view value = ProfileModel::Trim(text.substr(equals + 1));
    if (IsQuoted(value))
        value = value.substr(1, value.size() - 2);
    // Copies, so the result stays valid when the line is edited later.
    return ProfileModel::KeyValue {std::string(key), std::string(value)};
}

std::string Encoded(std::string_view value)
{
    // The reverse of KeyLine's decoding: quotes are added just where trimming or unquoting would
    // alter the value. Quotes inside need no escape, because reading removes only the outermost
    // pair: 'x' is stored as "'x'" and comes back as 'x'.
    const bool quoted = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value));
    return quoted ? "\"" + std::string(value) + "\"" : std::string(value);
}

bool HasAnyOf(std::string_view text, std::string_view bytes)
{
    return text.find_first_of(bytes) != std::string_view::npos;
}

} // namespace

// Even empty bytes count as an existing file, unlike the default constructor.
ProfileModel::ProfileModel(std::string_view bytes) : m_exists(true)
{
    if (bytes.substr(0, kBom.size()) == kBom)
        m_bom = kBom;
    m_lines = SplitLines(bytes);
    for (Line& line : m_lines)
        line.asGiven = true;
}

std::vector<ProfileModel::Line> ProfileModel::SplitLines(std::string_view text)
{
    if (text.substr(0, kBom.size()) == kBom)
        text.remove_prefix(kBom.size());
    std::vector<Line> lines;
    while (!text.empty()) {
        // Without a further line break, find_first_of gives npos, and min turns that into the rest
        // of the text.
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        std::size_t endLength = end < text.size() ? 1 : 0;
        // CRLF is one line end, not two. "a\r\nb" gives a with "\r\n" and b with an empty end;
        // "a\n" gives one line, with no empty line after it.
        if (text.substr(end, 2) == "\r\n")
            endLength = 2;
        lines.push_back(Line {std::string(text.substr(0, end)), std::string(text.substr(end, endLength)), false});
        text.remove_prefix(end + endLength);
    }
    return lines;
}

std::string ProfileModel::Text() const
{
    std::string text = m_bom;
    for (const Line& line : m_lines)
        text += line.body + line.end;
    return text;
}

std::string_view ProfileModel::Trim(std::string_view text)
{
    // The result is a view into the caller's text and must not outlive it.
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool ProfileModel::SameFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

int ProfileModel::LeadingInteger(std::string_view value)
{
    const bool negative = !value.empty() && value.front() == '-';
    if (negative)
        value.remove_prefix(1);
    long long number = 0;
    for (std::size_t at = 0; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
        number = number * 10 + (value[at] - '0');
        // Held at one above INT_MAX, so long digit runs cannot overflow and the smallest int is
        // still reachable. With a 32-bit int, 99999999999 stops at 2147483648 and returns
        // 2147483647, while the same digits after a minus return -2147483648.
        if (number > 1LL + INT_MAX)
            number = 1LL + INT_MAX;
    }
    if (negative)
        return static_cast<int>(-number);
    return number > INT_MAX ? INT_MAX : static_cast<int>(number);
}

std::optional<std::size_t> ProfileModel::FirstHeader(std::string_view section) const
{
    for (std::size_t at = 0; at < m_lines.size(); ++at) {
        const auto name = HeaderName(m_lines[at].body);
        if (name && SameFolded(*name, Trim(section)))
            return at;
    }
    return std::nullopt;
}

// The line after the section's last line: the next header of any name, or the end.
std::size_t ProfileModel::SectionEnd(std::size_t header) const
{
    std::size_t at = header + 1;
    while (at < m_lines.size() && !HeaderName(m_lines[at].body))
        ++at;
    return at;
}

std::optional<std::string> ProfileModel::Find(std::string_view section, std::string_view key) const
{
    const auto header = FirstHeader(section);
    if (!header)
        return std::nullopt;
    const std::size_t end = SectionEnd(*header);
    // The walk ends with the first section of that name; a later one with the same name is not
    // searched.
    for (std::size_t at = *header + 1; at < end; ++at) {
        const auto line = KeyLine(m_lines[at].body);
        if (line && SameFolded(line->key, Trim(key)))
            return line->value;
    }
    return std::nullopt;
}

std::vector<ProfileModel::KeyValue> ProfileModel::Keys(std::string_view section) const
{
    std::vector<KeyValue> keys;
    const auto header = FirstHeader(section);
    if (!header)
        return keys;
    const std::size_t end = SectionEnd(*header);
    for (std::size_t at = *header + 1; at < end; ++at) {
        const auto line = KeyLine(m_lines[at].body);
        bool seen = false;
        // Compares with the keys already kept, so the first line's spelling and value win.
        for (const KeyValue& before : keys)
            seen = seen || (line && SameFolded(before.key, line->key));
        if (line && !seen)
            keys.push_back(*line);
    }
    return keys;
}

std::vector<std::string> ProfileModel::SectionNames() const
{
    std::vector<std::string> names;
    for (const Line& line : m_lines) {
        if (const auto name = HeaderName(line.body))
            names.emplace_back(*name);
    }
    return names;
}

// New lines end as the file's first line does.
std::string ProfileModel::LineEnd() const
{
    for (const Line& line : m_lines) {
        if (!line.end.empty())
            return line.end;
    }
    // Reached with no lines at all, or with a single line that has no end.
    return "\n";
}

void ProfileModel::EndLine(Line& line) const
{
    // A line that already has an end is left alone, so calling this repeatedly never adds a second
    // one.
    if (!line.end.empty())
        return;
    line.end = LineEnd();
    line.asGiven = false;
}

ProfileModel::Edit ProfileModel::Set(std::string_view section, std::string_view key, std::string_view value)
{
    section = Trim(section);
    key = Trim(key);
    // Every refusal comes before the first change, so a refused call leaves lines and edit count
    // as they were.
    if (section.empty() || HasAnyOf(section, "]\r\n"))
        return Edit::Refused;
    if (key.empty() || key.front() == '[' || key.front() == ';' || HasAnyOf(key, "=\r\n"))
        return Edit::Refused;
    value = value.substr(0, std::min(value.find_first_of("\r\n"), value.size()));
    const std::string newLine = std::string(key) + "=" + Encoded(value);
    const auto header = FirstHeader(section);
    if (!header) {
        // An open last line must be ended first, or the header would be joined to it in Text().
        if (!m_lines.empty())
            EndLine(m_lines.back());
        m_lines.push_back(Line {"[" + std::string(section) + "]", LineEnd(), false});
        m_lines.push_back(Line {newLine, LineEnd(), false});
        m_exists = true;
        ++m_edits;
        return Edit::Changed;
    }
    // Starts at the header, so in a section without keys the new line goes directly below it.
    std::size_t last = *header;
    const std::size_t end = SectionEnd(*header);
    for (std::size_t at = *header + 1; at < end; ++at) {
        const auto line = KeyLine(m_lines[at].body);
        if (!line)
            continue;
        if (SameFolded(line->key, key)) {
            // Compares decoded text: a stored "3" in quotes equals 3 and keeps its quotes.
            if (line->value == value)
                return Edit::Unchanged;
            std::string& body = m_lines[at].body;
            // The first '=' is also where KeyLine splits. Everything up to the value is kept and
            // the rest replaced: "  level = 3  " becomes "  level = 4".
            std::size_t valueStart = body.find('=') + 1;
            while (valueStart < body.size() && IsBlank(body[valueStart]))
                ++valueStart;
            body = body.substr(0, valueStart) + Encoded(value);
            m_lines[at].asGiven = false;
            ++m_edits;
            return Edit::Changed;
        }
        last = at;
    }
    // The last key line may also be the file's open last line, so it is ended before anything is
    // inserted behind it.
    EndLine(m_lines[last]);
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(last) + 1, Line {newLine, LineEnd(), false});
    m_exists = true;
    ++m_edits;
    return Edit::Changed;
}
