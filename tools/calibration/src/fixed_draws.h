// Draws with replacement for the bootstraps, from a fixed linear congruential
// stream: the same figures on every run and every machine.
#pragma once

#include <cstddef>
#include <cstdint>

class FixedDraws {
public:
    explicit FixedDraws(std::uint64_t seed) : state_(seed) {}

    // The next draw, one of 0 to count - 1 (count > 0); the high bits of the
    // stream, as its low bits repeat in short cycles.
    std::size_t below(std::size_t count)
    {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::size_t>((state_ >> 33) % count);
    }

private:
    std::uint64_t state_;
};
