#include "CSeenWords.h"

#include <cstring>
#include <stdexcept>

namespace {

constexpr std::size_t kFirstSlots = 16;

// Keeps the table at most half full, so that a look-up probes a slot or two.
std::size_t SlotsFor(std::size_t texts)
{
    std::size_t slots = kFirstSlots;
    while (slots < texts * 2)
        slots *= 2;
    return slots;
}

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
    const std::size_t slots = SlotsFor(texts);
    if (slots > m_slots.size())
        Rehash(slots);
}

void CSeenWords::Rehash(std::size_t slots)
{
    std::vector<std::uint64_t> old(slots, 0);
    old.swap(m_slots);
    m_shift = ShiftFor(slots);
    const std::size_t mask = slots - 1;
    for (const std::uint64_t packed : old) {
        if (packed == 0)
            continue;
        std::size_t at = SlotOf(packed);
        while (m_slots[at] != 0)
            at = (at + 1) & mask;
        m_slots[at] = packed;
    }
}

bool CSeenWords::Insert(std::string_view text)
{
    const std::uint64_t packed = Packed(text);
    if ((m_size + 1) * 2 > m_slots.size())
        Rehash(SlotsFor(m_size + 1));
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
