/*
 * Gives a benchmark a private home directory for as long as the object lives, with the XDG data
 * and config variables of the process pointed at it, and works on the dictionary file inside. The
 * dictionary has to be written before it is timed or touched, since both abort when the file is
 * missing.
 */
#include "BenchHome.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

BenchHome::BenchHome()
{
    // mkdtemp fills in the X characters in place, so the same string holds the real path
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "lexigrid-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    m_root = pattern;
    setenv("XDG_DATA_HOME", m_root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
    // An ofstream creates no folders, so this one must exist before the first write.
    std::filesystem::create_directories(m_root / "lexigrid");
}

BenchHome::~BenchHome()
{
    std::filesystem::remove_all(m_root);
}

void BenchHome::WriteDictionary(const std::string& text) const
{
    std::ofstream(DictionaryPath(), std::ios::binary | std::ios::trunc) << text;
}

double BenchHome::ReadSeconds() const
{
    double best = 1e30;
    for (int i = 0; i < 7; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const int file = open(DictionaryPath().c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (file < 0 || fstat(file, &info) != 0)
            std::abort();
        std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t done = 0;
        // One read may return fewer bytes than asked for; an end before the size fstat gave
        // aborts, and an empty file skips the loop.
        while (done < bytes.size()) {
            const ssize_t got = read(file, bytes.data() + done, bytes.size() - done);
            if (got <= 0)
                std::abort();
            done += static_cast<std::size_t>(got);
        }
        close(file);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BenchHome::Touch() const
{
    // A null times argument sets both access and modification time to now and leaves the content
    // alone.
    if (utimensat(AT_FDCWD, DictionaryPath().c_str(), nullptr, 0) != 0)
        std::abort();
}

void BenchHome::WaitUntilTrusted() const
{
    // The game compares a file by content while its times are less than two seconds old.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
}
