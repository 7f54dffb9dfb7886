// The texts an import has taken so far, to tell a repeat in the input. Every candidate is a
// short word, so a text is kept as one 64-bit number in an open-addressed table: no node and no
// copy of the text per word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class CSeenWords {
public:
    // The longest text the set takes.
    static constexpr std::size_t MAX_LENGTH = 7;

    // A text of 1 to MAX_LENGTH bytes as the one number the set keeps of it, with one bit the
    // caller keeps beside it that follows from the text (a word's repeated letter); two texts are
    // the same exactly when their numbers are.
    static std::uint64_t Packed(std::string_view text, bool marked = false);
    // The text a number holds, read in place: it lives as long as the number.
    static std::string_view TextOf(const std::uint64_t& packed);
    static bool IsMarked(const std::uint64_t& packed);

    CSeenWords();

    // Makes room for this many texts at once, so that the table does not double step by step.
    void Reserve(std::size_t texts);
    // True when the text was new; a repeat leaves the set as it was. The text has 1 to MAX_LENGTH bytes.
    bool Insert(std::string_view text);
    // Inserts the packed texts in their order and keeps in the vector only those that were new,
    // in the same order. Looking a few texts ahead, the table's cache misses overlap.
    void KeepNew(std::vector<std::uint64_t>& packed);
    std::size_t Size() const { return m_size; }

private:
    bool InsertPacked(std::uint64_t packed);
    std::size_t SlotOf(std::uint64_t packed) const;
    static bool TooFull(std::size_t texts, std::size_t slots);
    // Moves the texts to a table of this many slots, a power of two.
    void Rehash(std::size_t slots);

    // 0 marks a free slot: a packed text never is 0, since its length is in it.
    std::vector<std::uint64_t> m_slots;
    std::size_t m_size = 0;
    int m_shift = 64;
};
