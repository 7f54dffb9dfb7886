/*
 * Feeds the lines of a file, or of a descriptor that is already open, to a callback. Read clears
 * the last error, settles on the descriptor and leaves the loop to ReadFrom, which passes lines
 * through HandOn to be cut. Failures go through Fail, so a false answer has its reason in m_error;
 * lines handed on before a failure are not taken back.
 */
#include "CWordListReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kBlockSize = 1 << 16;

bool IsStandardInput(const std::string& name)
{
    return name == "-";
}

void HandOn(std::string_view line, const CWordListReader::LineHandler& onLine)
{
    onLine(line.substr(0, CWordListReader::MAX_LINE), line.size() > CWordListReader::MAX_LINE);
}

} // namespace

CWordListReader::CWordListReader(std::string name, int standardInput)
    : m_name(std::move(name)), m_standardInput(standardInput) {}

std::string CWordListReader::DisplayName() const
{
    return IsStandardInput(m_name) ? "(standard input)" : m_name;
}

std::uint64_t CWordListReader::Size() const
{
    struct stat info {};
    // Standard input redirected from a regular file has a size too; a pipe or a failed call ends
    // up as 0.
    const int result = IsStandardInput(m_name) ? fstat(m_standardInput, &info) : stat(m_name.c_str(), &info);
    return result == 0 && S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
}

bool CWordListReader::Read(const LineHandler& onLine, const ProgressHandler& onProgress)
{
    m_error.clear();
    if (IsStandardInput(m_name))
        return ReadFrom(m_standardInput, onLine, onProgress);
    const int fd = open(m_name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fail(std::strerror(errno));
    const bool read = ReadFrom(fd, onLine, onProgress);
    close(fd);
    return read;
}

bool CWordListReader::Fail(const std::string& reason)
{
    m_error = reason;
    return false;
}

// Each block is read after the start of a line that the block before left open; a line that
// grows past MAX_LINE is handed on cut at once, and the rest of it is passed over.
bool CWordListReader::ReadFrom(int fd, const LineHandler& onLine, const ProgressHandler& onProgress)
{
    // Room for a full block behind the longest open line: carried never exceeds MAX_LINE, as
    // anything longer is handed on and dropped below. The views given to onLine point in here, so
    // they hold only during the call.
    std::vector<char> buffer(MAX_LINE + kBlockSize);
    std::size_t carried = 0;
    bool passingOver = false;
    std::uint64_t done = 0;
    while (true) {
        const ssize_t got = read(fd, buffer.data() + carried, kBlockSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Fail(std::strerror(errno));
        if (got == 0)
            break;
        // A NUL byte never stands in a text file; what holds one is a program, an image or an archive.
        if (std::memchr(buffer.data() + carried, '\0', static_cast<std::size_t>(got)))
            return Fail("binary file, not a word list");
        const char* at = buffer.data();
        const char* const end = at + carried + got;
        while (const char* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) {
            if (!passingOver)
                HandOn(std::string_view(at, static_cast<std::size_t>(newline - at)), onLine);
            passingOver = false;
            at = newline + 1;
        }
        // A line of exactly 64 bytes is still carried, since its LF may come next. With 65 or more
        // it goes out cut now, and passingOver keeps its tail from being handed on as a line of
        // its own.
        if (!passingOver && static_cast<std::size_t>(end - at) > MAX_LINE) {
            HandOn(std::string_view(at, static_cast<std::size_t>(end - at)), onLine);
            passingOver = true;
        }
        carried = passingOver ? 0 : static_cast<std::size_t>(end - at);
        std::memmove(buffer.data(), at, carried);
        done += static_cast<std::uint64_t>(got);
        if (onProgress && !onProgress(done))
            return true;
    }
    // The last line may lack an LF. After a cut line carried is 0, so its tail adds nothing here.
    if (carried > 0)
        HandOn(std::string_view(buffer.data(), carried), onLine);
    return true;
}
