#include "CSeenWords.h"

#include "OpenTable.h"

#include <cstring>
#include <stdexcept>

namespace {

// The first byte holds the length below this bit, and the caller's mark in it.
constexpr unsigned char kMark = 0x80;

// A new set starts this small, so that a short list costs a page or two.
constexpr std::size_t kFirstSlots = 1024;
// How many texts ahead KeepNew fetches the slot a text will probe first: enough to cover the
// time the memory takes to answer, few enough that the lines stay in the cache until used.
constexpr std::size_t kLookAhead = 8;

int ShiftFor(std::size_t slots)
{
    int bits = 0;
    while ((std::size_t(1) << bits) < slots)
        ++bits;
    return 64 - bits;
}

} // namespace

std::uint64_t CSeenWords::Packed(std::string_view text, bool marked)
{
    if (text.empty() || text.size() > MAX_LENGTH)
        throw std::length_error("CSeenWords takes texts of 1 to 7 bytes");
    // The length in the first byte, then the text, whatever the machine's byte order. The text
    // is copied as two pieces of fixed size that overlap, which cost no call and no loop.
    const std::size_t size = text.size();
    unsigned char bytes[sizeof(std::uint64_t)] = {static_cast<unsigned char>(size | (marked ? kMark : 0))};
    if (size >= 4) {
        std::memcpy(bytes + 1, text.data(), 4);
        std::memcpy(bytes + 1 + size - 4, text.data() + size - 4, 4);
    } else {
        bytes[1] = static_cast<unsigned char>(text[0]);
        bytes[1 + size / 2] = static_cast<unsigned char>(text[size / 2]);
        bytes[size] = static_cast<unsigned char>(text[size - 1]);
    }
    std::uint64_t packed = 0;
    std::memcpy(&packed, bytes, sizeof packed);
    return packed;
}

std::string_view CSeenWords::TextOf(const std::uint64_t& packed)
{
    const auto* const bytes = reinterpret_cast<const unsigned char*>(&packed);
    return std::string_view(reinterpret_cast<const char*>(bytes + 1), bytes[0] & ~kMark);
}

bool CSeenWords::IsMarked(const std::uint64_t& packed)
{
    return (*reinterpret_cast<const unsigned char*>(&packed) & kMark) != 0;
}

CSeenWords::CSeenWords()
{
    Rehash(kFirstSlots);
}

std::size_t CSeenWords::SlotOf(std::uint64_t packed) const
{
    // Fibonacci hashing: the top bits of the product spread every byte of the text.
    return static_cast<std::size_t>((packed * 0x9E3779B97F4A7C15ull) >> m_shift);
}

bool CSeenWords::TooFull(std::size_t texts, std::size_t slots)
{
    // Fresh pages cost more than a few more probes within the cache lines at hand, so the table
    // fills up to four fifths before it doubles.
    return texts * 5 > slots * 4;
}

void CSeenWords::Rehash(std::size_t slots)
{
    m_shift = ShiftFor(slots);
    OpenTable::Rehash(m_slots, slots, [this](std::uint64_t packed) { return SlotOf(packed); });
}

void CSeenWords::Reserve(std::size_t texts)
{
    std::size_t slots = m_slots.size();
    while (TooFull(texts, slots))
        slots *= 2;
    if (slots > m_slots.size())
        Rehash(slots);
}

bool CSeenWords::Insert(std::string_view text)
{
    return InsertPacked(Packed(text));
}

void CSeenWords::KeepNew(std::vector<std::uint64_t>& packed)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < packed.size(); ++i) {
        if (i + kLookAhead < packed.size())
            __builtin_prefetch(&m_slots[SlotOf(packed[i + kLookAhead])]);
        if (InsertPacked(packed[i]))
            packed[kept++] = packed[i];
    }
    packed.resize(kept);
}

bool CSeenWords::InsertPacked(std::uint64_t packed)
{
    if (TooFull(m_size + 1, m_slots.size()))
        Rehash(m_slots.size() * 2);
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
