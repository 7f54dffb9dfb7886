// A plain reference for one profile file as the store reads and writes it: the file's lines in a
// list, every lookup a walk from the top with ASCII case folded, every edit made on the lines.
// Slow and obvious on purpose: it is what the random store check trusts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProfileModel {
public:
    struct Line {
        std::string body;     // without its line end
        std::string end;      // "\n", "\r\n", "\r", or "" for a last line without one
        bool asGiven = false; // still the line of the file given, line end included
    };
    struct KeyValue {
        std::string key;
        std::string value; // decoded: blanks and matching quotes taken off
    };
    enum class Edit { Changed, Unchanged, Refused };

    // A missing file.
    ProfileModel() = default;
    // A file holding these bytes.
    explicit ProfileModel(std::string_view bytes);

    bool Exists() const { return m_exists; }
    // How many edits changed the lines so far: when none did, the file must not be written.
    int Edits() const { return m_edits; }
    std::string Text() const;
    const std::vector<Line>& Lines() const { return m_lines; }

    // The value of the first line of the key in the first section of that name.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    // The section's keys, each at its first line, in file order.
    std::vector<KeyValue> Keys(std::string_view section) const;
    // The names of every section header, in file order, repeats included.
    std::vector<std::string> SectionNames() const;

    // A value is stored up to its first line break; a changed key keeps its line up to the value,
    // and a new key goes after the last key line of its section, or with a new section at the end.
    Edit Set(std::string_view section, std::string_view key, std::string_view value);

    // The file's lines with their line ends, a leading byte-order mark left out.
    static std::vector<Line> SplitLines(std::string_view text);
    // The leading decimal integer of a value (optional minus sign, held to the range of int), 0 without one.
    static int LeadingInteger(std::string_view value);
    static bool SameFolded(std::string_view a, std::string_view b);
    static std::string_view Trim(std::string_view text);

private:
    std::optional<std::size_t> FirstHeader(std::string_view section) const;
    std::size_t SectionEnd(std::size_t header) const;
    std::string LineEnd() const;
    void EndLine(Line& line) const;

    bool m_exists = false;
    int m_edits = 0;
    std::string m_bom;
    std::vector<Line> m_lines;
};
