#include "CImportTally.h"

#include "CWordRule.h"

#include <algorithm>
#include <iomanip>
#include <numeric>
#include <stdexcept>

namespace {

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

} // namespace

CImportTally::Word::Word(std::string_view text)
{
    if (text.size() >= m_bytes.size())
        throw std::length_error("a candidate has at most seven letters");
    std::copy(text.begin(), text.end(), m_bytes.begin());
    m_bytes.back() = static_cast<char>(text.size());
}

CImportTally::CImportTally(bool keepCapitals) : m_keepCapitals(keepCapitals) {}

void CImportTally::Expect(std::uint64_t bytes)
{
    // No list holds more words than its bytes allow, a word of three letters and its line end a
    // line. Beyond a million words the tally grows as it goes, so that a huge file that holds
    // few words costs no memory for nothing.
    constexpr std::uint64_t kShortestLine = CWordRule::MIN_LENGTH + 1;
    m_candidates.reserve(static_cast<std::size_t>(std::min(bytes / kShortestLine, kMostExpected)));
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
    m_candidates.emplace_back(word);
    m_distinct = false;
}

// The places of the words sorted by text, the earlier of equal words first: a sorted list
// rather than a set, which for a million words would take several times their 8 MB.
void CImportTally::DropRepeats()
{
    if (m_distinct)
        return;
    std::vector<std::uint32_t> byText(m_candidates.size());
    std::iota(byText.begin(), byText.end(), 0u);
    std::stable_sort(byText.begin(), byText.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return m_candidates[a] < m_candidates[b]; });
    std::vector<bool> repeat(m_candidates.size(), false);
    for (std::size_t at = 1; at < byText.size(); ++at)
        repeat[byText[at]] = m_candidates[byText[at]] == m_candidates[byText[at - 1]];
    byText = {};
    std::size_t kept = 0;
    for (std::size_t at = 0; at < m_candidates.size(); ++at) {
        if (!repeat[at])
            m_candidates[kept++] = m_candidates[at];
    }
    m_skipped[static_cast<std::size_t>(Skip::Repeated)] += static_cast<int>(m_candidates.size() - kept);
    m_candidates.erase(m_candidates.begin() + static_cast<std::ptrdiff_t>(kept), m_candidates.end());
    m_distinct = true;
}

std::size_t CImportTally::CandidateCount()
{
    DropRepeats();
    return m_candidates.size();
}

void CImportTally::Filed(const std::vector<bool>& filed)
{
    DropRepeats();
    m_added.fill(0);
    int stored = 0;
    for (std::size_t at = 0; at < m_candidates.size(); ++at) {
        if (at < filed.size() && filed[at])
            CountAdded(m_candidates[at].Text());
        else
            ++stored;
    }
    m_skipped[static_cast<std::size_t>(Skip::Stored)] = stored;
}

void CImportTally::WouldFile(const std::unordered_set<std::string>& stored)
{
    DropRepeats();
    m_added.fill(0);
    int storedAlready = 0;
    for (const Word& word : m_candidates) {
        if (stored.count(std::string(word.Text())))
            ++storedAlready;
        else
            CountAdded(word.Text());
    }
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
