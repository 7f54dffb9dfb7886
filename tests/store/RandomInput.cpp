/*
 * Makes the random files, names and values that a store run feeds to the store and its model.
 * SettingsFile and DictionaryFile build the lines of a plausible file, which File then mixes with
 * stray lines, line ends and an occasional byte order mark. The smaller makers, such as Section,
 * Key, Value and Word, serve both these files and single calls, and now and then give names that
 * are to be refused. Randomness comes from the one Choices object, so the same choices drawn in
 * the same order give the same input.
 */
#include "RandomInput.h"

#include "StoreModel.h"

#include <algorithm>
#include <map>

namespace {

const char* const kSections[] = {
    "High", "Level", "Display", "Number", "Word", "Statistics", "B", "C", "x;y", "a=b", "[x", "S\xe9", "two words",
};
// Blank once trimmed, or holding a ']' or a line break, which a header line could not give back.
const char* const kRefusedSections[] = {"", "  ", "a]b", "]", "a\nb", "a\rb"};
const char* const kKeys[] = {
    "1", "2", "3", "1n", "2n", "3n", "level", "HighContrast", "b", "b2", "c", "Word3", "WORD40", "Word41",
    "WORD31", "Word32", "WORD33", "Word401", "WORD411", "WORD412", "Level0", "level3", "LEVEL9", "k\xe9", "a b",
    "x[y]", "a;b", "n",
};
// A key line could not hold these: blank, with '=' or a line break inside, or starting like a
// header or a comment once leading blanks are gone. "x[y]" and "a;b" above differ in that the
// character does not come first.
const char* const kRefusedKeys[] = {"", " \t", "a=b", "=", "[x", ";x", " ;x", "a\nb", "a\rb"};
const char* const kGroupKeys[] = {"WORD3", "WORD40", "WORD41", "WORD50", "WORD51", "WORD71", "WORD20", "WORD00"};
const char* const kLineEnds[] = {"\n", "\r\n", "\r"};
constexpr const char* kBom = "\xEF\xBB\xBF";

} // namespace

std::optional<std::string> RandomInput::SettingsFile()
{
    if (m_choices.OneIn(5))
        return std::nullopt;
    // Without well-formed lines the file consists of stray ones, or is empty.
    return File(m_choices.OneIn(3) ? std::vector<std::string>() : WellFormedSettings());
}

std::optional<std::string> RandomInput::DictionaryFile()
{
    if (m_choices.OneIn(5))
        return std::nullopt;
    return File(m_choices.OneIn(3) ? std::vector<std::string>() : WellFormedDictionary());
}

// The lines with stray ones put among them, ended by one kind of line end or a mix, the last
// line now and then without one.
std::string RandomInput::File(std::vector<std::string> lines)
{
    const int stray = m_choices.OneIn(3) ? 0 : m_choices.Between(1, 12);
    // One position more than there are lines, so a stray line can also go last.
    for (int i = 0; i < stray; ++i)
        lines.insert(lines.begin() + m_choices.Below(static_cast<std::uint32_t>(lines.size() + 1)), Line());
    // 0 to 2 give the whole file one kind of line end, 3 draws one for each line.
    const int ends = m_choices.Between(0, 3);
    std::string text = m_choices.OneIn(12) ? kBom : "";
    for (std::size_t at = 0; at < lines.size(); ++at) {
        text += lines[at];
        // Lines before the last need an end, or two would run together; for the last one it is
        // left out now and then.
        if (at + 1 < lines.size() || !m_choices.OneIn(4))
            text += ends < 3 ? kLineEnds[ends] : MixedLineEnd(lines[at]);
    }
    return text;
}

// Any line end, but an empty line never ends with a lone LF: a new line that ends with a lone CR
// (in a file whose first line does) put before it would make one CRLF of the two, which a fresh
// parse reads as one line end and today's store, after a write, as two. Reads are the same either way.
std::string RandomInput::MixedLineEnd(const std::string& line)
{
    return line.empty() ? (m_choices.OneIn(2) ? "\r" : "\r\n") : m_choices.OneOf(kLineEnds);
}

std::vector<std::string> RandomInput::WellFormedSettings()
{
    std::vector<std::string> high = {"[High]"};
    for (const char* row : {"1", "2", "3"}) {
        if (!m_choices.OneIn(4))
            high.push_back(std::string(row) + "=" + ScoreText());
    }
    for (const char* row : {"1n", "2n", "3n"}) {
        if (!m_choices.OneIn(4))
            high.push_back(std::string(row) + "=" + Name());
    }
    const std::vector<std::string> level = {"[Level]", "level=" + std::to_string(m_choices.Between(-1, 11))};
    const std::vector<std::string> statistics = {"[Statistics]", "Level" + std::to_string(m_choices.Between(0, 9))
                                                 + "=" + StatisticsText()};
    std::vector<std::string> lines;
    for (const auto& section : {high, level, statistics}) {
        if (m_choices.OneIn(5))
            continue;
        // At the front or the back, so the sections come in varying order.
        lines.insert(m_choices.OneIn(2) ? lines.end() : lines.begin(), section.begin(), section.end());
    }
    return lines;
}

// Counts and slots as the game writes them, now and then changed as a hand might: a count above
// or below the words, a slot missing, an emptied slot above the count, a key again in other case.
std::vector<std::string> RandomInput::WellFormedDictionary()
{
    std::map<std::string, std::vector<std::string>> groups;
    for (int i = m_choices.Between(0, 10); i > 0; --i) {
        const std::string word = Word();
        // A word's place in its group's list is its slot, counted from 1.
        groups[StoreModel::GroupKeyOf(word)].push_back(word);
    }
    std::vector<std::string> numbers = {"[Number]"};
    std::vector<std::string> words = {"[Word]"};
    for (const auto& [key, members] : groups) {
        int count = static_cast<int>(members.size());
        // From 2 too few to 3 too many; a group of one word can thus get the count -1.
        if (m_choices.OneIn(8))
            count += m_choices.Between(-2, 3);
        // The largest int leaves no room for adding 1 to the count; at other times the group gets
        // no count line at all.
        if (!m_choices.OneIn(10))
            numbers.push_back(key + "=" + (m_choices.OneIn(30) ? "2147483647" : std::to_string(count)));
        for (std::size_t slot = 1; slot <= members.size(); ++slot) {
            if (!m_choices.OneIn(10))
                words.push_back(key + std::to_string(slot) + "=" + members[slot - 1]);
        }
        // With three words in WORD40 this adds "WORD404=".
        if (m_choices.OneIn(8))
            words.push_back(key + std::to_string(members.size() + 1) + "=");
        // Slot 1 a second time with another word, so that store and model must agree on which line
        // counts.
        if (m_choices.OneIn(10))
            words.push_back(Recased(key + "1") + "=" + Word());
    }
    // Index 1 is the lowest drawn, so the header stays first and the lines below it change places.
    if (words.size() > 2 && m_choices.OneIn(4))
        std::swap(words.back(), words[1 + m_choices.Below(static_cast<std::uint32_t>(words.size() - 1))]);
    if (m_choices.OneIn(3))
        std::swap(words, numbers);
    numbers.insert(numbers.end(), words.begin(), words.end());
    return numbers;
}

// A line of every kind a profile file may hold, the file's own line ends apart.
std::string RandomInput::Line()
{
    switch (m_choices.Below(13)) {
    case 0:
        return Blanks() + "[" + Blanks() + Recased(Section()) + Blanks() + "]" + (m_choices.OneIn(4) ? " old" : "");
    case 1:
        return "[" + Recased(m_choices.OneOf(kSections));
    case 2:
    case 3:
    case 4:
        return Blanks() + Recased(m_choices.OneOf(kKeys)) + Blanks() + "=" + Blanks() + LineValue() + Blanks();
    case 5:
        return Blanks() + m_choices.OneOf(kKeys);
    case 6:
        return Blanks() + "=" + LineValue();
    case 7:
        return Blanks();
    case 8:
        return m_choices.OneIn(2) ? ";" + LineValue() : "  ; 1n=Bob";
    case 9:
        return m_choices.OneIn(2) ? Key() + "=" + Long() : Long();
    case 10:
        return "\xe9\xff=\x80" + LineValue();
    case 11:
        return SlotKey() + "=" + Word();
    default:
        return Blanks() + "[" + m_choices.OneOf(kSections) + "]";
    }
}

std::string RandomInput::Blanks()
{
    // Three empty entries of seven make no blanks the likeliest draw.
    const char* const blanks[] = {"", "", "", " ", "  ", "\t", " \t "};
    return m_choices.OneOf(blanks);
}

// A value that a line of a file can hold: no line break.
std::string RandomInput::LineValue()
{
    std::string value = Value();
    // "abc\r\n[Level]\nlevel=9" becomes "abc[Level]level=9" and so stays on one line.
    value.erase(std::remove_if(value.begin(), value.end(), [](char ch) { return ch == '\n' || ch == '\r'; }),
                value.end());
    return value;
}

std::string RandomInput::Section()
{
    if (m_choices.OneIn(25))
        return m_choices.OneOf(kRefusedSections);
    std::string name = m_choices.OneOf(kSections);
    if (m_choices.OneIn(3))
        name = Recased(name);
    return m_choices.OneIn(6) ? Blanks() + name + Blanks() : name;
}

std::string RandomInput::Key()
{
    if (m_choices.OneIn(20))
        return m_choices.OneOf(kRefusedKeys);
    std::string name = m_choices.OneIn(3) ? SlotKey() : std::string(m_choices.OneOf(kKeys));
    if (m_choices.OneIn(3))
        name = Recased(name);
    return m_choices.OneIn(6) ? Blanks() + name + Blanks() : name;
}

std::string RandomInput::SlotKey()
{
    // Group WORD40 and slot 3 give "WORD403".
    const std::string key = m_choices.OneOf(kGroupKeys) + std::to_string(m_choices.Between(1, 6));
    return m_choices.OneIn(3) ? Recased(key) : key;
}

std::string RandomInput::Value()
{
    const std::string word = Word();
    switch (m_choices.Below(12)) {
    case 0:
        return "";
    case 1: {
        const std::string blanked[] = {" " + word, word + "  ", "\t" + word + "\t", "   ", " "};
        return m_choices.OneOf(blanked);
    }
    case 2: {
        const std::string quoted[] = {"\"" + word + "\"", "'" + word + "'", "\"", "'", "\"" + word + "'", "\"\"",
                                      "a\"b", "\" " + word + " \"", "''"};
        return m_choices.OneOf(quoted);
    }
    case 3: {
        const std::string equals[] = {word + "=" + word, "=", "==", "=" + word};
        return m_choices.OneOf(equals);
    }
    case 4: {
        const std::string high[] = {"\xe9t\xe9", "\xff\xfe", word + "\x80", "\xa0" + word + "\xa0"};
        return m_choices.OneOf(high);
    }
    case 5: {
        // Written unchecked, the second of these would start a section [Level] of its own in the
        // file.
        const std::string broken[] = {word + "\n" + word, word + "\r\n[Level]\nlevel=9", "\r" + word, word + "\r",
                                      word + " \nx"};
        return m_choices.OneOf(broken);
    }
    case 6: {
        const std::string layout[] = {";x", "[x]", "# x", "[Word]"};
        return m_choices.OneOf(layout);
    }
    case 7:
        return Long();
    case 8: {
        // Includes both ends of the 32-bit int range and a number beyond it.
        const std::string numbers[] = {std::to_string(m_choices.Between(-5, 12)), "007", "2147483647", "-2147483648",
                                       "99999999999", "x1", " 3 "};
        return m_choices.OneOf(numbers);
    }
    case 9:
        return m_choices.OneIn(2) ? ScoreText() : StatisticsText();
    case 10:
        // Two values joined. One case of twelve recurses, into two calls, so evenly drawn choices
        // bring it to an end soon.
        return Value() + Value();
    default:
        return word;
    }
}

std::string RandomInput::StatisticsText()
{
    // Thirteen figures make a full text. Among these are texts with too few or none, with blanks,
    // with a negative figure and with one too big for a 32-bit int.
    const std::string texts[] = {"1,1,1,1,1,0,0,0,0,0,0,0,0", "3,2,0,2,0,0,1,1,0,0,0,0,0", " 4 ,0,0,0,0,0,0,0,0,0,0,0,0",
                                 "1,2,3", "-1,0,0,0,0,0,0,0,0,0,0,0,0", "9999999999,0,0,0,0,0,0,0,0,0,0,0,0", ""};
    return m_choices.OneOf(texts);
}

std::string RandomInput::ScoreText()
{
    const std::string scores[] = {"-100", "-100.", "12.5", "30.", "0.", "-7.5", "abc", "1e3", "  7 ", "99999999999",
                                  std::to_string(m_choices.Between(-20, 200)) + (m_choices.OneIn(2) ? ".5" : ".")};
    return m_choices.OneOf(scores);
}

std::string RandomInput::Long()
{
    // Eight characters to draw from; the size used below leaves out the closing NUL.
    const char alphabet[] = "abc =\"'\xe9";
    std::string text;
    for (int i = m_choices.OneIn(8) ? m_choices.Between(1000, 3000) : m_choices.Between(80, 300); i > 0; --i)
        text += alphabet[m_choices.Below(sizeof alphabet - 1)];
    return text;
}

std::string RandomInput::Word()
{
    if (m_choices.OneIn(25)) {
        const char* const odd[] = {"", "ab", "abcdefgh", "caf\xe9", "a-b-", "ab c", " ab", "ab ", "\"ab\"", "a=b"};
        return m_choices.OneOf(odd);
    }
    // The short alphabet holds 'a' and 'b' in both cases, so words drawn from it can differ in
    // case alone or repeat a letter.
    const char* const letters = m_choices.OneIn(2) ? "aAbBcdeT" : "abcdefghijklmnopqrstuvwxyz";
    const std::size_t count = std::char_traits<char>::length(letters);
    std::string word;
    for (int i = m_choices.Between(3, 7); i > 0; --i)
        word += letters[m_choices.Below(static_cast<std::uint32_t>(count))];
    return word;
}

std::string RandomInput::Name()
{
    const char* const names[] = {"Ann", "Bob", "", "Idiot", "Ann Lee", " Bo", "'x'", "\"Quoted\"", "Z\xe9", "12345678",
                                 "=;[]"};
    return m_choices.OneOf(names);
}

std::string RandomInput::Recased(std::string name)
{
    for (char& ch : name) {
        // Flipping bit 0x20 turns 'a' (0x61) into 'A' (0x41) and back; the range test keeps
        // digits, blanks and bytes above 127 as they are.
        if (((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) && m_choices.OneIn(3))
            ch = static_cast<char>(ch ^ 0x20);
    }
    return name;
}
