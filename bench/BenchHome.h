// What the store's and the word tool's benchmarks share: a private XDG home for the profile
// files, and the baselines they are measured against, one parse and one rewrite of a file.
#pragma once

#include "CAtomicFileWriter.h"
#include "CProfileDocument.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

class BenchHome {
public:
    BenchHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lexigrid-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_root = pattern;
        setenv("XDG_DATA_HOME", m_root.c_str(), 1);
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        std::filesystem::create_directories(m_root / "lexigrid");
    }
    ~BenchHome() { std::filesystem::remove_all(m_root); }
    BenchHome(const BenchHome&) = delete;
    BenchHome& operator=(const BenchHome&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path DictionaryPath() const { return m_root / "lexigrid" / "Lexigrid.dct"; }
    std::string DictionaryBytes() const
    {
        std::ifstream in(DictionaryPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_root;
};

template <typename Body>
double BestSeconds(int repeats, Body body)
{
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        body();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The best of several parses of a file's bytes, already in memory and shared with the document,
// as a read leaves them, so that no copy of them is timed.
inline double ParseSeconds(const std::shared_ptr<const std::string>& bytes, int repeats = 7)
{
    return BestSeconds(repeats, [&] {
        CProfileDocument document(bytes);
        benchmark::DoNotOptimize(&document);
    });
}

// The best of several rewrites of a file: its bytes written to a temporary file, flushed and
// renamed into place.
inline double RewriteSeconds(const std::string& path, const std::string& bytes, int repeats = 7)
{
    return BestSeconds(repeats, [&] { CAtomicFileWriter::Replace(path, bytes); });
}
