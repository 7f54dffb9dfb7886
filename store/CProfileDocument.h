// One profile file held in memory: every line kept byte for byte, sections and keys found by hash,
// and edits that touch only the lines they change.
#pragma once

#include "CString.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CProfileDocument {
public:
    enum class Edit { Changed, Unchanged, Refused };

    explicit CProfileDocument(std::string bytes = std::string());
    // Lines refer into the document's own storage, so it stays where it was made.
    CProfileDocument(const CProfileDocument&) = delete;
    CProfileDocument& operator=(const CProfileDocument&) = delete;

    // The value under section and key, blanks and matching quotes taken off; nothing when missing.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    CString GetString(const char* section, const char* key, const char* defaultText, int bufferSize) const;
    int GetInt(const char* section, const char* key, int defaultValue) const;
    // How many distinct keys the section holds.
    int KeyCount(std::string_view section) const;
    // Calls visit with every distinct key of the section (its first occurrence) and its decoded
    // value, in file order.
    void ForEachKey(std::string_view section,
                    const std::function<void(std::string_view key, std::string_view value)>& visit) const;

    // Stores the value (cut at its first line break); refuses names that would change the file's layout.
    Edit Set(std::string_view section, std::string_view key, std::string_view value);

    // The file as it now reads, unchanged lines byte for byte.
    std::string Text() const;

    static bool IsWritableSectionName(std::string_view name);
    static bool IsWritableKeyName(std::string_view name);
    // The value as it is written after the '=': quoted when a plain write would not read back the same.
    static std::string EncodeValue(std::string_view value);
    // The leading decimal integer of a value, optional minus sign, 0 without one.
    static int LeadingInteger(std::string_view value);

private:
    struct Line {
        std::string_view raw;   // the line with its line end
        std::string_view key;   // empty unless the line is a key line
        std::string_view value; // decoded value of a key line
        int endLength = 0;      // bytes of the line end: 0, 1 or 2
        bool isKey = false;
        // The text of a changed or added line; freed when the line changes again, so that a
        // document edited for a long time does not grow.
        std::unique_ptr<const std::string> owned;
    };
    struct Section {
        std::vector<Line> lines; // the header line first, except for the lines before any section
        std::unordered_map<std::string, int> keys; // folded key -> line, first occurrence only
        int lastKeyLine = 0;
        bool indexed = false;
    };

    void Parse();
    void AddLine(std::string_view raw, int endLength);
    static Line Classify(std::string_view raw, int endLength);
    static Line OwnedLine(std::string text, int endLength);
    const Section* FindSection(std::string_view section) const;
    void Replace(Line& line, std::string text);
    void EnsureLineEnd(Line& line);
    Line* LastLine();

    std::string m_bytes;                // the file as read; never changed, the lines refer into it
    std::string_view m_bom;
    std::string m_newline = "\n";       // the line end of the file's first line, used for new lines
    std::vector<Section> m_sections;    // [0]: lines before the first section, never searched
    std::unordered_map<std::string, int> m_sectionIndex; // folded name -> first section of that name
};
