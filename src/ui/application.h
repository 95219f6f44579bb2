// Application: the one object that owns the framework's shared state (the
// window registry, the modal stack, the posted events, fonts, cursors,
// bitmaps, resource slots and the hidden utility window) and runs the
// message loop with its idle processing.
//
//     FrameworkInit(instance);
//     {
//         Application app(instance, nullptr, commandLine, showCommand);
//         auto* main = new WMain;           // a Window
//         app.SetMainWindow(main);
//         app.Run();                        // until the main window goes
//     }
//     FrameworkDone();
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/rect.h"
#include "foundation/vstring.h"
#include "graphics/bmp_mem.h"
#include "graphics/drawable_window.h"
#include "graphics/font.h"
#include "graphics/icon_holder.h"
#include "platform/user/user_structs.h"
#include "ui/layer_namespace.h"
#include "ui/post_queue.h"
#include "ui/services.h"

namespace pw::ui {

class BusyCursor;
class EventHandler;
class WControl;
class Window;

class Application : public WindowRegistry {
  public:
    static constexpr int kLibrarySlots = 10;
    static constexpr int kFrameworkSlot = 1;  // the module of the framework's own resources
    // Running flags.
    static constexpr int kRunning = 0x02;
    // The framework's cursors and bitmaps, by index.
    static constexpr int kCursorCount = 5;
    static constexpr int kBitmapCount = 3;
    static constexpr int kArrowCursor = 2;

    // The idle rhythms: how often idle processing runs at the least, and how
    // the loop rests when nothing is queued.
    static constexpr win::DWORD kNormalIdleInterval = 100;
    static constexpr win::DWORD kFastIdleInterval = 10;
    static constexpr win::DWORD kNormalRest = 10;
    static constexpr win::DWORD kFastRest = 20;
    static constexpr int kFastIdleRounds = 50;

    Application(win::HINSTANCE instance = nullptr, win::HINSTANCE previous = nullptr,
                const char* commandLine = "", int showCommand = 1);
    // Deletes the utility window, destroys every registered window and frees
    // the fonts, cursors, bitmaps and libraries.
    ~Application() override;

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application of the process, or null.
    static Application* Current();

    // ---- The message loop ----
    // Runs until the quit message arrives; answers its exit code.
    int Run();
    // Runs while window is registered; answers the modal result.
    int RunModalLoop(Window& window);
    // Waits for one message and dispatches it; false on the quit message.
    bool DispatchOne();
    void DrainMessages();
    // Removes every queued message of one kind for one window (null: all).
    int DropMessages(win::UINT message, win::HWND systemWindow);
    // One delivery pass over the posted events (only those for `only` when
    // given), then the idle routine; records the last idle time.
    void Idle(EventHandler* only = nullptr);
    void SetIdleRoutine(std::function<void()> routine) { idleRoutine_ = std::move(routine); }
    win::DWORD LastIdleTime() const { return lastIdle_; }
    // Greater than 0 selects the fast idle rhythm.
    void AddFastIdle(int delta) { fastIdle_ += delta; }
    int FastIdle() const { return fastIdle_; }
    const win::MSG* CurrentMessage() const { return currentMessage_; }
    int RunningFlags() const { return runningFlags_; }

    // ---- Posted events ----
    PostQueue& Posted() { return posted_; }
    void PostAppend(Event* event, EventHandler* target) { posted_.Append(event, target); }
    Event* FindPosted(EventCode code, int mode = PostQueue::kFirst, std::uint8_t bits = 0,
                      std::uint8_t mask = 0) {
        return posted_.Find(code, mode, bits, mask);
    }

    // ---- Windows ----
    void Register(Window* window);
    void Unregister(Window* window);
    bool IsRegistered(const Window* window) const;
    const std::vector<Window*>& Windows() const { return windows_; }
    Window* MainWindow() const { return mainWindow_; }
    void SetMainWindow(Window* window) { mainWindow_ = window; }
    // The hidden utility window, made on the first request with create.
    WControl* UtilityWindow(bool create = true);
    // The innermost modal window, else the main window: the owner of error boxes.
    Window* TopWindow() const;
    Window* KeyboardWindow() const { return keyboardWindow_; }
    void SetKeyboardWindow(Window* window) { keyboardWindow_ = window; }
    win::HWND MouseWindow() const { return mouseWindow_; }
    void SetMouseWindow(win::HWND hwnd) { mouseWindow_ = hwnd; }
    Window* PaintWindow() const { return paintWindow_; }
    void SetPaintWindow(Window* window) { paintWindow_ = window; }
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    // Raised while the application destroys every window.
    bool ShuttingDown() const { return shutdown_ > 0; }

    // ---- Modal runs ----
    // Pushes the window and disables the visible windows outside it.
    void BeginModal(Window* window);
    // Takes the window off the stack and enables the windows its run disabled;
    // false when it was not on the stack.
    bool EndModal(Window* window);
    Window* InnermostModal() const;
    bool AnyModal() const { return !modal_.empty(); }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    void SuspendActivation() { ++suspended_; }
    void ResumeActivation() {
        if (suspended_ > 0) --suspended_;
    }
    bool ActivationSuspended() const { return suspended_ > 0; }

    // ---- The busy cursor of the work in hand ----
    // Arms a guard (unless one is armed) that shows the wait cursor once
    // delay ms have passed and TickBusyCursor is called; the next idle
    // round, when the work is over, ends it.
    void ArmBusyCursor(win::DWORD delay);
    void TickBusyCursor();

    // ---- Commands ----
    // The rectangle of the control whose command is handled; with consume,
    // later requests get a width of -1.
    Rect CommandSourceRect(bool consume);
    void SetCommandSourceRect(const Rect& rect) { commandSource_ = rect; }

    // ---- Shared resources ----
    Font& SmallFont() { return *smallFont_; }
    Font& NormalFont() { return *normalFont_; }
    Font& BoldFont() { return *boldFont_; }
    // Cursors 100, 101, the arrow, 104, 103 (null when missing).
    win::HCURSOR Cursor(int index) const;
    // Bitmaps 101, 102, 104.
    BmpMem& Bitmap(int index) { return bitmaps_[static_cast<std::size_t>(index)]; }
    IconHolder& Icon() { return icon_; }
    win::HINSTANCE Instance() const { return instance_; }
    win::HINSTANCE PreviousInstance() const { return previous_; }
    const VString& CommandLine() const { return commandLine_; }
    int ShowCommand() const { return showCommand_; }
    // The off-screen bitmap double-buffered windows paint through; it only grows.
    BmpMem& PaintBitmap() { return paintBitmap_; }

    // ---- Resource libraries ----
    bool LoadLibrarySlot(int index, const char* fileName);
    // The program itself when it has the framework's marker resource, else the library.
    bool UseProgramOrLibrary(int index, const char* fileName);
    void FreeLibraries();
    win::HMODULE Library(int index) const;

    // ---- The process-wide services the lower layers reach ----
    Services& Installed() { return *services_; }

    // ---- WindowRegistry ----
    void ForEachWindow(const std::function<void(DrawableWindow&)>& visit) const override;
    bool IsRegistered(const DrawableWindow* window) const override;
    const DrawableWindow* PaintingWindow() const override;

  private:
    struct ModalRun {
        Window* window;
        std::vector<win::HWND> disabled;  // what this run disabled, to enable again
    };

    void LoadFrameworkResources();
    void TakeLocaleSeparators();
    bool MessageWaiting() const;
    void Rest(win::DWORD milliseconds) const;
    void PlainDispatch(win::MSG& msg);
    void DestroyAllWindows();
    win::DWORD IdleInterval() const;

    std::vector<Window*> windows_;
    std::unique_ptr<WControl> utility_;
    win::HINSTANCE instance_;
    win::HINSTANCE previous_;
    VString commandLine_;
    int showCommand_;
    IconHolder icon_;
    std::unique_ptr<Font> smallFont_;
    std::unique_ptr<Font> normalFont_;
    std::unique_ptr<Font> boldFont_;
    std::array<win::HCURSOR, kCursorCount> cursors_{};
    std::array<bool, kCursorCount> ownedCursors_{};
    const win::MSG* currentMessage_ = nullptr;
    bool active_ = true;
    Window* mainWindow_ = nullptr;
    Window* keyboardWindow_ = nullptr;
    win::HWND mouseWindow_ = nullptr;
    Window* paintWindow_ = nullptr;
    std::array<win::HMODULE, kLibrarySlots> libraries_{};
    std::array<BmpMem, kBitmapCount> bitmaps_;
    BmpMem paintBitmap_;
    Rect commandSource_{0, 0, 0, 0};
    int runningFlags_ = 0;
    int fastIdle_ = 0;
    PostQueue posted_;
    std::vector<ModalRun> modal_;
    int modalResult_ = 0;
    int suspended_ = 0;
    int shutdown_ = 0;
    bool quitPending_ = false;
    int quitCode_ = 0;
    win::DWORD lastIdle_ = 0;
    std::function<void()> idleRoutine_;
    std::unique_ptr<BusyCursor> armedBusy_;
    // Last: installed once the rest exists, removed before the rest goes.
    std::unique_ptr<Services> services_;
};

}  // namespace pw::ui
