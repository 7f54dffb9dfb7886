// A hash table of 32-bit references to names kept elsewhere (the lines of a profile document):
// it holds no text, only each reference and a tag of its hash, so a name costs about 12 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CNameIndex {
public:
    using Ref = std::uint32_t;
    static constexpr Ref NONE = UINT32_MAX;

    // The hash of a name, blanks already trimmed, without regard to ASCII case.
    static std::uint64_t HashFolded(const char* text, std::size_t length);

    // Empties the table, with room for count names so that adding them never rehashes.
    void Reset(std::size_t count);
    std::size_t Size() const { return m_size; }
    // Asks the processor for the name's slot ahead of a Find or Add: filling a large index in
    // file order is otherwise one cache miss a name.
    void Prefetch(std::uint64_t hash) const { __builtin_prefetch(m_slots.data() + Home(hash)); }

    // The slot of the reference whose name matches (matches(ref) compares the names), or nullptr.
    template <typename Matches>
    Ref* Find(std::uint64_t hash, const Matches& matches);
    template <typename Matches>
    Ref Find(std::uint64_t hash, const Matches& matches) const;
    // Adds a reference whose name is not yet present.
    void Add(std::uint64_t hash, Ref ref);
    // Whether the next Add makes the table grow.
    bool IsFull() const { return (m_size + 1) * 4 > m_slots.size() * 3; }
    // Grows the table, when it must, so that count names in all fit without growing again.
    void Reserve(std::size_t count);
    // Replaces every reference by moved(ref), which must name the same name.
    template <typename Moved>
    void Move(const Moved& moved)
    {
        for (Slot& slot : m_slots) {
            if (slot.ref != NONE)
                slot.ref = moved(slot.ref);
        }
    }

private:
    struct Slot {
        Ref ref = NONE;
        std::uint32_t tag = 0; // the upper half of the name's hash, to skip most comparisons
    };
    static std::uint32_t TagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
    // The first slot to try: the tag scaled to the table's size, so that growing the table
    // needs nothing but the tags.
    std::size_t Home(std::uint64_t hash) const { return HomeOfTag(TagOf(hash)); }
    std::size_t HomeOfTag(std::uint32_t tag) const
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(tag) * m_slots.size()) >> 32);
    }
    std::size_t After(std::size_t at) const { return at + 1 == m_slots.size() ? 0 : at + 1; }
    template <typename Matches>
    std::size_t Locate(std::uint64_t hash, const Matches& matches) const;
    void Place(std::uint32_t tag, Ref ref);
    void Grow(std::size_t slots);
    static std::size_t CapacityFor(std::size_t count);

    std::vector<Slot> m_slots; // at most three quarters full
    std::size_t m_size = 0;
};

template <typename Matches>
std::size_t CNameIndex::Locate(std::uint64_t hash, const Matches& matches) const
{
    if (m_slots.empty())
        return m_slots.size();
    const std::uint32_t tag = TagOf(hash);
    for (std::size_t at = Home(hash);; at = After(at)) {
        const Slot& slot = m_slots[at];
        if (slot.ref == NONE)
            return m_slots.size();
        if (slot.tag == tag && matches(slot.ref))
            return at;
    }
}

template <typename Matches>
CNameIndex::Ref* CNameIndex::Find(std::uint64_t hash, const Matches& matches)
{
    const std::size_t at = Locate(hash, matches);
    return at == m_slots.size() ? nullptr : &m_slots[at].ref;
}

template <typename Matches>
CNameIndex::Ref CNameIndex::Find(std::uint64_t hash, const Matches& matches) const
{
    const std::size_t at = Locate(hash, matches);
    return at == m_slots.size() ? NONE : m_slots[at].ref;
}
