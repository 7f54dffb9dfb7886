// The shared workings of the open-addressed sets of batch imports: tables of 64-bit slots, 0
// for a free one, a power of two in size and at most half full, probed slot after slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace OpenTable {

// The size of a table for this many entries: at most half full, so that a look-up probes a slot or two.
inline std::size_t SlotsFor(std::size_t entries)
{
    std::size_t slots = 16;
    while (slots < entries * 2)
        slots *= 2;
    return slots;
}

// Moves every entry to a table of this many slots; homeOf(entry) gives the slot its probe starts at.
template <typename HomeOf>
void Rehash(std::vector<std::uint64_t>& table, std::size_t slots, HomeOf homeOf)
{
    std::vector<std::uint64_t> old(slots, 0);
    old.swap(table);
    const std::size_t mask = slots - 1;
    for (const std::uint64_t entry : old) {
        if (entry == 0)
            continue;
        std::size_t at = homeOf(entry) & mask;
        while (table[at] != 0)
            at = (at + 1) & mask;
        table[at] = entry;
    }
}

} // namespace OpenTable
