// One profile file held in memory as a list of sections, each a list of lines with an index from
// folded key to its line. Edits are made on the lines, so that every line no edit touched is
// written back byte for byte; like the rest of the store, a document is used from one thread at a time.
#pragma once

#include "CNameIndex.h"
#include "CString.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CProfileDocument {
public:
    enum class Edit { Changed, Unchanged, Refused };
    // A key and its value (decoded, when read).
    struct KeyValue {
        std::string_view key;
        std::string_view value;
    };
    // What a run of edits did.
    struct EditCount {
        std::size_t changed = 0;
        std::size_t refused = 0;
    };

    // A document takes at most 2 GiB.
    explicit CProfileDocument(std::string bytes = std::string());
    // Shares the bytes with whoever else holds them (the cache, another document).
    explicit CProfileDocument(std::shared_ptr<const std::string> bytes);
    CProfileDocument(const CProfileDocument&) = delete;
    CProfileDocument& operator=(const CProfileDocument&) = delete;

    // The text the document was made from, or took last (TakeText), before any Set since.
    const std::shared_ptr<const std::string>& Bytes() const { return m_bytes; }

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
    // As ForEachKey from the line of the given key on, for as long as visit returns true;
    // nothing when the key is missing.
    void ForEachKeyFrom(std::string_view section, std::string_view key,
                        const std::function<bool(std::string_view key, std::string_view value)>& visit) const;

    // Stores the value (cut at its first line break): a key present is changed in its line, a new
    // one goes after the last key line of its section, a new section at the end of the file.
    // Names that would change the file's layout are refused.
    Edit Set(std::string_view section, std::string_view key, std::string_view value);
    // As Set for each key and value in turn, in one section. Unlike Set's, the keys and values
    // after the first must not be the document's own text, which the edits before them may move.
    EditCount SetEach(std::string_view section, const std::vector<KeyValue>& edits);

    // The file as it now reads, unchanged lines byte for byte.
    std::string Text() const;
    // Makes the file's text as it now reads (Text()) the document's bytes, and gives it: the
    // document then reads as one made from that text, and its own copies of edited lines go.
    const std::string& TakeText();

    // A value as GetString with a buffer of bufferSize (at least 1) gives it: up to its first NUL
    // byte, as a value read from a file may hold them, and no longer than the buffer takes.
    static std::string_view AsRead(std::string_view value, int bufferSize)
    {
        value = value.substr(0, value.find('\0'));
        return value.substr(0, static_cast<std::size_t>(bufferSize - 1));
    }

private:
    // A line, its line end included, as a place in the bytes or, when added, in m_added: eight
    // bytes a line, as a dictionary of a million words must be held in four times its size with
    // the list of its words. A run of lines that holds no key is one line, and so is a later line
    // of a key.
    struct Line {
        std::uint32_t start;
        std::uint32_t length : 30;
        std::uint32_t added : 1;
        std::uint32_t isKey : 1;
    };
    struct Section {
        std::vector<Line> lines; // the header first, but for the lines before any section
        std::size_t keysEnd = 0; // after the last key line or the header: where a new key goes
        CNameIndex keys;         // folded key -> position in lines
        bool isLive = false;     // the first section of its name; the others are text only
        mutable std::size_t afterLastFound = 0; // the line after the key found last
    };

    void Parse();
    void StartSection(const Line& header);
    void AddLine(Section& section, const Line& line, bool isKey);
    void IndexKeys(Section& section);
    auto KeyNames(const Section& section) const;
    auto SectionNames() const;
    std::string_view TextOf(const Line& line) const;
    std::string_view BodyOf(const Line& line) const;
    std::string_view KeyOf(const Line& line) const;
    const Section* FindSection(std::string_view name) const;
    std::optional<std::size_t> FindKey(const Section& section, std::string_view key) const;
    template <typename Visit>
    void VisitKeys(const Section& section, std::size_t from, const Visit& visit) const;
    Line AddText(std::string_view text, bool isKey);
    void EndLastLine();
    Edit SetKey(Section& section, std::string_view key, std::string_view value);

    std::shared_ptr<const std::string> m_bytes; // never null
    std::string m_added;                        // the text of lines added or changed since
    std::string m_lineBuffer;                   // where an edited line is made
    std::size_t m_lead = 0;                     // the bytes of a byte-order mark before the first line
    std::string m_newline = "\n";               // the first line's line end, given to new lines
    std::vector<Section> m_sections;            // the first holds the lines before any section
    CNameIndex m_sectionIndex;                  // folded name -> index of the live section
};
