#include "CImportTally.h"

#include "CWordRule.h"

#include <algorithm>
#include <iomanip>
#include <numeric>

namespace {

// How many acceptable words wait for the repeat check: a batch small enough to stay in the cache.
constexpr std::size_t kWaitingWords = 256;
// How much of the lists is read before their words per byte are taken as a guide.
constexpr std::uint64_t kSampleBytes = 1 << 16;
// The most words the tally makes room for ahead; beyond, it grows as it goes.
constexpr std::uint64_t kMostExpected = 1 << 20;

// The reasons in the order the summary lists them.
constexpr CImportTally::Skip kSkipOrder[CImportTally::SKIP_KINDS] = {
    CImportTally::Skip::Capitals, CImportTally::Skip::NotLetters, CImportTally::Skip::TooShort,
    CImportTally::Skip::TooLong,  CImportTally::Skip::Repeated,   CImportTally::Skip::Stored,
};

std::string SkipText(CImportTally::Skip skip)
{
    switch (skip) {
    case CImportTally::Skip::Capitals:
        return "with a capital letter (names; --keep-capitals keeps them)";
    case CImportTally::Skip::NotLetters:
        return "with other characters than the letters A to Z";
    case CImportTally::Skip::TooShort:
        return CWordRule::Explain(CWordRule::Fault::TooShort);
    case CImportTally::Skip::TooLong:
        return CWordRule::Explain(CWordRule::Fault::TooLong);
    case CImportTally::Skip::Repeated:
        return "repeated in the input";
    case CImportTally::Skip::Stored:
        return "already in the dictionary";
    }
    return std::string();
}

CImportTally::Skip SkipFor(CWordRule::Fault fault)
{
    switch (fault) {
    case CWordRule::Fault::TooShort:
        return CImportTally::Skip::TooShort;
    case CWordRule::Fault::TooLong:
        return CImportTally::Skip::TooLong;
    case CWordRule::Fault::NotLetters:
    case CWordRule::Fault::None:
        break;
    }
    return CImportTally::Skip::NotLetters;
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// The line without the blanks and line ends around it, as CString's TrimLeft and TrimRight leave it.
std::string_view Trimmed(std::string_view line)
{
    const char* first = line.data();
    const char* last = first + line.size();
    while (first < last && IsBlank(*first))
        ++first;
    while (last > first && IsBlank(last[-1]))
        --last;
    return std::string_view(first, static_cast<std::size_t>(last - first));
}

// The candidates counted by length and repeated letter, the two things that make a group, and
// put in their groups once counted.
class ShapeCount {
public:
    void Add(std::uint64_t candidate)
    {
        ++m_counts[CSeenWords::TextOf(candidate).size()][CSeenWords::IsMarked(candidate) ? 1 : 0];
    }

    void IntoGroups(std::array<int, CWordDictionary::GROUP_COUNT>& added) const
    {
        added.fill(0);
        for (std::size_t length = 0; length < m_counts.size(); ++length) {
            for (const bool repeats : {false, true}) {
                const int group = CWordRule::GroupOf(length, repeats);
                if (group >= 0)
                    added[static_cast<std::size_t>(group)] += m_counts[length][repeats ? 1 : 0];
            }
        }
    }

private:
    std::array<std::array<int, 2>, CSeenWords::MAX_LENGTH + 1> m_counts {};
};

} // namespace

CImportTally::CImportTally(bool keepCapitals) : m_keepCapitals(keepCapitals)
{
    m_waiting.reserve(kWaitingWords);
}

void CImportTally::Expect(std::uint64_t bytes)
{
    // No list holds more words than its bytes allow, a word of three letters and its line end a
    // line. Beyond a million words the tally grows as it goes, so that a huge file that holds
    // few words costs no memory for nothing.
    constexpr std::uint64_t kShortestLine = CWordRule::MIN_LENGTH + 1;
    const std::size_t lines = static_cast<std::size_t>(std::min(bytes / kShortestLine, kMostExpected));
    m_candidates.reserve(lines);
    m_expectedBytes = bytes;
}

void CImportTally::Progress(std::uint64_t bytes)
{
    if (m_sizedFromSample || bytes < kSampleBytes || bytes >= m_expectedBytes)
        return;
    m_sizedFromSample = true;
    // Half of what the sample projects: lists sorted by length start with their densest part,
    // and a table too small doubles only once more, while one too large costs pages for nothing.
    const double met = static_cast<double>(m_seen.Size() + m_waiting.size());
    const double projected = met * static_cast<double>(m_expectedBytes) / static_cast<double>(bytes) / 2;
    m_seen.Reserve(static_cast<std::size_t>(std::min(projected, static_cast<double>(kMostExpected))));
}

void CImportTally::Offer(std::string_view line, bool cut)
{
    const std::string_view word = Trimmed(line);
    if (word.empty())
        return;
    const CWordRule::Verdict verdict = CWordRule::Judge(word);
    if (cut) {
        Count(verdict.lettersOnly ? Skip::TooLong : Skip::NotLetters);
        return;
    }
    if (verdict.fault != CWordRule::Fault::None) {
        Count(SkipFor(verdict.fault));
        return;
    }
    if (!m_keepCapitals && verdict.capital) {
        Count(Skip::Capitals);
        return;
    }
    m_waiting.push_back(CSeenWords::Packed(word, verdict.repeatsALetter));
    if (m_waiting.size() == kWaitingWords)
        Settle();
}

void CImportTally::Settle()
{
    const std::size_t offered = m_waiting.size();
    m_seen.KeepNew(m_waiting);
    m_skipped[static_cast<std::size_t>(Skip::Repeated)] += static_cast<int>(offered - m_waiting.size());
    m_candidates.insert(m_candidates.end(), m_waiting.begin(), m_waiting.end());
    m_waiting.clear();
}

std::size_t CImportTally::CandidateCount()
{
    Settle();
    return m_candidates.size();
}

void CImportTally::Filed(const std::vector<bool>& filed)
{
    Settle();
    ShapeCount shapes;
    int stored = 0;
    for (std::size_t at = 0; at < m_candidates.size(); ++at) {
        if (at < filed.size() && filed[at])
            shapes.Add(m_candidates[at]);
        else
            ++stored;
    }
    shapes.IntoGroups(m_added);
    m_skipped[static_cast<std::size_t>(Skip::Stored)] = stored;
}

void CImportTally::WouldFile(const std::unordered_set<std::string>& stored)
{
    Settle();
    ShapeCount shapes;
    int storedAlready = 0;
    for (const std::uint64_t& packed : m_candidates) {
        if (stored.count(std::string(CSeenWords::TextOf(packed))))
            ++storedAlready;
        else
            shapes.Add(packed);
    }
    shapes.IntoGroups(m_added);
    m_skipped[static_cast<std::size_t>(Skip::Stored)] = storedAlready;
}

int CImportTally::AddedTotal() const
{
    return std::accumulate(m_added.begin(), m_added.end(), 0);
}

void CImportTally::Print(std::ostream& out, bool dryRun) const
{
    out << (dryRun ? "Would add " : "Added ") << AddedTotal() << (AddedTotal() == 1 ? " word" : " words")
        << (dryRun ? " (dry run: nothing written)" : "") << ":\n";
    for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group)
        out << "  " << std::left << std::setw(8) << CWordDictionary::GroupKeyAt(group).c_str() << std::right
            << std::setw(7) << Added(group) << '\n';
    const int skipped = std::accumulate(m_skipped.begin(), m_skipped.end(), 0);
    out << "Skipped " << skipped << ":\n";
    for (const Skip skip : kSkipOrder) {
        if (Skipped(skip) > 0)
            out << "  " << std::setw(7) << Skipped(skip) << "  " << SkipText(skip) << '\n';
    }
}
