#pragma once
// The bytes of a PCM WAV file made in the test, so that what a mixer puts out can be foretold.

#include <cstdint>
#include <string>
#include <vector>

namespace reeftest {

// `samples` interleaved; 8-bit files store them unsigned (sample + 128), 16-bit ones as they are.
inline std::string wavBytes(int rate, int channels, const std::vector<int>& samples, int bits = 16) {
    std::string out;
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
    };
    const std::uint32_t data = std::uint32_t(samples.size()) * std::uint32_t(bits / 8);
    out += "RIFF";
    put(36 + data, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(std::uint32_t(channels), 2);
    put(std::uint32_t(rate), 4);
    put(std::uint32_t(rate * channels * bits / 8), 4);
    put(std::uint32_t(channels * bits / 8), 2);
    put(std::uint32_t(bits), 2);
    out += "data";
    put(data, 4);
    for (const int s : samples) put(bits == 8 ? std::uint32_t(s + 128) : std::uint32_t(std::uint16_t(std::int16_t(s))), bits / 8);
    return out;
}

// A clip's worth of one level: `frames` frames of `level` on every channel.
inline std::vector<int> level(int frames, int value, int channels = 1) {
    return std::vector<int>(std::size_t(frames * channels), value);
}

}  // namespace reeftest
