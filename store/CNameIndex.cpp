#include "CNameIndex.h"

#include "CString.h"

bool CNameIndex::SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (CString::ToLower(a[i]) != CString::ToLower(b[i]))
            return false;
    }
    return true;
}

std::uint64_t CNameIndex::Hash(std::string_view name)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char ch : name)
        hash = (hash ^ static_cast<unsigned char>(CString::ToLower(ch))) * 0x100000001b3ULL;
    // FNV mixes poorly for short names that differ only at the end; the slot is chosen by the
    // high half, so spread every bit over it.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 33;
    return hash;
}
