// The random store check as a libFuzzer target (make fuzz): the input chooses the two files and
// the steps, as the seed does in RandomStoreCheckTest; a longer run is make fuzz FUZZ_SECONDS=N. A run that finds the store and the model
// apart prints what differed and the run, and stops.
//
// Every input uses the same XDG home, its files removed first, so that the store's cache of
// parsed files does not grow with the inputs; a failing input is run again on its own with
//     build/fuzz/tests/store/store_fuzzer FILE
#include "RandomStoreRun.h"
#include "SeededChoices.h"

#include "TempXdg.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kMostSteps = 16;

// The input's bytes as choices, one byte for a choice among at most 256 and more for more; once
// they are used up, choices seeded with them go on, so that a short input is a whole run.
class InputChoices final : public Choices {
public:
    InputChoices(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size), m_rest(Hash(data, size)) {}

    std::uint32_t Below(std::uint32_t below) override
    {
        const std::size_t bytes = below <= 0x100 ? 1 : below <= 0x10000 ? 2 : 4;
        if (m_at + bytes > m_size)
            return m_rest.Below(below);
        std::uint32_t value = 0;
        for (std::size_t at = 0; at < bytes; ++at)
            value = value << 8 | m_data[m_at++];
        return value % below;
    }

private:
    // FNV-1a
    static std::uint64_t Hash(const std::uint8_t* data, std::size_t size)
    {
        std::uint64_t hash = 0xCBF29CE484222325ull;
        for (std::size_t at = 0; at < size; ++at)
            hash = (hash ^ data[at]) * 0x100000001B3ull;
        return hash;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    SeededChoices m_rest;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TempXdg home(TempXdg::InMemoryBase());
    std::filesystem::remove(home.SettingsPath());
    std::filesystem::remove(home.DictionaryPath());
    InputChoices choices(data, size);
    RandomStoreRun run(choices, home.SettingsPath(), home.DictionaryPath());
    if (!run.Run(kMostSteps)) {
        std::fprintf(stderr, "The store and its model differ %s", run.Report().c_str());
        std::abort();
    }
    return 0;
}
