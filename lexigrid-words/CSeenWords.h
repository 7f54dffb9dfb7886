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

    // Makes room for this many texts, so that the table does not grow in steps.
    void Reserve(std::size_t texts);
    // True when the text was new; a repeat leaves the set as it was. The text has 1 to MAX_LENGTH bytes.
    bool Insert(std::string_view text);
    std::size_t Size() const { return m_size; }

private:
    static std::uint64_t Packed(std::string_view text);
    std::size_t SlotOf(std::uint64_t packed) const;
    void Rehash(std::size_t slots);

    // 0 marks a free slot: a packed text never is 0, since its length is in it.
    std::vector<std::uint64_t> m_slots;
    std::size_t m_size = 0;
    int m_shift = 64;
};
