/*
 * Reads, writes and empties clipboard text, opening the clipboard around each operation. Calls can
 * nest: a caller may open it once, run several operations and close it itself, since each
 * operation closes only what it opened. The gOpen flag shared by the functions makes this work.
 */
#include "ui/clipboard_text.h"

#include <cstring>

#include "platform/kernel/cp1252.h"
#include "platform/kernel/global_memory.h"
#include "ui/application.h"
#include "ui/shell_services.h"
#include "ui/wcontrol.h"

namespace pw::ui {

namespace {

bool gOpen = false;

win::HWND ClipboardOwner() {
    Application* app = Application::Current();
    WControl* utility = app != nullptr ? app->UtilityWindow() : nullptr;
    return utility != nullptr ? utility->SystemWindow() : nullptr;
}

// A fixed block holding bytes bytes, or null.
win::HGLOBAL BlockOf(const void* data, size_t bytes) {
    // The caller owns the block and must pass it on or free it.
    const win::HGLOBAL block = win::GlobalAlloc(win::GMEM_FIXED, bytes);
    if (block == nullptr) return nullptr;
    std::memcpy(win::GlobalLock(block), data, bytes);
    win::GlobalUnlock(block);
    return block;
}

// The text as UTF-16 in the code page of the program's texts, with its terminator.
std::u16string UnicodeOf(const char* text) {
    // Each byte becomes one UTF-16 unit, so "ab" takes 6 bytes with its terminator.
    std::u16string wide;
    for (const char* p = text; *p; ++p) {
        wide.push_back(
            static_cast<char16_t>(win::cp1252::ToUnicode(static_cast<unsigned char>(*p))));
    }
    wide.push_back(u'\0');
    return wide;
}

bool Put(unsigned format, const void* data, size_t bytes) {
    const win::HGLOBAL block = BlockOf(data, bytes);
    if (block == nullptr) return false;
    // On success the system owns the block and it must not be freed here; on failure it is still
    // ours.
    if (win::SetClipboardData(format, block) != nullptr) return true;
    win::GlobalFree(block);
    return false;
}

}  // namespace

// Answers 1 when this call opened the clipboard, 0 when it was open already and -1 on failure.
// Hand "result == 1" to ClipboardClose, so that an inner call leaves an outer one's clipboard
// open.
int ClipboardOpen() {
    if (gOpen) return 0;
    if (win::OpenClipboard(ClipboardOwner()) == win::FALSE) return -1;
    gOpen = true;
    return 1;
}

void ClipboardClose(bool openedNow) {
    if (!openedNow || !gOpen) return;
    win::CloseClipboard();
    gOpen = false;
}

VString ClipboardGetText(unsigned format) {
    VString text;
    const int opened = ClipboardOpen();
    if (opened < 0) return text;
    const win::HANDLE block = win::GetClipboardData(format);
    if (const auto* bytes =
            block != nullptr ? static_cast<const char*>(win::GlobalLock(block)) : nullptr) {
        // The block's size bounds the search for the terminator, so data without one is not read
        // past its end.
        text.Assign(std::string(bytes, strnlen(bytes, win::GlobalSize(block))).c_str());
        win::GlobalUnlock(block);
    }
    ClipboardClose(opened == 1);
    return text;
}

bool ClipboardSetText(const char* text, unsigned format) {
    if (text == nullptr) text = "";
    const int opened = ClipboardOpen();
    if (opened < 0) return false;
    // Removes the old contents in all formats, so none of them remains beside the new text.
    win::EmptyClipboard();
    bool put = Put(format, text, std::strlen(text) + 1);
    if (put && format == win::CF_TEXT && IsNTPlatform()) {
        const std::u16string wide = UnicodeOf(text);
        // If this second format fails the answer is false, although the plain text is already on
        // the clipboard.
        put = Put(win::CF_UNICODETEXT, wide.data(), wide.size() * sizeof(char16_t));
    }
    ClipboardClose(opened == 1);
    return put;
}

void ClipboardEmpty() {
    const int opened = ClipboardOpen();
    if (opened < 0) return;
    win::EmptyClipboard();
    ClipboardClose(opened == 1);
}

}  // namespace pw::ui
