// One profile file held in memory: its bytes once, sections and keys found by hash, and edits
// kept apart as patches over the bytes, so that unchanged lines are written back byte for byte.
// A read remembers where it found its key, to find the next one quickly: like the rest of the
// store, a document is used from one thread at a time.
#pragma once

#include "CNameIndex.h"
#include "CString.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CProfileDocument {
public:
    enum class Edit { Changed, Unchanged, Refused };

    // Lines are kept as offsets into the bytes, so a document takes at most 2 GiB.
    explicit CProfileDocument(std::string bytes = std::string());
    // Shares the bytes with whoever else holds them (the cache, another document).
    explicit CProfileDocument(std::shared_ptr<const std::string> bytes);
    CProfileDocument(const CProfileDocument&) = delete;
    CProfileDocument& operator=(const CProfileDocument&) = delete;

    // The bytes the document was made from, before any Set.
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
    // A key and its decoded value.
    struct KeyValue {
        std::string_view key;
        std::string_view value;
    };
    // As ForEachKey, the keys handed over a run at a time: one call for many keys keeps a long
    // walk's cost in the walk.
    void ForEachKeyRun(std::string_view section,
                       const std::function<void(const KeyValue* run, std::size_t count)>& visit) const;
    // As ForEachKeyRun, from the line of the key on, until visit returns false: nothing when the
    // key is missing or was added since the document was read.
    void ForEachKeyRunFrom(std::string_view section, std::string_view key,
                           const std::function<bool(const KeyValue* run, std::size_t count)>& visit) const;

    // Stores the value (cut at its first line break); refuses names that would change the file's layout.
    Edit Set(std::string_view section, std::string_view key, std::string_view value);
    // What a run of edits did.
    struct EditCount {
        std::size_t changed = 0;
        std::size_t refused = 0;
    };
    // As Set for each key and value in turn, in one section. A long run (a group's words moved
    // along, thousands of words filed) costs little more than its text: the section is found and
    // room is made once, and each key's place in the index is fetched while earlier keys are set.
    EditCount SetEach(std::string_view section, const KeyValue* edits, std::size_t count);
    // Makes room for keys more keys in the section, of text bytes of keys and values in all, and
    // a little more, so that runs of edits adding them grow nothing as they go: a section still
    // to be made gets its room when its first key makes it.
    void Reserve(std::string_view section, std::size_t keys, std::size_t text);

    // The file as it now reads, unchanged lines byte for byte.
    std::string Text() const;
    // Gives the same text to write in chunks, in order, without making it whole: true when every
    // write returned true, and no more writes once one returned false.
    bool WriteOut(const std::function<bool(std::string_view chunk)>& write) const;
    // Whether the text is a few long pieces (a run of new keys, a value or two changed), which
    // WriteOut gives as they stand, rather than many short ones that it copies together.
    bool IsFewPieces() const { return m_patches.size() <= FEW_PATCHES; }
    // Makes the document read as one made from text would, text being what Text() just gave:
    // once the text is written, it takes the place of the bytes and the edits, mostly without
    // parsing it again.
    void Rebase(std::string text);

    static bool IsWritableSectionName(std::string_view name);
    static bool IsWritableKeyName(std::string_view name);
    // The leading decimal integer of a value, optional minus sign, 0 without one.
    static int LeadingInteger(std::string_view value);

private:
    static constexpr std::size_t FEW_PATCHES = 64;

    // A line: its offset in the bytes; or PATCH plus the index of the patch that holds it; or, for
    // a key line added since the read, PATCH | ADDED plus its offset in m_arena.
    using Ref = CNameIndex::Ref;
    static constexpr Ref PATCH = Ref(1) << 31;
    static constexpr Ref ADDED = Ref(1) << 30;
    static bool IsAdded(Ref line) { return (line & (PATCH | ADDED)) == (PATCH | ADDED); }
    static std::uint32_t OffsetOf(Ref added) { return added & ~(PATCH | ADDED); }

    // Text standing in the bytes' place: a changed key line's body (its line end stays in the
    // bytes), a new section's header, or new key lines inserted at an offset. New key lines come
    // in blocks, one patch for a run of them, each line followed by the file's line end in the
    // arena, the last one's left out of textLength.
    struct Patch {
        std::uint32_t textStart = 0;  // in m_arena
        std::uint32_t textLength = 0;
        std::uint32_t at = 0;         // offset in the bytes where the text goes
        std::uint32_t replaced = 0;   // bytes of the original it stands for; 0 for a new line
        std::uint32_t section = 0;    // orders new lines at one offset by their section
        // Order new lines of one section by when they were added: the index of the patch at its
        // making, shared by the parts a change cuts a block into, which keep the block's order.
        std::uint32_t made = 0;
        std::uint32_t partFrom = 0;   // where the part began in the block's text as it was made
        bool isNewLine = false;       // followed by the file's line end
        bool addedKeys = false;       // a block of new key lines
        bool lineEndBefore = false;   // the line before it ended the file without a line end
    };
    // A section, the first of its name; later ones of the same name are never read or changed.
    struct Section {
        Ref header = 0;
        std::uint32_t nameStart = 0;  // the name's place in the header line
        std::uint32_t nameLength = 0;
        std::uint32_t insertAt = 0;   // after the section's last key line: where a new key goes
        bool insertNeedsLineEnd = false;
        bool hasRepeatedKeys = false; // some key line is not the first of its key
        std::uint32_t changedLines = 0; // lines of the bytes that a patch stands for
        std::uint32_t lastChangedLine = 0; // the offset of the last of them
        CNameIndex keys;              // folded key -> its first line
    };
    struct KeyLine {
        std::string_view key;
        std::string_view value; // decoded
    };

    void WalkKeys(std::uint32_t section, std::size_t from,
                  const std::function<bool(const KeyValue* run, std::size_t count)>& visit) const;
    void Parse();
    void ParseAfresh(std::string text);
    bool CanRebaseOnto(std::string_view text) const;
    void CloseSection(std::uint32_t section, std::vector<Ref>& keyLines);
    std::optional<KeyLine> FollowingKeyLine(std::uint32_t section, std::string_view key) const;
    std::optional<std::uint32_t> SectionIndexOf(std::string_view name) const;
    Ref* FindKey(Section& section, std::string_view key, std::uint64_t hash);
    Ref FindKey(const Section& section, std::string_view key, std::uint64_t hash) const;
    std::string_view BodyOf(Ref line) const;
    std::string_view ArenaText(const Patch& patch) const;
    KeyLine KeyLineOf(Ref line) const;
    // mayHoldNul: a line with a NUL byte is no key line, so look for one.
    static std::optional<KeyLine> KeyLineIn(std::string_view body, bool mayHoldNul);
    static std::optional<KeyLine> KeyLineSplitAt(std::string_view body, std::size_t equals, bool mayHoldNul);
    std::string_view LineAt(std::size_t offset) const;
    std::string_view SectionName(std::uint32_t index) const;
    std::string_view KeyOf(Ref line) const;
    bool IsKeyOf(Ref line, std::string_view key) const;
    std::uint64_t KeyHashOf(Ref line) const;

    Edit SetKey(std::uint32_t section, std::string_view key, std::uint64_t keyHash, std::string_view value);
    std::uint32_t AddSection(std::string_view name);
    void MakeRoomFor(const KeyValue* edits, std::size_t count);
    std::pair<std::uint32_t, std::uint32_t> AppendText(std::initializer_list<std::string_view> prefix,
                                                       std::string_view value, bool encode, bool lineEnd);
    Ref AddPatch(Patch patch, std::string_view prefix, std::string_view value, bool encode);
    Ref AddKeyLine(std::uint32_t section, std::string_view key, std::string_view value);
    bool CanExtend(const Patch& block, std::uint32_t section) const;
    std::uint32_t BlockHolding(std::uint32_t offset) const;
    Ref RewriteAddedLine(Ref line, std::size_t keep, std::string_view value);
    void PushBlock(const Patch& block);
    void Rewrite(Patch& patch, std::size_t keep, std::string_view value);
    void CompactArenaIfWasteful();
    void CompactArena();
    template <typename Moved>
    void MoveRefs(const Moved& moved);
    std::string_view AddedLineAt(std::uint32_t offset) const;
    std::vector<std::uint32_t> PatchesInFileOrder() const;
    template <typename Piece>
    void ForEachPiece(const Piece& piece) const;
    static bool Before(const Patch& a, const Patch& b);

    std::shared_ptr<const std::string> m_bytes;   // never null, never changed
    std::string_view m_newline = "\n";             // the line end of the first line, used for new lines
    bool m_endsWithLineEnd = true;                 // false while the last line lacks a line end
    bool m_hasCarriageReturn = false;              // else lines end at '\n' alone, found by memchr
    bool m_hasNul = false;                         // else no line needs checking for NUL bytes
    std::vector<Section> m_sections;
    CNameIndex m_sectionIndex;                     // folded name -> index in m_sections
    std::vector<Patch> m_patches;
    std::string m_arena;                           // the patches' text
    // The blocks of new key lines by where their text starts in the arena, to find a line's block.
    std::map<std::uint32_t, std::uint32_t> m_blocks;
    std::size_t m_arenaGarbage = 0;                // bytes of text no patch uses any more
    std::string m_reservedSection;                 // a section not made yet, and its room in keys
    std::size_t m_reservedKeys = 0;
    // Readers walk a group slot by slot, which is line by line through the bytes: the line after
    // the one found last is tried before the index, which saves a cache miss a key.
    mutable std::uint32_t m_lastFoundSection = UINT32_MAX;
    mutable std::size_t m_afterLastFound = 0;
};
