// Files dropped on the program: windows that accept files (DragAcceptFiles)
// receive WM_DROPFILES with an HDROP that lists the files and the point of
// the drop; the receiver reads it with DragQueryFileA / DragQueryPoint and
// releases it with DragFinish.
#pragma once

#include <string>
#include <vector>

#include "platform/kernel/win_types.h"

namespace win {

struct HDROP__ {};
using HDROP = HDROP__*;

void DragAcceptFiles(HWND hwnd, BOOL accept);
// index 0xFFFFFFFF: the number of files. Otherwise copies file `index`
// (cut to size - 1 characters) and answers the characters copied; with a
// null buffer, the length of its name.
UINT DragQueryFileA(HDROP drop, UINT index, LPSTR file, UINT size);
// The drop point in the receiving window's client coordinates; TRUE when it
// lies in the client area.
BOOL DragQueryPoint(HDROP drop, LPPOINT point);
void DragFinish(HDROP drop);

// Finds the accepting window under the screen point (the window itself or
// its nearest accepting ancestor) and posts it WM_DROPFILES; false when no
// window there accepts files.
bool PostDroppedFiles(const std::vector<std::string>& files, POINT screen);
// Hands the backend's drops to PostDroppedFiles.
void InstallDropHandler();

}  // namespace win
