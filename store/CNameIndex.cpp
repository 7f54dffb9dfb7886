#include "CNameIndex.h"

std::uint64_t CNameIndex::HashFolded(const char* text, std::size_t length)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (std::size_t i = 0; i < length; ++i) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<unsigned char>(ch - 'A' + 'a');
        hash = (hash ^ ch) * 0x100000001b3ULL;
    }
    // FNV mixes poorly for short names that differ only at the end; the slot is chosen by the
    // high half, so spread every bit over it.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 33;
    return hash;
}
