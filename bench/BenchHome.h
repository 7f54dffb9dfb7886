// A private home for one benchmark: fresh XDG folders, with a generated word dictionary where
// the game looks for it.
#pragma once

#include <filesystem>
#include <string>

class BenchHome {
public:
    BenchHome();
    ~BenchHome();
    BenchHome(const BenchHome&) = delete;
    BenchHome& operator=(const BenchHome&) = delete;

    std::filesystem::path DictionaryPath() const { return m_root / "lexigrid" / "Lexigrid.dct"; }
    void WriteDictionary(const std::string& text) const;
    // The seconds of one read of the dictionary's bytes into memory, the best of a few.
    double ReadSeconds() const;
    // Gives the dictionary a change time of now, as a write by another program would.
    void Touch() const;
    // Waits until the dictionary's times are old enough for the game to trust them.
    void WaitUntilTrusted() const;

private:
    std::filesystem::path m_root;
};
