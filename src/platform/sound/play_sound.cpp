/*
 * Plays wave sounds through the current backend, with a generated tone as the fallback. PlaySoundA
 * handles stop requests first, then loads the sound with LoadRequested, starts it and, unless
 * SND_ASYNC is given, polls the backend until it is quiet.
 */
#include "platform/sound/play_sound.h"

#include <cmath>

#include "platform/backend/current_backend.h"
#include "platform/kernel/clock.h"
#include "platform/sound/wave_file.h"

namespace win {
namespace {

constexpr DWORD kSyncPollMs = 10;

// A short 880 Hz tone with a soft end, for the default sound.
PcmSound DefaultBeep() {
    PcmSound beep;
    beep.rate = 22050;
    beep.channels = 1;
    beep.bits = 16;
    beep.source = "default beep";
    // An eighth of a second: 22050 / 8 gives 2756 frames. The volume falls in a straight line from
    // 8000 towards 0, so the tone ends without a click.
    const int frames = beep.rate / 8;
    for (int i = 0; i < frames; ++i) {
        double fade = 1.0 - static_cast<double>(i) / frames;
        double value = std::sin(2 * 3.14159265358979 * 880 * i / beep.rate) * 8000 * fade;
        auto sample = static_cast<SHORT>(value);
        // 16-bit wave samples are stored low byte first.
        beep.samples.push_back(static_cast<BYTE>(sample & 0xFF));
        beep.samples.push_back(static_cast<BYTE>((sample >> 8) & 0xFF));
    }
    return beep;
}

// With SND_MEMORY the pointer is the wave image itself, not a name. An alias is never looked up,
// which leaves PlaySoundA to choose the beep.
bool LoadRequested(LPCSTR sound, DWORD flags, PcmSound& pcm) {
    if (flags & SND_ALIAS) return false;
    if (flags & SND_MEMORY) {
        const BYTE* image = reinterpret_cast<const BYTE*>(sound);
        pcm.source = "memory";
        return ParseWave(image, WaveImageSize(image), pcm);
    }
    return LoadWaveFile(sound, pcm);
}

DWORD DurationMs(const PcmSound& sound) {
    size_t frame = static_cast<size_t>(sound.channels) * static_cast<size_t>(sound.bits / 8);
    // Guards both divisions below. The beep's 5512 bytes make 2756 frames of 2 bytes, or 124 ms.
    if (frame == 0 || sound.rate <= 0) return 0;
    return static_cast<DWORD>(sound.samples.size() / frame * 1000 /
                              static_cast<size_t>(sound.rate));
}

// Until the sink says it is done, and never much past the sound's own length
// (a sink that cannot tell would otherwise keep us here for ever).
void WaitUntilQuiet(Backend& backend, const PcmSound& sound) {
    const DWORD start = GetTickCount();
    const DWORD longest = DurationMs(sound) + 2 * kSyncPollMs;
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps. For the beep
    // the limit is 124 + 20 = 144 ms.
    while (backend.SoundPlaying() && GetTickCount() - start < longest)
        Sleep(kSyncPollMs);
}

}  // namespace

BOOL PlaySoundA(LPCSTR pszSound, HMODULE, DWORD fdwSound) {
    Backend* backend = CurrentBackend();
    if (backend == nullptr) return FALSE;
    if (pszSound == nullptr || (fdwSound & SND_PURGE)) {
        backend->StopSound();
        return TRUE;
    }
    if ((fdwSound & SND_NOSTOP) && backend->SoundPlaying()) return FALSE;
    PcmSound sound;
    bool loaded = LoadRequested(pszSound, fdwSound, sound);
    // For an alias the beep stands as the requested sound and can answer TRUE; for a file or image
    // that fails to load it is played without waiting and the answer is still FALSE.
    if (!loaded && (fdwSound & SND_ALIAS) && !(fdwSound & SND_NODEFAULT)) {
        sound = DefaultBeep();
        loaded = true;
    } else if (!loaded) {
        if (!(fdwSound & SND_NODEFAULT)) backend->PlaySound(DefaultBeep());
        return FALSE;
    }
    if (!backend->PlaySound(sound)) return FALSE;
    if (!(fdwSound & SND_ASYNC)) WaitUntilQuiet(*backend, sound);
    return TRUE;
}

}  // namespace win
