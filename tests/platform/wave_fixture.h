// Small wave files for the sound tests.
#pragma once

#include <fstream>
#include <string>

#include "platform/kernel/win_types.h"

// A mono 8-bit wave of `frames` samples at 8000 Hz.
inline void WriteWave(const std::string& path, win::DWORD frames) {
    std::ofstream out(path, std::ios::binary);
    auto put = [&out](win::DWORD value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    out.write("RIFF", 4);
    put(36 + frames, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(8000, 4);
    put(8000, 4);
    put(1, 2);
    put(8, 2);
    out.write("data", 4);
    put(frames, 4);
    for (win::DWORD i = 0; i < frames; ++i)
        out.put(static_cast<char>(128 + (i % 16)));
}
