// Shell special folders, mapped to the desktop's (XDG) folders:
//
//   CSIDL_APPDATA, CSIDL_COMMON_APPDATA   $XDG_CONFIG_HOME (~/.config)
//   CSIDL_LOCAL_APPDATA, CSIDL_PROGRAM_FILES  $XDG_DATA_HOME (~/.local/share)
//   CSIDL_PERSONAL                        the XDG documents folder (~/Documents)
//   CSIDL_DESKTOP, CSIDL_DESKTOPDIRECTORY the XDG desktop folder (~/Desktop)
//   CSIDL_MYPICTURES                      the XDG pictures folder (~/Pictures)
//   CSIDL_PROFILE                         $HOME
//   CSIDL_WINDOWS, CSIDL_SYSTEM           our config folder (where WIN.INI lives)
//   CSIDL_INTERNET_CACHE                  $XDG_CACHE_HOME (~/.cache)
//
// The XDG user folders come from $XDG_CONFIG_HOME/user-dirs.dirs when it names them.
#pragma once

#include <string>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/files.h"  // MAX_PATH
#include "platform/kernel/win_types.h"

namespace win {

inline constexpr int CSIDL_DESKTOP = 0x0000;
inline constexpr int CSIDL_PERSONAL = 0x0005;
inline constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
inline constexpr int CSIDL_APPDATA = 0x001A;
inline constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
inline constexpr int CSIDL_INTERNET_CACHE = 0x0020;
inline constexpr int CSIDL_COMMON_APPDATA = 0x0023;
inline constexpr int CSIDL_WINDOWS = 0x0024;
inline constexpr int CSIDL_SYSTEM = 0x0025;
inline constexpr int CSIDL_PROGRAM_FILES = 0x0026;
inline constexpr int CSIDL_MYPICTURES = 0x0027;
inline constexpr int CSIDL_PROFILE = 0x0028;
inline constexpr int CSIDL_FLAG_CREATE = 0x8000;

// The folder's path into lpszPath (MAX_PATH bytes); with fCreate (or
// CSIDL_FLAG_CREATE) the folder is made when missing. FALSE for unknown
// folders, paths that do not fit, or a folder that cannot be made.
BOOL SHGetSpecialFolderPathA(HWND hwnd, LPSTR lpszPath, int csidl, BOOL fCreate);
HRESULT SHGetFolderPathA(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPSTR pszPath);

// The native path of a special folder, or "" for an unknown one.
std::string SpecialFolderPath(int csidl);

}  // namespace win
