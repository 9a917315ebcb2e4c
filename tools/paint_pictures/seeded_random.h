#pragma once

#include <cstdint>

// A fixed-seed generator (xorshift32), so every run draws the same picture.
class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : m_state(seed ? seed : 1) {}

    // Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * next() / 4294967296.0; }

    bool chance(double probability) { return between(0, 1) < probability; }

private:
    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

    std::uint32_t m_state;
};
