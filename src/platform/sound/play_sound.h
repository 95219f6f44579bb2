// PlaySoundA: wave files played through the backend's audio sink.
//
// An asynchronous sound starts at once and a new sound cuts off the one
// playing; a synchronous one returns when it has finished (on the headless
// backend, when its virtual clock says so). A file that is missing or not a
// supported wave plays the default beep unless SND_NODEFAULT asks for
// silence; either way the answer is FALSE. SND_LOOP plays the sound once.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

inline constexpr DWORD SND_SYNC = 0x00000000;
inline constexpr DWORD SND_ASYNC = 0x00000001;
inline constexpr DWORD SND_NODEFAULT = 0x00000002;
inline constexpr DWORD SND_MEMORY = 0x00000004;
inline constexpr DWORD SND_LOOP = 0x00000008;
inline constexpr DWORD SND_NOSTOP = 0x00000010;
inline constexpr DWORD SND_PURGE = 0x00000040;
inline constexpr DWORD SND_NOWAIT = 0x00002000;
inline constexpr DWORD SND_ALIAS = 0x00010000;
inline constexpr DWORD SND_FILENAME = 0x00020000;

// A null sound or SND_PURGE stops what is playing (TRUE). SND_MEMORY takes
// pszSound as a wave image in memory; SND_ALIAS names a system sound, all of
// which play the default beep. SND_NOSTOP answers FALSE while a sound plays.
BOOL PlaySoundA(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound);
inline BOOL sndPlaySoundA(LPCSTR pszSound, UINT fuSound) {
    return PlaySoundA(pszSound, nullptr, fuSound | SND_FILENAME);
}

}  // namespace win
