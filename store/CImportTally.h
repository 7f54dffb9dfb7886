// What an import takes from its word lists: the acceptable words, each once, in the order read,
// and a count of every line it passed over and why; afterwards, how many went to each group.
#pragma once

#include "CString.h"
#include "CWordDictionary.h"
#include "CWordRule.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class CImportTally {
public:
    enum class Skip { TooShort, NotLetters, TooLong, Capitals, Repeated, Stored };
    static constexpr int SKIP_KINDS = 6;

    explicit CImportTally(bool keepCapitals);

    // Makes room for the words of lists of this many bytes, so that their list is not copied
    // as it grows; only the pages the words fill are ever touched.
    void Expect(std::uint64_t bytes);
    // One line of a list; cut when it was too long to keep whole. Blank lines count for nothing.
    void Offer(std::string_view line, bool cut);
    // The acceptable words so far, each once, in the order first met: how many, and the text of
    // each, which lives as long as the tally and is offered no more lines.
    std::size_t CandidateCount();
    std::string_view CandidateAt(std::size_t at) const { return m_candidates[at].Text(); }
    // Takes note of the candidates that went into the dictionary, filed[i] for candidate i; the
    // others were stored already.
    void Filed(const std::vector<bool>& filed);
    // The same note for a dry run: the candidates that are not among the stored texts would go in.
    void WouldFile(const std::unordered_set<std::string>& stored);

    int Added(int group) const { return m_added[static_cast<std::size_t>(group)]; }
    int AddedTotal() const;
    int Skipped(Skip skip) const { return m_skipped[static_cast<std::size_t>(skip)]; }

    // The summary a player reads after an import, or after a dry run of one.
    void Print(std::ostream& out, bool dryRun) const;

private:
    // A word of at most seven letters in eight bytes, its length in the last: a list of a
    // million words takes 8 MB.
    class Word {
    public:
        explicit Word(std::string_view text);
        std::string_view Text() const { return std::string_view(m_bytes.data(), static_cast<std::size_t>(m_bytes.back())); }
        bool operator<(const Word& other) const { return m_bytes < other.m_bytes; }
        bool operator==(const Word& other) const { return m_bytes == other.m_bytes; }

    private:
        std::array<char, 8> m_bytes {};
    };

    void Count(Skip skip) { ++m_skipped[static_cast<std::size_t>(skip)]; }
    // Keeps the first of every word and counts the others as repeats.
    void DropRepeats();
    void CountAdded(std::string_view word) { ++m_added[static_cast<std::size_t>(CWordRule::GroupOf(word))]; }

    bool m_keepCapitals;
    std::vector<Word> m_candidates;
    bool m_distinct = true; // no candidate repeats another
    std::array<int, CWordDictionary::GROUP_COUNT> m_added {};
    std::array<int, SKIP_KINDS> m_skipped {};
};
