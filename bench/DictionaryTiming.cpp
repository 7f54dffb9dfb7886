/*
 * Prepares the dictionary file of a BenchHome and times reads of it, either of the bare bytes or
 * through CWordDictionary with nothing cached. The file must have been written before the other
 * functions are called.
 */
#include "DictionaryTiming.h"

#include "CProfileLocation.h"
#include "CProfileSnapshot.h"
#include "CWordDictionary.h"

#include <algorithm>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

void WriteDictionary(const BenchHome& home, const std::string& text)
{
    std::ofstream(home.DictionaryPath(), std::ios::binary | std::ios::trunc) << text;
}

double ReadSeconds(const BenchHome& home)
{
    const std::string path = home.DictionaryPath().string();
    // Opening, allocating the buffer and closing are timed along with the read; only building the
    // path is left out.
    return BestSeconds(7, [&] {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (file < 0 || fstat(file, &info) != 0)
            std::abort();
        std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = read(file, bytes.data() + done, bytes.size() - done);
            if (got <= 0)
                std::abort();
            done += static_cast<std::size_t>(got);
        }
        close(file);
    });
}

void TouchDictionary(const BenchHome& home)
{
    if (utimensat(AT_FDCWD, home.DictionaryPath().c_str(), nullptr, 0) != 0)
        std::abort();
}

void ForgetCachedDictionary(const BenchHome& home)
{
    const std::string path = home.DictionaryPath().string();
    std::rename(path.c_str(), (path + ".away").c_str());
    // Constructed only for its effect: it looks for the file while that is renamed away. The
    // second rename must follow, or later reads would find no dictionary.
    const CProfileSnapshot missing(CProfileLocation::DICTIONARY_FILE);
    std::rename((path + ".away").c_str(), path.c_str());
}

double ColdListWordsSeconds(const BenchHome& home)
{
    const CWordDictionary dictionary;
    double best = 1e30;
    for (int i = 0; i < 5; ++i) {
        // Needed before each run, because the ListWords before it leaves the file cached. It
        // stands outside the timed body, so the renames do not count.
        ForgetCachedDictionary(home);
        best = std::min(best, BestSeconds(1, [&] { benchmark::DoNotOptimize(dictionary.ListWords()); }));
    }
    return best;
}
