// A set of texts held elsewhere, for a batch that must tell which of many texts it has met:
// the texts are views that the caller keeps alive, in one open-addressed table sized up front,
// so that a text costs no node and no copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class CTextSet {
public:
    // Makes room for this many texts, so that the table does not grow in steps.
    void Reserve(std::size_t texts);
    // True when the text was new; the set then refers to its bytes until it is destroyed.
    bool Insert(std::string_view text);
    std::size_t Size() const { return m_texts.size(); }

private:
    void Rehash(std::size_t slots);

    // The texts in the order met; a slot holds a text's hash in its top half and its place
    // in m_texts plus one below, 0 when free, so that the table stays small enough for the cache.
    std::vector<std::string_view> m_texts;
    std::vector<std::uint64_t> m_slots;
};
