/*
 * Keeps the process's application object and runs its message loop. DispatchOne takes one message
 * from the queue, lets a window object with dialog keys see it first, and hands what nobody
 * consumed to PlainDispatch; Idle delivers the posted events in between. Run and RunModalLoop both
 * build on these two, so a modal run is a nested loop that lasts while its window stays
 * registered. Unregister ties the registry to the loop: when the main window goes, it posts the
 * quit message that makes Run return.
 */
#include "ui/application.h"

#include <algorithm>

#include "foundation/number_format.h"
#include "graphics/graphics_init.h"
#include "platform/gdi/icon.h"
#include "platform/gdi/resource.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/locale_info.h"
#include "platform/kernel/module.h"
#include "platform/user/controls/dialog.h"
#include "platform/user/user.h"
#include "ui/busy_cursor.h"
#include "ui/framework_resources.h"
#include "ui/layer_namespace.h"
#include "ui/wcontrol.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

// Set first in the constructor and cleared last in the destructor; null outside that span, so
// callers of Current() have to test the answer.
Application* gApplication = nullptr;

// The framework's own resources (0: the standard arrow).
constexpr int kCursorIds[Application::kCursorCount] = {kCursorPointingHand, kCursorClosedHand, 0,
                                                       kCursorUpDown, kCursorLeftRight};
constexpr int kBitmapIds[Application::kBitmapCount] = {kSmallGlyphStrip, kLargeGlyphStrip,
                                                       kCheckGlyphStrip};
constexpr const char* kResourceLibrary = "WRES.DLL";

// The paint bitmap goes with the other scratch images when the display changes.
void ReleasePaintBitmap() {
    // The constructor registers this callback and the destructor does not withdraw it, so a
    // display change after the application's end must find null here.
    if (gApplication != nullptr) gApplication->PaintBitmap().ReleaseChecked();
}

// Keeps the first character of a locale string: "." gives '.', while a failed call or an empty
// string gives fallback.
char FirstCharOfLocale(win::LCTYPE type, char fallback) {
    char value[8] = {};
    if (win::GetLocaleInfoA(win::LOCALE_SYSTEM_DEFAULT, type, value, sizeof value) <= 0) {
        return fallback;
    }
    return value[0] != 0 ? value[0] : fallback;
}

}  // namespace

Application::Application(win::HINSTANCE instance, win::HINSTANCE previous, const char* commandLine,
                         int showCommand)
    : instance_(instance),
      previous_(previous),
      commandLine_(commandLine != nullptr ? commandLine : ""),
      showCommand_(showCommand) {
    gApplication = this;
    RegisterFrameworkResources();
    // The framework slot has to be filled before LoadFrameworkResources, which takes its module
    // from there.
    UseProgramOrLibrary(kFrameworkSlot, kResourceLibrary);
    LoadFrameworkResources();
    TakeLocaleSeparators();
    smallFont_ = std::make_unique<Font>(nullptr, "Small Fonts", 7, Font::kThin | Font::kSansSerif);
    normalFont_ = std::make_unique<Font>(nullptr, "MS Sans Serif", 8, Font::kSansSerif);
    boldFont_ = std::make_unique<Font>(nullptr, "MS Sans Serif", 8, Font::kBold | Font::kSansSerif);
    AddScratchRelease(&ReleasePaintBitmap);
    lastIdle_ = win::GetTickCount();
    services_ = std::make_unique<Services>(*this);
}

Application::~Application() {
    armedBusy_.reset();
    utility_.reset();
    // Windows go while Current() still answers this object, because handlers run during their
    // destruction may ask for it. Libraries and services follow once the registry is empty.
    DestroyAllWindows();
    for (std::size_t i = 0; i < cursors_.size(); ++i) {
        if (ownedCursors_[i] && cursors_[i] != nullptr) win::DestroyCursor(cursors_[i]);
    }
    FreeLibraries();
    services_.reset();
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::Current() {
    return gApplication;
}

void Application::LoadFrameworkResources() {
    // With no module in the slot only the system arrow is loaded; the other cursors stay null and
    // the bitmaps are not loaded.
    const win::HMODULE module = libraries_[kFrameworkSlot];
    for (int i = 0; i < kBitmapCount; ++i) {
        if (module != nullptr) bitmaps_[static_cast<std::size_t>(i)].Load(module, kBitmapIds[i]);
    }
    for (int i = 0; i < kCursorCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (kCursorIds[i] == 0) {
            cursors_[index] = win::LoadCursorA(nullptr, win::IDC_ARROW);
        } else if (module != nullptr) {
            cursors_[index] = win::LoadCursorA(
                module, win::MAKEINTRESOURCEA(static_cast<win::WORD>(kCursorIds[i])));
            ownedCursors_[index] = cursors_[index] != nullptr;
        }
    }
}

void Application::TakeLocaleSeparators() {
    SetNumberSeparators(FirstCharOfLocale(win::LOCALE_STHOUSAND, ThousandsSeparator()),
                        FirstCharOfLocale(win::LOCALE_SDECIMAL, DecimalSeparator()));
}

// ---- Resource libraries ----

bool Application::LoadLibrarySlot(int index, const char* fileName) {
    if (index < 0 || index >= kLibrarySlots) return false;
    const auto slot = static_cast<std::size_t>(index);
    // The program's own module was not loaded by this class, so it leaves the slot without
    // FreeLibrary. A null fileName just empties the slot and answers false.
    if (libraries_[slot] != nullptr && libraries_[slot] != instance_) {
        win::FreeLibrary(libraries_[slot]);
    }
    libraries_[slot] = fileName != nullptr ? win::LoadLibraryA(fileName) : nullptr;
    return libraries_[slot] != nullptr;
}

bool Application::UseProgramOrLibrary(int index, const char* fileName) {
    if (index < 0 || index >= kLibrarySlots) return false;
    const win::HMODULE program = instance_ != nullptr ? instance_ : win::GetModuleHandleA(nullptr);
    if (win::FindResourceA(program, win::MAKEINTRESOURCEA(kMarkerResourceId),
                           win::MAKEINTRESOURCEA(kMarkerResourceType)) != nullptr) {
        // Frees a library loaded into this slot earlier; the false it answers for a null name does
        // not matter here.
        LoadLibrarySlot(index, nullptr);
        libraries_[static_cast<std::size_t>(index)] = program;
        // With the program remembered as instance_, LoadLibrarySlot later recognises it as a
        // module it must not free.
        instance_ = instance_ != nullptr ? instance_ : program;
        return true;
    }
    return LoadLibrarySlot(index, fileName);
}

void Application::FreeLibraries() {
    for (win::HMODULE& module : libraries_) {
        if (module != nullptr && module != instance_ && module != win::GetModuleHandleA(nullptr)) {
            win::FreeLibrary(module);
        }
        module = nullptr;
    }
}

win::HMODULE Application::Library(int index) const {
    return index >= 0 && index < kLibrarySlots ? libraries_[static_cast<std::size_t>(index)]
                                               : nullptr;
}

win::HCURSOR Application::Cursor(int index) const {
    return index >= 0 && index < kCursorCount ? cursors_[static_cast<std::size_t>(index)] : nullptr;
}

// ---- Windows ----

void Application::Register(Window* window) {
    if (!IsRegistered(window)) windows_.push_back(window);
}

void Application::Unregister(Window* window) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    // The other pointers to the window are cleared along with its registry entry. As mainWindow_
    // is null before the quit is posted, a repeated call posts no second one.
    if (keyboardWindow_ == window) keyboardWindow_ = nullptr;
    if (paintWindow_ == window) paintWindow_ = nullptr;
    if (mainWindow_ == window) {
        mainWindow_ = nullptr;
        win::PostQuitMessage(0);
    }
}

bool Application::IsRegistered(const Window* window) const {
    return window != nullptr &&
           std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

WControl* Application::UtilityWindow(bool create) {
    if (utility_ == nullptr && create) {
        utility_ = std::make_unique<WControl>();
        // Kept out of the registry, so BeginModal, ForEachWindow and DestroyAllWindows pass it by;
        // utility_ alone owns it.
        Unregister(utility_.get());
    }
    return utility_.get();
}

Window* Application::TopWindow() const {
    Window* modal = InnermostModal();
    return modal != nullptr ? modal : mainWindow_;
}

void Application::DestroyAllWindows() {
    ++shutdown_;
    // Starts again from the front each time, because destroying one window may take others out of
    // the list. The loop ends only if destroying a window leads to Unregister.
    while (!windows_.empty()) {
        Window* first = windows_.front();
        first->Destroy(0);
        // A window that refused still goes: the application is ending.
        if (!windows_.empty() && windows_.front() == first) first->DestroyAgreed(0);
    }
    --shutdown_;
}

// ---- Modal runs ----

void Application::BeginModal(Window* window) {
    ModalRun run{window, {}};
    for (Window* other : windows_) {
        const win::HWND hwnd = other->SystemWindow();
        if (other == window || hwnd == nullptr || other->IsDescendantOf(window)) continue;
        // Windows already disabled are not recorded, which makes nested runs unwind correctly. If
        // dialog A disabled the main window and B opens over A, B's run records A but not the main
        // window; ending B enables A, and the main window waits for A's end.
        if (win::IsWindowVisible(hwnd) == 0 || win::IsWindowEnabled(hwnd) == 0) continue;
        run.disabled.push_back(hwnd);
    }
    // On the stack before the disabling, since EnableWindow sends its messages at once and
    // handlers may ask for InnermostModal.
    modal_.push_back(run);
    for (win::HWND hwnd : modal_.back().disabled)
        win::EnableWindow(hwnd, win::FALSE);
}

bool Application::EndModal(Window* window) {
    auto it = std::find_if(modal_.begin(), modal_.end(),
                           [window](const ModalRun& run) { return run.window == window; });
    if (it == modal_.end()) return false;
    // Copied because erase destroys the run, which has to be off the stack before EnableWindow
    // sends its messages.
    const std::vector<win::HWND> disabled = it->disabled;
    modal_.erase(it);
    for (win::HWND hwnd : disabled) {
        // A window recorded at the start may have been destroyed during the run.
        if (win::IsWindow(hwnd) != 0) win::EnableWindow(hwnd, win::TRUE);
    }
    return true;
}

Window* Application::InnermostModal() const {
    return modal_.empty() ? nullptr : modal_.back().window;
}

Rect Application::CommandSourceRect(bool consume) {
    const Rect rect = commandSource_;
    if (consume) commandSource_.width = -1;
    return rect;
}

// ---- The message loop ----

bool Application::MessageWaiting() const {
    win::MSG msg;
    // The message stays queued for DispatchOne. A pending quit counts as waiting too, so it ends
    // the idle rounds.
    return win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_NOREMOVE) != 0;
}

win::DWORD Application::IdleInterval() const {
    return fastIdle_ > 0 ? kFastIdleInterval : kNormalIdleInterval;
}

void Application::ArmBusyCursor(win::DWORD delay) {
    if (armedBusy_ == nullptr) armedBusy_ = std::make_unique<BusyCursor>(delay);
}

void Application::TickBusyCursor() {
    if (armedBusy_ != nullptr) armedBusy_->Tick();
}

void Application::Idle(EventHandler* only) {
    // Reaching an idle round means the work that armed the cursor is over.
    armedBusy_.reset();
    const PostQueue::PassResult pass = posted_.Deliver(only);
    // Taken after the delivery, so slow event handlers do not use up the interval to the next
    // round; the idle routine's own time does count.
    lastIdle_ = win::GetTickCount();
    // A quit found among the posted events becomes a Windows quit message, so that the loops see
    // both kinds through DispatchOne.
    if (pass.quit) win::PostQuitMessage(pass.exitCode);
    if (idleRoutine_) idleRoutine_();
}

void Application::Rest(win::DWORD milliseconds) const {
    // A message that arrives during the rest ends it: the rest keeps the loop
    // from spinning, not the messages from being handled.
    win::MsgWaitForMultipleObjects(0, nullptr, win::FALSE, milliseconds, win::QS_ALLINPUT);
}

int Application::Run() {
    runningFlags_ |= kRunning;
    for (;;) {
        if (fastIdle_ > 0) {
            bool idled = false;
            // The fast rhythm runs up to 50 idle rounds in a row, rests once for 20 ms and then
            // waits in DispatchOne. Both conditions are tested again each round because Idle can
            // change them.
            for (int round = 0; round < kFastIdleRounds && fastIdle_ > 0 && !MessageWaiting();
                 ++round) {
                Idle();
                idled = true;
            }
            if (idled) Rest(kFastRest);
        } else if (!MessageWaiting()) {
            Idle();
            Rest(kNormalRest);
        }
        if (!DispatchOne()) break;
        // Under a steady stream of messages the queue is never found empty, so idle work is forced
        // once the interval is over. The unsigned subtraction survives the wrap of the tick count:
        // from 0xFFFFFFF0 to 0x54 it gives 100.
        if (win::GetTickCount() - lastIdle_ >= IdleInterval()) Idle();
    }
    runningFlags_ &= ~kRunning;
    return quitCode_;
}

int Application::RunModalLoop(Window& window) {
    // Any idle round or dispatch may destroy the window, so its registration is tested again after
    // each one; from then on the reference serves only as an address to look up.
    while (IsRegistered(&window)) {
        if (fastIdle_ > 0) {
            while (!MessageWaiting() && fastIdle_ > 0 && IsRegistered(&window))
                Idle(&window);
        } else if (!MessageWaiting()) {
            Idle(&window);
        }
        if (!IsRegistered(&window)) break;
        // GetMessageA has taken the quit out of the queue, yet the modal window stays open. The
        // flag keeps the quit, and an inner loop leaves it set as long as an outer run is still on
        // the modal stack.
        if (!DispatchOne()) quitPending_ = true;
        if (IsRegistered(&window) && win::GetTickCount() - lastIdle_ >= IdleInterval()) {
            Idle(&window);
        }
    }
    // A quit that arrived during the modal run ends the outer loop.
    if (quitPending_ && modal_.empty()) {
        quitPending_ = false;
        win::PostQuitMessage(quitCode_);
    }
    return modalResult_;
}

bool Application::DispatchOne() {
    win::MSG msg{};
    const win::BOOL got = win::GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
        quitCode_ = static_cast<int>(msg.wParam);
        return false;
    }
    // A failed GetMessageA is not a quit: nothing is dispatched and the loop goes on.
    if (got < 0) return true;
    Window* object = Window::GetPWindow(msg.hwnd);
    const win::HWND parent = msg.hwnd != nullptr ? win::GetParent(msg.hwnd) : nullptr;
    // A control without a window object of its own is handled through its direct parent.
    if (object == nullptr) object = Window::GetPWindow(parent);
    if (object == nullptr) {
        if (parent != nullptr && win::IsDialogMessageA(parent, &msg) != 0) return true;
        PlainDispatch(msg);
        return true;
    }
    if (!object->HasFlags(Window::kDialogKeys)) {
        PlainDispatch(msg);
        return true;
    }
    // The handlers of the pretranslate event may destroy the object; the guard tells whether it
    // may still be touched below.
    Window::LifeGuard guard(object);
    PretranslateEvent pretranslate(&msg);
    Send(pretranslate, object);
    // A handler consumes the message by setting its number to 0.
    if (msg.message == 0) return true;
    // A veto only keeps the message from the dialog keys, such as Tab moving the focus; it is
    // still dispatched below.
    if (!pretranslate.Vetoed() && guard.Alive() && object->SystemWindow() != nullptr &&
        win::IsDialogMessageA(object->SystemWindow(), &msg) != 0) {
        return true;
    }
    PlainDispatch(msg);
    return true;
}

void Application::PlainDispatch(win::MSG& msg) {
    win::TranslateMessage(&msg);
    // Dispatching can run a nested loop that comes back here, so the outer message is put back
    // afterwards. The pointer leads to the caller's local variable and holds only during the
    // dispatch.
    const win::MSG* outer = currentMessage_;
    currentMessage_ = &msg;
    win::DispatchMessageA(&msg);
    currentMessage_ = outer;
}

void Application::DrainMessages() {
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_NOREMOVE) != 0) {
        // The quit is left in the queue for the loop that has to end on it.
        if (msg.message == win::WM_QUIT) return;
        DispatchOne();
    }
}

int Application::DropMessages(win::UINT message, win::HWND systemWindow) {
    int count = 0;
    win::MSG msg;
    while (win::PeekMessageA(&msg, systemWindow, message, message, win::PM_REMOVE) != 0)
        ++count;
    return count;
}

// ---- WindowRegistry ----

void Application::ForEachWindow(const std::function<void(DrawableWindow&)>& visit) const {
    // visit must not register or unregister windows, as that would invalidate the iteration over
    // windows_.
    for (Window* window : windows_)
        visit(*window);
}

bool Application::IsRegistered(const DrawableWindow* window) const {
    return std::any_of(windows_.begin(), windows_.end(), [window](const Window* w) {
        // Compared as base pointers, because the DrawableWindow part of a Window need not start at
        // the same address.
        return static_cast<const DrawableWindow*>(w) == window;
    });
}

const DrawableWindow* Application::PaintingWindow() const {
    return paintWindow_;
}

}  // namespace pw::ui
