/*
 * Keeps a set of short texts as 64-bit numbers in a table probed slot by slot. Insert packs the
 * text, grows the table when needed, then walks from the hashed slot to an equal entry or a free
 * one. SlotOf depends on m_shift, so Rehash sets it before the entries are placed again.
 */
#include "CSeenWords.h"

#include "OpenTable.h"

#include <cstring>
#include <stdexcept>

namespace {

int ShiftFor(std::size_t slots)
{
    int bits = 0;
    while ((std::size_t(1) << bits) < slots)
        ++bits;
    return 64 - bits;
}

} // namespace

std::uint64_t CSeenWords::Packed(std::string_view text)
{
    if (text.empty() || text.size() > MAX_LENGTH)
        throw std::length_error("CSeenWords takes texts of 1 to 7 bytes");
    unsigned char bytes[MAX_LENGTH] = {};
    std::memcpy(bytes, text.data(), text.size());
    std::uint64_t packed = text.size();
    // The length fills the lowest byte and the text the bytes above it: "ab" packs to 0x626102.
    for (std::size_t i = 0; i < MAX_LENGTH; ++i)
        packed |= std::uint64_t(bytes[i]) << (8 * (i + 1));
    return packed;
}

std::size_t CSeenWords::SlotOf(std::uint64_t packed) const
{
    // Fibonacci hashing: the top bits of the product spread every byte of the text.
    return static_cast<std::size_t>((packed * 0x9E3779B97F4A7C15ull) >> m_shift);
}

void CSeenWords::Reserve(std::size_t texts)
{
    const std::size_t slots = OpenTable::SlotsFor(texts);
    if (slots > m_slots.size())
        Rehash(slots);
}

void CSeenWords::Rehash(std::size_t slots)
{
    m_shift = ShiftFor(slots);
    OpenTable::Rehash(m_slots, slots, [this](std::uint64_t packed) { return SlotOf(packed); });
}

bool CSeenWords::Insert(std::string_view text)
{
    const std::uint64_t packed = Packed(text);
    // Growing before the table is over half full leaves free slots to end the probe below, and
    // covers the first insert into an empty table.
    if ((m_size + 1) * 2 > m_slots.size())
        Rehash(OpenTable::SlotsFor(m_size + 1));
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = SlotOf(packed);; at = (at + 1) & mask) {
        if (m_slots[at] == packed)
            return false;
        if (m_slots[at] == 0) {
            m_slots[at] = packed;
            ++m_size;
            return true;
        }
    }
}
