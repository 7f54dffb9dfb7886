// Where a random run of the store takes its decisions from: a seeded generator in the random
// store check, the fuzzer's input in the fuzz target.
#pragma once

#include <cstddef>
#include <cstdint>

class Choices {
public:
    virtual ~Choices() = default;

    // A number from 0 to below - 1; below is at least 1.
    virtual std::uint32_t Below(std::uint32_t below) = 0;

    bool OneIn(std::uint32_t n) { return Below(n) == 0; }
    int Between(int low, int high) { return low + static_cast<int>(Below(static_cast<std::uint32_t>(high - low + 1))); }
    template <typename T, std::size_t N>
    const T& OneOf(const T (&items)[N])
    {
        return items[Below(N)];
    }
};
