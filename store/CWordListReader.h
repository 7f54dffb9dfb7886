// Streams the lines of one word list (a file, or standard input for "-") in blocks, so that a
// list of any size costs memory only for the block being read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class CWordListReader {
public:
    // Lines are handed on without their LF (a CR before it stays); a line longer than this is
    // handed on cut to this length, with cut set: no word comes near it.
    static constexpr std::size_t MAX_LINE = 64;
    using LineHandler = std::function<void(std::string_view line, bool cut)>;
    // Bytes read so far; answering false stops the reading there.
    using ProgressHandler = std::function<bool(std::uint64_t done)>;

    // name "-" reads standardInput, a descriptor the reader does not close.
    CWordListReader(std::string name, int standardInput = 0);

    // The name as messages give it.
    std::string DisplayName() const;
    // The file's size when it is a regular file, else 0.
    std::uint64_t Size() const;
    // Hands on every line, or those up to where the progress handler stopped it; false, with
    // Error() set, when the list cannot be read or is no text.
    bool Read(const LineHandler& onLine, const ProgressHandler& onProgress);
    const std::string& Error() const { return m_error; }

private:
    bool Fail(const std::string& reason);
    bool ReadFrom(int fd, const LineHandler& onLine, const ProgressHandler& onProgress);

    std::string m_name;
    int m_standardInput;
    std::string m_error;
};
