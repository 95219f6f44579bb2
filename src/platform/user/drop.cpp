/*
 * Turns files dropped on the screen into WM_DROPFILES messages and answers the receiver's
 * questions about them. PostDroppedFiles creates a record, enters it in a set of live handles and
 * posts it; the query calls accept only handles in that set. The record lives until DragFinish
 * removes it or the post fails.
 */
#include "platform/user/drop.h"

#include <cstring>
#include <mutex>
#include <set>

#include "platform/user/input_queue.h"
#include "platform/user/user.h"

namespace win {
namespace {

// Deriving from the handle's struct lets static_cast turn an HDROP into its record and back.
struct Drop : HDROP__ {
    std::vector<std::string> files;
    POINT point{0, 0};  // client coordinates of the receiver
    bool in_client = false;
};

std::set<HDROP>& LiveDrops() {
    static auto* drops = new std::set<HDROP>;
    return *drops;
}

// The handle is only compared with the set until it is found there, so a finished or foreign one
// is never dereferenced.
Drop* FindDrop(HDROP handle) {
    return LiveDrops().count(handle) ? static_cast<Drop*>(handle) : nullptr;
}

bool AcceptsFiles(HWND hwnd) {
    return (GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
}

void HandleBackendDrop(const std::vector<std::string>& files, POINT screen) {
    PostDroppedFiles(files, screen);
}

}  // namespace

void DragAcceptFiles(HWND hwnd, BOOL accept) {
    if (!IsWindow(hwnd)) return;
    LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_EXSTYLE);
    style =
        accept ? (style | WS_EX_ACCEPTFILES) : (style & ~static_cast<LONG_PTR>(WS_EX_ACCEPTFILES));
    SetWindowLongPtrA(hwnd, GWL_EXSTYLE, style);
}

UINT DragQueryFileA(HDROP drop, UINT index, LPSTR file, UINT size) {
    Drop* record = FindDrop(drop);
    if (record == nullptr) return 0;
    if (index == 0xFFFFFFFF) return static_cast<UINT>(record->files.size());
    if (index >= record->files.size()) return 0;
    const std::string& name = record->files[index];
    if (file == nullptr || size == 0) return static_cast<UINT>(name.size());
    // Leaves room for the terminator: a 10-character name with size 8 copies 7 characters, puts
    // the zero in file[7] and returns 7.
    UINT copied = std::min<UINT>(static_cast<UINT>(name.size()), size - 1);
    std::memcpy(file, name.data(), copied);
    file[copied] = '\0';
    return copied;
}

BOOL DragQueryPoint(HDROP drop, LPPOINT point) {
    Drop* record = FindDrop(drop);
    if (record == nullptr || point == nullptr) return FALSE;
    *point = record->point;
    // The point is filled in even when the answer is FALSE for a drop outside the client area.
    return record->in_client ? TRUE : FALSE;
}

void DragFinish(HDROP drop) {
    // Only the call that takes the handle out of the set deletes the record, so a second
    // DragFinish does nothing.
    if (LiveDrops().erase(drop) != 0) delete static_cast<Drop*>(drop);
}

bool PostDroppedFiles(const std::vector<std::string>& files, POINT screen) {
    HWND target = WindowFromPoint(screen);
    while (target != nullptr && !AcceptsFiles(target))
        target = GetParent(target);
    if (target == nullptr || files.empty()) return false;
    auto* drop = new Drop;
    drop->files = files;
    drop->point = screen;
    ScreenToClient(target, &drop->point);
    RECT client{0, 0, 0, 0};
    GetClientRect(target, &client);
    drop->in_client = drop->point.x >= 0 && drop->point.y >= 0 && drop->point.x < client.right &&
                      drop->point.y < client.bottom;
    // Entered before posting, so the handle is already valid when the receiver sees it.
    LiveDrops().insert(drop);
    if (!PostMessageA(target, WM_DROPFILES, reinterpret_cast<WPARAM>(static_cast<HDROP>(drop)),
                      0)) {
        DragFinish(drop);
        return false;
    }
    return true;
}

void InstallDropHandler() {
    SetFileDropHandler(HandleBackendDrop);
}

}  // namespace win
