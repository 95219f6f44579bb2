// The six sound effects, synthesised as 16-bit mono PCM and written as RIFF
// wave files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kSampleRate = 22050;

struct SoundEffect {
    const char* fileName;
    std::vector<std::int16_t> (*make)();
};

// xoc.wav, click1.wav, click2.wav, toca.wav, fin.wav and gira.wav.
const std::vector<SoundEffect>& SoundEffects();

// Writes the samples as a RIFF "WAVE" file with one "fmt " (PCM) and one
// "data" chunk; false with a message on stderr when it cannot be written.
bool WriteWave(const std::string& path, const std::vector<std::int16_t>& samples);
