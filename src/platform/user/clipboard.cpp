/*
 * Keeps one clipboard for the program and passes its text on to the backend when there is one.
 * Callers open it, then empty, set or get data, then close it; those steps fail with
 * ERROR_CLIPBOARD_NOT_OPEN when it is not open, while the queries work at any time. Blocks live in
 * two maps in one shared state: those stored here, and those made to answer a read of backend
 * text. Both maps own their blocks and free them with GlobalFree.
 */
#include "platform/user/clipboard.h"

#include <cstring>
#include <map>

#include "platform/backend/current_backend.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {
namespace {

struct ClipboardState {
    bool open = false;
    HWND opener = nullptr;
    HWND owner = nullptr;
    std::map<UINT, HANDLE> data;    // formats kept here (and text without a backend)
    std::map<UINT, HANDLE> handed;  // blocks made for GetClipboardData
};

ClipboardState& Clip() {
    // Allocated once and never deleted, so it can still be used while other static objects are
    // being destroyed.
    static auto* state = new ClipboardState;
    return *state;
}

void FreeAll(std::map<UINT, HANDLE>& blocks) {
    for (auto& [format, block] : blocks)
        GlobalFree(block);
    blocks.clear();
}

bool RequireOpen() {
    if (Clip().open) return true;
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return false;
}

std::string TextOfBlock(HANDLE block) {
    auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (bytes == nullptr) return "";
    size_t size = GlobalSize(block);
    // Stops at the first zero byte, or at the block's size if there is none: "abc" in a 16-byte
    // block gives 3 characters.
    std::string text(bytes, strnlen(bytes, size));
    GlobalUnlock(block);
    return text;
}

HANDLE BlockOfText(const std::string& text) {
    // One byte more than the text, for the terminating zero that c_str() supplies to the copy.
    HANDLE block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (block == nullptr) return nullptr;
    auto* bytes = static_cast<char*>(GlobalLock(block));
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
}

bool IsTextFormat(UINT format) {
    return format == CF_TEXT || format == CF_OEMTEXT;
}

void Keep(std::map<UINT, HANDLE>& blocks, UINT format, HANDLE block) {
    auto found = blocks.find(format);
    // Storing the handle that is already there must not free it, or the map would keep a dead
    // block.
    if (found != blocks.end() && found->second != block) GlobalFree(found->second);
    blocks[format] = block;
}

}  // namespace

BOOL OpenClipboard(HWND hWndNewOwner) {
    ClipboardState& clip = Clip();
    // The same window may open it again. This is a flag and not a count, so a single
    // CloseClipboard ends both opens.
    if (clip.open && clip.opener != hWndNewOwner) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    clip.open = true;
    clip.opener = hWndNewOwner;
    return TRUE;
}

BOOL CloseClipboard() {
    if (!RequireOpen()) return FALSE;
    Clip().open = false;
    Clip().opener = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!RequireOpen()) return FALSE;
    ClipboardState& clip = Clip();
    FreeAll(clip.data);
    FreeAll(clip.handed);
    // Ownership changes here and not in OpenClipboard: a window that only opens the clipboard to
    // read does not become the owner.
    clip.owner = clip.opener;
    if (Backend* backend = CurrentBackend()) backend->SetClipboardText("");
    return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hMem) {
    if (!RequireOpen()) return nullptr;
    if (hMem == nullptr) {  // delayed rendering is not offered
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Backend* backend = CurrentBackend();
    if (IsTextFormat(uFormat) && backend != nullptr) {
        // The text is copied out of the block before the block is freed below. If the backend
        // refuses it, the block is not freed and stays with the caller.
        if (!backend->SetClipboardText(TextOfBlock(hMem))) {
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        GlobalFree(hMem);
        return hMem;  // as Windows does: the handle, which the caller must not use again
    }
    Keep(Clip().data, uFormat, hMem);
    return hMem;
}

HANDLE GetClipboardData(UINT uFormat) {
    if (!RequireOpen()) return nullptr;
    ClipboardState& clip = Clip();
    Backend* backend = CurrentBackend();
    if (IsTextFormat(uFormat) && backend != nullptr) {
        std::string text;
        if (!backend->GetClipboardText(text) || text.empty()) return nullptr;
        HANDLE block = BlockOfText(text);
        // Remembered so that it can be freed later; this also frees the block given out by the
        // previous read of the same format.
        if (block != nullptr) Keep(clip.handed, uFormat, block);
        return block;
    }
    auto found = clip.data.find(uFormat);
    return found == clip.data.end() ? nullptr : found->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    Backend* backend = CurrentBackend();
    if (IsTextFormat(format) && backend != nullptr) {
        std::string text;
        return backend->GetClipboardText(text) && !text.empty() ? TRUE : FALSE;
    }
    return Clip().data.count(format) != 0 ? TRUE : FALSE;
}

HWND GetClipboardOwner() {
    return Clip().owner;
}

HWND GetOpenClipboardWindow() {
    return Clip().open ? Clip().opener : nullptr;
}

bool PutClipboardText(HWND owner, const std::string& text) {
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    HANDLE block = BlockOfText(text);
    bool done = block != nullptr && SetClipboardData(CF_TEXT, block) != nullptr;
    CloseClipboard();
    return done;
}

bool TakeClipboardText(HWND owner, std::string& text) {
    if (!OpenClipboard(owner)) return false;
    HANDLE block = GetClipboardData(CF_TEXT);
    // Copied while the clipboard is still open. The block stays in the handed map, so it is not
    // freed here.
    if (block != nullptr) text = TextOfBlock(block);
    CloseClipboard();
    return block != nullptr;
}

void ResetClipboard() {
    ClipboardState& clip = Clip();
    FreeAll(clip.data);
    FreeAll(clip.handed);
    // Dropping the maps would not free the blocks, as they hold bare handles; hence FreeAll first.
    // The backend's own text is left alone.
    clip = ClipboardState{};
}

}  // namespace win
