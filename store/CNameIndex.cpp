#include "CNameIndex.h"

#include <algorithm>

std::uint64_t CNameIndex::HashFolded(const char* text, std::size_t length)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (std::size_t i = 0; i < length; ++i) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<unsigned char>(ch - 'A' + 'a');
        hash = (hash ^ ch) * 0x100000001b3ULL;
    }
    // FNV mixes poorly for short names that differ only at the end; the slot is chosen and
    // compared by the high half, so spread every bit over it.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 33;
    return hash;
}

std::size_t CNameIndex::CapacityFor(std::size_t count)
{
    // A sixteenth more than three quarters full at count, so that a few names added to a file
    // just read do not make it grow.
    return std::max<std::size_t>(8, count + count / 3 + count / 16 + 2);
}

void CNameIndex::Reset(std::size_t count)
{
    m_slots.assign(CapacityFor(count), Slot {});
    m_size = 0;
}

void CNameIndex::Add(std::uint64_t hash, Ref ref)
{
    if (IsFull())
        Grow(CapacityFor(std::max<std::size_t>(m_size * 2, 4)));
    Place(TagOf(hash), ref);
    ++m_size;
}

void CNameIndex::Reserve(std::size_t count)
{
    if (count * 4 > m_slots.size() * 3)
        Grow(CapacityFor(count));
}

void CNameIndex::Grow(std::size_t slots)
{
    std::vector<Slot> old(slots);
    old.swap(m_slots);
    for (const Slot& slot : old) {
        if (slot.ref != NONE)
            Place(slot.tag, slot.ref);
    }
}

void CNameIndex::Place(std::uint32_t tag, Ref ref)
{
    std::size_t at = HomeOfTag(tag);
    while (m_slots[at].ref != NONE)
        at = After(at);
    m_slots[at] = Slot {ref, tag};
}
