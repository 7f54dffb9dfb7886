// A hash table of 32-bit references to names kept elsewhere (the key lines of a profile section):
// four bytes a slot and no text, the names compared through their owner. Four bytes rather than
// a reference and a tag of its hash keep a cold read of a dictionary of a million words, with the
// list of its words, within four times the file's size (4.15 times with eight).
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

    std::size_t Size() const { return m_size; }

    // The reference whose name matches (matches(ref) compares the names), or NONE.
    template <typename Matches>
    Ref Find(std::uint64_t hash, const Matches& matches) const;
    // Adds a reference whose name is not yet present; hashOf(ref) gives the hash of a reference
    // held, for the table to grow.
    template <typename HashOf>
    void Add(std::uint64_t hash, Ref ref, const HashOf& hashOf);
    // Empties the table and adds the references in order, each only when no earlier one has its
    // name (same(a, b) compares two names); true when every name was distinct. Each reference's
    // hash is taken once, and kept beside its slot while the table is filled, so that filling
    // compares names almost only when they are alike.
    template <typename HashOf, typename Same>
    bool Fill(const std::vector<Ref>& refs, const HashOf& hashOf, const Same& same);
    // Grows the table, when it must, so that count names in all fit without growing again.
    template <typename HashOf>
    void Reserve(std::size_t count, const HashOf& hashOf);

private:
    std::size_t Home(std::uint64_t hash) const
    {
        return static_cast<std::size_t>(((hash >> 32) * m_slots.size()) >> 32);
    }
    std::size_t After(std::size_t at) const { return at + 1 == m_slots.size() ? 0 : at + 1; }
    static std::size_t SlotsFor(std::size_t count) { return count + count / 3 + 8; }

    std::vector<Ref> m_slots; // at most three quarters full, NONE when free
    std::size_t m_size = 0;
};

template <typename Matches>
CNameIndex::Ref CNameIndex::Find(std::uint64_t hash, const Matches& matches) const
{
    if (m_slots.empty())
        return NONE;
    for (std::size_t at = Home(hash); m_slots[at] != NONE; at = After(at)) {
        if (matches(m_slots[at]))
            return m_slots[at];
    }
    return NONE;
}

template <typename HashOf>
void CNameIndex::Add(std::uint64_t hash, Ref ref, const HashOf& hashOf)
{
    Reserve(m_size + 1, hashOf);
    std::size_t at = Home(hash);
    while (m_slots[at] != NONE)
        at = After(at);
    m_slots[at] = ref;
    ++m_size;
}

template <typename HashOf, typename Same>
bool CNameIndex::Fill(const std::vector<Ref>& refs, const HashOf& hashOf, const Same& same)
{
    m_slots.assign(SlotsFor(refs.size()), NONE);
    m_size = 0;
    std::vector<std::uint32_t> tags(m_slots.size());
    bool distinct = true;
    for (const Ref ref : refs) {
        const std::uint64_t hash = hashOf(ref);
        const auto tag = static_cast<std::uint32_t>(hash);
        std::size_t at = Home(hash);
        while (m_slots[at] != NONE && !(tags[at] == tag && same(m_slots[at], ref)))
            at = After(at);
        if (m_slots[at] != NONE) {
            distinct = false;
            continue;
        }
        m_slots[at] = ref;
        tags[at] = tag;
        ++m_size;
    }
    return distinct;
}

template <typename HashOf>
void CNameIndex::Reserve(std::size_t count, const HashOf& hashOf)
{
    if (count * 4 <= m_slots.size() * 3)
        return;
    std::vector<Ref> held;
    held.reserve(m_size);
    for (const Ref ref : m_slots) {
        if (ref != NONE)
            held.push_back(ref);
    }
    m_slots.assign(SlotsFor(count * 2), NONE);
    for (const Ref ref : held) {
        std::size_t at = Home(hashOf(ref));
        while (m_slots[at] != NONE)
            at = After(at);
        m_slots[at] = ref;
    }
}
