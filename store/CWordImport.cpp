#include "CWordImport.h"

#include "CWordRule.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iomanip>
#include <numeric>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The most words an import makes room for ahead; beyond, its list grows as it goes.
constexpr std::uint64_t kMostExpected = 1 << 20;
constexpr std::size_t kBlockSize = 1 << 16;
// A line longer than this is judged cut to this length: no word comes near it.
constexpr std::size_t kLongestLine = 64;

bool IsStandardInput(const std::string& name)
{
    return name == "-";
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// The line without the blanks and line ends around it, as CString's TrimLeft and TrimRight leave it.
std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

} // namespace

CWordImport::Word::Word(std::string_view text)
{
    if (text.size() >= m_bytes.size())
        throw std::length_error("a candidate has at most seven letters");
    std::copy(text.begin(), text.end(), m_bytes.begin());
    m_bytes.back() = static_cast<char>(text.size());
}

CWordImport::CWordImport(std::vector<std::string> lists, bool keepCapitals, int standardInput)
    : m_lists(std::move(lists)), m_keepCapitals(keepCapitals), m_standardInput(standardInput) {}

CWordImport::Outcome CWordImport::Count(const Progress& progress)
{
    if (const Outcome read = Read(progress); read != Outcome::Done)
        return read;
    Tell(CWordDictionary().FatesOf(m_candidates.size(), Candidate()));
    return Outcome::Done;
}

CWordImport::Outcome CWordImport::Import(const Progress& progress)
{
    if (const Outcome read = Read(progress); read != Outcome::Done)
        return read;
    std::vector<CWordDictionary::Fate> fates;
    const CWriteStatus written = CWordDictionary().AddBatch(m_candidates.size(), Candidate(), &fates);
    // A full group's refusal comes with the fates of a batch that was written, and is counted
    // among the lines passed over.
    if (!written && fates.empty()) {
        m_written = written;
        return Outcome::WriteFailed;
    }
    Tell(fates);
    return Outcome::Done;
}

int CWordImport::AddedTotal() const
{
    return std::accumulate(m_added.begin(), m_added.end(), 0);
}

void CWordImport::Print(std::ostream& out, bool dryRun) const
{
    const std::string reasons[SKIP_KINDS] = {
        "with a capital letter (names; --keep-capitals keeps them)",
        "with other characters than the letters A to Z",
        CWordRule::Explain(CWordRule::Fault::TooShort),
        CWordRule::Explain(CWordRule::Fault::TooLong),
        "repeated in the input",
        "already in the dictionary",
        "in a word group that is full",
    };
    out << (dryRun ? "Would add " : "Added ") << AddedTotal() << (AddedTotal() == 1 ? " word" : " words")
        << (dryRun ? " (dry run: nothing written)" : "") << ":\n";
    for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group)
        out << "  " << std::left << std::setw(8) << CWordDictionary::GroupKeyAt(group).c_str() << std::right
            << std::setw(7) << Added(group) << '\n';
    out << "Skipped " << std::accumulate(m_skipped.begin(), m_skipped.end(), 0) << ":\n";
    for (std::size_t skip = 0; skip < SKIP_KINDS; ++skip) {
        if (m_skipped[skip] > 0)
            out << "  " << std::setw(7) << m_skipped[skip] << "  " << reasons[skip] << '\n';
    }
}

CWordImport::Outcome CWordImport::Read(const Progress& progress)
{
    m_candidates.clear();
    m_added.fill(0);
    m_skipped.fill(0);
    m_failedList.clear();
    m_readError.clear();
    m_written = CWriteStatus {};
    std::uint64_t total = 0;
    for (const std::string& name : m_lists)
        total += SizeOf(name);
    // No list holds more words than its bytes allow, a word of three letters and its line end a
    // line, so that the list of words is not copied as it grows; beyond a million words it grows
    // as it goes, so that a huge file that holds few words costs no memory for nothing.
    m_candidates.reserve(static_cast<std::size_t>(std::min(total / (CWordRule::MIN_LENGTH + 1), kMostExpected)));
    std::uint64_t before = 0;
    for (const std::string& name : m_lists) {
        bool goOn = true;
        const std::uint64_t read = ReadList(name, [&](std::uint64_t done) {
            goOn = !progress || progress(before + done, total);
            return goOn;
        });
        if (!m_readError.empty()) {
            m_failedList = IsStandardInput(name) ? "(standard input)" : name;
            return Outcome::ReadFailed;
        }
        if (!goOn)
            return Outcome::Cancelled;
        before += read;
    }
    if (progress && !progress(before, total))
        return Outcome::Cancelled;
    return Outcome::Done;
}

std::uint64_t CWordImport::SizeOf(const std::string& list) const
{
    struct stat info {};
    const int result = IsStandardInput(list) ? fstat(m_standardInput, &info) : stat(list.c_str(), &info);
    return result == 0 && S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
}

std::uint64_t CWordImport::ReadList(const std::string& list, const std::function<bool(std::uint64_t done)>& goOn)
{
    if (IsStandardInput(list))
        return ReadLines(m_standardInput, goOn);
    const int fd = open(list.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        m_readError = std::strerror(errno);
        return 0;
    }
    const std::uint64_t read = ReadLines(fd, goOn);
    close(fd);
    return read;
}

// Each block is read after the start of a line that the block before left open; a line that
// grows past the longest is judged cut at once, and the rest of it is passed over. A folder is
// refused by its read, and a NUL byte, which never stands in a text file, refuses a program, an
// image or an archive.
std::uint64_t CWordImport::ReadLines(int fd, const std::function<bool(std::uint64_t done)>& goOn)
{
    std::vector<char> buffer(kLongestLine + kBlockSize);
    std::size_t carried = 0;
    bool passingOver = false;
    std::uint64_t done = 0;
    while (true) {
        const ssize_t got = read(fd, buffer.data() + carried, kBlockSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            m_readError = std::strerror(errno);
        else if (got > 0 && std::memchr(buffer.data() + carried, '\0', static_cast<std::size_t>(got)))
            m_readError = "binary file, not a word list";
        if (got <= 0 || !m_readError.empty())
            break;
        const char* at = buffer.data();
        const char* const end = at + carried + got;
        while (const char* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) {
            if (!passingOver)
                Offer(std::string_view(at, static_cast<std::size_t>(newline - at)));
            passingOver = false;
            at = newline + 1;
        }
        if (!passingOver && static_cast<std::size_t>(end - at) > kLongestLine) {
            Offer(std::string_view(at, static_cast<std::size_t>(end - at)));
            passingOver = true;
        }
        carried = passingOver ? 0 : static_cast<std::size_t>(end - at);
        std::memmove(buffer.data(), at, carried);
        done += static_cast<std::uint64_t>(got);
        if (!goOn(done))
            return done;
    }
    if (carried > 0 && m_readError.empty())
        Offer(std::string_view(buffer.data(), carried));
    return done;
}

void CWordImport::Offer(std::string_view line)
{
    const std::string_view word = Trimmed(line.substr(0, kLongestLine));
    if (word.empty())
        return;
    const CWordRule::Verdict verdict = CWordRule::Judge(word);
    if (line.size() > kLongestLine)
        return PassOver(verdict.lettersOnly ? Skip::TooLong : Skip::NotLetters);
    switch (verdict.fault) {
    case CWordRule::Fault::TooShort:
        return PassOver(Skip::TooShort);
    case CWordRule::Fault::NotLetters:
        return PassOver(Skip::NotLetters);
    case CWordRule::Fault::TooLong:
        return PassOver(Skip::TooLong);
    case CWordRule::Fault::None:
        break;
    }
    if (!m_keepCapitals && verdict.capital)
        return PassOver(Skip::Capitals);
    m_candidates.emplace_back(word);
}

void CWordImport::Tell(const std::vector<CWordDictionary::Fate>& fates)
{
    for (std::size_t at = 0; at < fates.size(); ++at) {
        switch (fates[at]) {
        case CWordDictionary::Fate::Filed:
            ++m_added[static_cast<std::size_t>(CWordRule::GroupOf(m_candidates[at].Text()))];
            break;
        case CWordDictionary::Fate::Repeated:
            PassOver(Skip::Repeated);
            break;
        case CWordDictionary::Fate::Stored:
            PassOver(Skip::Stored);
            break;
        case CWordDictionary::Fate::GroupFull:
            PassOver(Skip::GroupFull);
            break;
        }
    }
}

CWordDictionary::TextAt CWordImport::Candidate() const
{
    return [this](std::size_t at) { return m_candidates[at].Text(); };
}
