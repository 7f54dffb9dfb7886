// What an import takes from its word lists: the acceptable words, each once, in the order read,
// and a count of every line it passed over and why; afterwards, how many went to each group.
#pragma once

#include "CSeenWords.h"
#include "CString.h"
#include "CWordDictionary.h"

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

    // Makes room for the candidates of lists of this many bytes, so that their vector is never
    // copied as it grows; only the pages the words fill are ever touched.
    void Expect(std::uint64_t bytes);
    // How many bytes of the lists have been read so far; once a first sample has been read, the
    // set of words seen is sized for what it projects over the whole.
    void Progress(std::uint64_t bytes);
    // One line of a list; cut when it was too long to keep whole. Blank lines count for nothing.
    void Offer(std::string_view line, bool cut);
    // The acceptable words so far, without repeats: how many, and the text of each, which lives
    // as long as the tally and is not added to.
    std::size_t CandidateCount();
    std::string_view CandidateAt(std::size_t at) const { return CSeenWords::TextOf(m_candidates[at]); }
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
    void Count(Skip skip) { ++m_skipped[static_cast<std::size_t>(skip)]; }
    // Takes the words waiting for the repeat check into the candidates, or counts them as repeats.
    void Settle();

    bool m_keepCapitals;
    std::uint64_t m_expectedBytes = 0;
    bool m_sizedFromSample = false;
    // Packed as the set of words seen packs them: eight bytes a word.
    std::vector<std::uint64_t> m_candidates;
    CSeenWords m_seen;
    // Acceptable words, packed, not yet checked for repeats: the set looks through a batch at once.
    std::vector<std::uint64_t> m_waiting;
    std::array<int, CWordDictionary::GROUP_COUNT> m_added {};
    std::array<int, SKIP_KINDS> m_skipped {};
};
