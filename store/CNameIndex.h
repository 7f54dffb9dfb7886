// A hash table of 32-bit references to names kept elsewhere (the key lines of a profile section),
// names matched without regard to ASCII case: four bytes a slot and no text, each name read
// through its owner, nameOf(ref). Four bytes rather than a reference and a tag of its hash keep a
// cold read of a dictionary of a million words, with the list of its words, within four times the
// file's size (4.15 times with eight).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class CNameIndex {
public:
    using Ref = std::uint32_t;
    static constexpr Ref NONE = UINT32_MAX;

    static bool SameName(std::string_view a, std::string_view b);

    std::size_t Size() const { return m_size; }

    // The reference held under the name, or NONE.
    template <typename NameOf>
    Ref Find(std::string_view name, const NameOf& nameOf) const;
    // Adds a reference whose name is not held yet.
    template <typename NameOf>
    void Add(Ref ref, const NameOf& nameOf);
    // Empties the table and adds the references in order, calling repeated(ref) for each whose
    // name an earlier one has.
    template <typename NameOf, typename Repeated>
    void Fill(const std::vector<Ref>& refs, const NameOf& nameOf, const Repeated& repeated);

private:
    static std::uint64_t Hash(std::string_view name);

    // The slot holding the name's reference, or the free slot where it would go.
    template <typename NameOf>
    std::size_t SlotOf(std::string_view name, const NameOf& nameOf) const
    {
        std::size_t at = Home(Hash(name));
        while (m_slots[at] != NONE && !SameName(nameOf(m_slots[at]), name))
            at = After(at);
        return at;
    }
    // Puts the reference in the first free slot from its name's home: the names held are
    // distinct, so that a name added is compared with none.
    template <typename NameOf>
    void Place(Ref ref, const NameOf& nameOf)
    {
        std::size_t at = Home(Hash(nameOf(ref)));
        while (m_slots[at] != NONE)
            at = After(at);
        m_slots[at] = ref;
    }
    std::size_t Home(std::uint64_t hash) const
    {
        return static_cast<std::size_t>(((hash >> 32) * m_slots.size()) >> 32);
    }
    std::size_t After(std::size_t at) const { return at + 1 == m_slots.size() ? 0 : at + 1; }
    // Half full at most, and a few slots more, so that adding a key to a section just read does
    // not make the table grow, and a name looked for and missing, as every key a batch adds is,
    // meets few others on its way to a free slot.
    static std::size_t SlotsFor(std::size_t count) { return 2 * count + 8; }

    std::vector<Ref> m_slots; // NONE when free
    std::size_t m_size = 0;
};

template <typename NameOf>
CNameIndex::Ref CNameIndex::Find(std::string_view name, const NameOf& nameOf) const
{
    return m_slots.empty() ? NONE : m_slots[SlotOf(name, nameOf)];
}

template <typename NameOf>
void CNameIndex::Add(Ref ref, const NameOf& nameOf)
{
    if (2 * (m_size + 1) > m_slots.size()) {
        // Twice the room, so that names added one by one seldom make it grow.
        const std::vector<Ref> held = std::move(m_slots);
        m_slots.assign(SlotsFor(2 * m_size + 1), NONE);
        for (const Ref each : held) {
            if (each != NONE)
                Place(each, nameOf);
        }
    }
    Place(ref, nameOf);
    ++m_size;
}

template <typename NameOf, typename Repeated>
void CNameIndex::Fill(const std::vector<Ref>& refs, const NameOf& nameOf, const Repeated& repeated)
{
    m_slots.assign(SlotsFor(refs.size()), NONE);
    m_size = 0;
    for (const Ref ref : refs) {
        const std::size_t at = SlotOf(nameOf(ref), nameOf);
        if (m_slots[at] != NONE) {
            repeated(ref);
            continue;
        }
        m_slots[at] = ref;
        ++m_size;
    }
}
