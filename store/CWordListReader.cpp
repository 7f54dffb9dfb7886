/*
 * Reads a file or an already open descriptor block by block and hands on its lines, cut to
 * MAX_LINE. Read picks the descriptor and ReadFrom does the work; a file opened here is closed
 * here. A line within one block goes out as a view into that block, while one that crosses a
 * block's end is gathered in a buffer first. Either view is good only during the handler's call,
 * so a handler that keeps a line must copy it.
 */
#include "CWordListReader.h"

#include <algorithm>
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

} // namespace

CWordListReader::CWordListReader(std::string name, int standardInput)
    : m_name(std::move(name)), m_standardInput(standardInput) {}

std::string CWordListReader::DisplayName() const
{
    return IsStandardInput(m_name) ? "(standard input)" : m_name;
}

std::uint64_t CWordListReader::Size() const
{
    // Standard input redirected from a file has a size too; a failed stat gives 0, the same as a
    // pipe.
    struct stat info {};
    const int result = IsStandardInput(m_name) ? fstat(m_standardInput, &info) : stat(m_name.c_str(), &info);
    return result == 0 && S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
}

bool CWordListReader::Fail(const std::string& reason)
{
    m_error = reason;
    return false;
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

bool CWordListReader::ReadFrom(int fd, const LineHandler& onLine, const ProgressHandler& onProgress)
{
    struct stat info {};
    // A directory can be opened for reading, so it is turned down here, before the first block.
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
        return Fail(std::strerror(EISDIR));
    std::vector<char> block(kBlockSize);
    std::string line;
    bool cut = false;
    std::uint64_t done = 0;
    const auto handOn = [&] {
        onLine(line, cut);
        line.clear();
        cut = false;
    };
    while (true) {
        const ssize_t got = read(fd, block.data(), block.size());
        if (got < 0) {
            // A signal came before any byte was read, so asking again loses nothing.
            if (errno == EINTR)
                continue;
            return Fail(std::strerror(errno));
        }
        if (got == 0)
            break;
        // The whole block is searched before its lines go out, but lines of earlier blocks may
        // have been handed on already when this fails.
        const char* const end = block.data() + got;
        // A NUL byte never stands in a text file; what holds one is a program, an image or an archive.
        if (std::memchr(block.data(), '\0', static_cast<std::size_t>(got)))
            return Fail("binary file, not a word list");
        for (const char* at = block.data(); at < end;) {
            const char* const newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            const char* const stop = newline ? newline : end;
            // A line that starts and ends within the block goes on as it stands there, uncopied.
            if (newline && line.empty() && !cut) {
                const std::size_t length = static_cast<std::size_t>(newline - at);
                onLine(std::string_view(at, std::min(length, MAX_LINE)), length > MAX_LINE);
                at = newline + 1;
                continue;
            }
            // Room for one byte past the limit tells a cut line from one of exactly 64. With 60
            // bytes held and 40 more to come, 5 are taken, the 65 are trimmed to 64 and cut is
            // set.
            const std::size_t room = MAX_LINE + 1 - std::min(line.size(), MAX_LINE + 1);
            const std::size_t take = std::min(room, static_cast<std::size_t>(stop - at));
            line.append(at, take);
            if (line.size() > MAX_LINE) {
                line.resize(MAX_LINE);
                cut = true;
            }
            if (newline)
                handOn();
            at = newline ? newline + 1 : end;
        }
        done += static_cast<std::uint64_t>(got);
        // A stop is no failure: the result is true and an unfinished line is dropped, so the
        // caller must remember that its handler said no.
        if (onProgress && !onProgress(done))
            return true;
    }
    // The last line may end without an LF.
    if (!line.empty() || cut)
        handOn();
    return true;
}
