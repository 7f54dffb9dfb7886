// What an import takes from its word lists: the acceptable words in the order read, and a count
// of every line it passed over and why; afterwards, how many went to each group.
#pragma once

#include "CWordDictionary.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

class CImportTally {
public:
    explicit CImportTally(bool keepCapitals);

    // Makes room for the words of lists of this many bytes, so that their list is not copied
    // as it grows; only the pages the words fill are ever touched.
    void Expect(std::uint64_t bytes);
    // One line of a list; cut when it was too long to keep whole. Blank lines count for nothing.
    void Offer(std::string_view line, bool cut);
    // The acceptable words so far, in the order read: how many, and the text of each, which
    // lives as long as the tally and is offered no more lines.
    std::size_t CandidateCount() const { return m_candidates.size(); }
    std::string_view CandidateAt(std::size_t at) const { return m_candidates[at].Text(); }
    // Takes note of what the dictionary did, or would do, with each candidate.
    void Count(const std::vector<CWordDictionary::Fate>& fates);

    int Added(int group) const { return m_added[static_cast<std::size_t>(group)]; }
    int AddedTotal() const;

    // The summary a player reads after an import, or after a dry run of one.
    void Print(std::ostream& out, bool dryRun) const;

private:
    // Why lines are passed over, in the order the summary lists them.
    enum class Skip { Capitals, NotLetters, TooShort, TooLong, Repeated, Stored };
    static constexpr std::size_t SKIP_KINDS = 6;

    // A word of at most seven letters in eight bytes, its length in the last: a list of a
    // million words takes 8 MB.
    class Word {
    public:
        explicit Word(std::string_view text);
        std::string_view Text() const { return std::string_view(m_bytes.data(), static_cast<std::size_t>(m_bytes.back())); }

    private:
        std::array<char, 8> m_bytes {};
    };

    void Count(Skip skip) { ++m_skipped[static_cast<std::size_t>(skip)]; }

    bool m_keepCapitals;
    std::vector<Word> m_candidates;
    std::array<int, CWordDictionary::GROUP_COUNT> m_added {};
    std::array<int, SKIP_KINDS> m_skipped {};
};
