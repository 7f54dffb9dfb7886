// Choices from a seed, with a generator of its own (splitmix64), so that a seed gives the same run
// on every machine and library.
#pragma once

#include "Choices.h"

#include <cstdint>

class SeededChoices final : public Choices {
public:
    explicit SeededChoices(std::uint64_t seed) : m_state(seed) {}

    std::uint32_t Below(std::uint32_t below) override { return static_cast<std::uint32_t>(Next() % below); }

private:
    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t m_state;
};
