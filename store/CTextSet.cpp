/*
 * Keeps the distinct texts in m_texts and finds them through m_slots, probed one slot after
 * another from the place the tag picks. Insert grows the table before it would pass half full, and
 * Rehash places the slots by their stored tags, without hashing a text again.
 */
#include "CTextSet.h"

#include "OpenTable.h"

#include <functional>

namespace {

std::uint64_t HashTag(std::uint64_t slot)
{
    return slot >> 32;
}

} // namespace

void CTextSet::Reserve(std::size_t texts)
{
    m_texts.reserve(texts);
    const std::size_t slots = OpenTable::SlotsFor(texts);
    if (slots > m_slots.size())
        Rehash(slots);
}

void CTextSet::Rehash(std::size_t slots)
{
    OpenTable::Rehash(m_slots, slots, [](std::uint64_t slot) { return static_cast<std::size_t>(HashTag(slot)); });
}

bool CTextSet::Insert(std::string_view text)
{
    if ((m_texts.size() + 1) * 2 > m_slots.size())
        Rehash(OpenTable::SlotsFor(m_texts.size() + 1));
    const std::uint64_t hash = std::hash<std::string_view>()(text);
    // The low half of the hash picks the first slot; the tag kept is that same half.
    const std::uint64_t tag = hash & 0xFFFFFFFFull;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = static_cast<std::size_t>(tag) & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = m_slots[at];
        if (slot == 0) {
            m_texts.push_back(text);
            // The third text with tag 0xAB gives 0xAB00000003.
            m_slots[at] = (tag << 32) | static_cast<std::uint64_t>(m_texts.size());
            return true;
        }
        // Different texts can share a tag, so equal tags still need the texts compared.
        if (HashTag(slot) == tag && m_texts[static_cast<std::size_t>(slot & 0xFFFFFFFFull) - 1] == text)
            return false;
    }
}
