/*
 * Shows the emulated screen in an SDL window and turns SDL's event queue into backend events.
 * MakeSdlBackend hands out an object only after Open has built the window, renderer and texture,
 * on which the drawing calls rely. Present converts the changed rectangles into a full-size pixel
 * buffer, uploads them to the texture and draws the whole texture. PollEvent passes SDL events
 * through Translate until one has a meaning here, while WaitEvents only sleeps and leaves the
 * events queued. Cursors and the audio device are made on first use and kept until the destructor.
 * Without SDL2, two stubs report that there is no such backend.
 */
#include "platform/backend/sdl/sdl_backend.h"

#if PW_HAVE_SDL2
#include <SDL.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/backend/key_mapping.h"
#include "platform/backend/screen_converter.h"
#include "platform/backend/sdl/sdl_keys.h"
#include "platform/backend/sdl/sdl_video_driver.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/icon.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/cp1252.h"
#include "platform/kernel/thread_id.h"
#endif

namespace win {

#if PW_HAVE_SDL2
namespace {

// Maps a standard cursor id to SDL's nearest shape. An id without a case of its own gets the
// arrow, so the caller receives a usable shape for whatever id it passes.
SDL_SystemCursor SystemCursorFor(WORD id) {
    switch (id) {
        case 32513:
            return SDL_SYSTEM_CURSOR_IBEAM;
        case 32514:
            return SDL_SYSTEM_CURSOR_WAIT;
        case 32515:
            return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case 32642:
            return SDL_SYSTEM_CURSOR_SIZENWSE;
        case 32643:
            return SDL_SYSTEM_CURSOR_SIZENESW;
        case 32644:
            return SDL_SYSTEM_CURSOR_SIZEWE;
        case 32645:
            return SDL_SYSTEM_CURSOR_SIZENS;
        case 32646:
            return SDL_SYSTEM_CURSOR_SIZEALL;
        case 32648:
            return SDL_SYSTEM_CURSOR_NO;
        case 32649:
            return SDL_SYSTEM_CURSOR_HAND;
        case 32650:
            return SDL_SYSTEM_CURSOR_WAITARROW;
        default:
            return SDL_SYSTEM_CURSOR_ARROW;
    }
}

// Reads a bitmap as top-down 32-bit pixels.
std::vector<DWORD> ReadBitmap(HBITMAP bitmap, int width, int height) {
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height asks for the top row first, so pixel (x, y) lies at index y * width + x.
    // Rows of 32-bit pixels need no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC hdc = GetDC(nullptr);
    GetDIBits(hdc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, hdc);
    return pixels;
}

// Our own cursor bitmaps as an SDL colour cursor: mask 1 and colour 0 is
// transparent; mask 1 and colour set (an inverting pixel) shows black.
SDL_Cursor* MakeColourCursor(HCURSOR cursor) {
    ICONINFO info{};
    SIZE size{};
    POINT hotspot{};
    // Both calls must succeed before any bitmap exists to be freed, so this early return leaks
    // nothing.
    if (!GetIconSize(IconFromCursor(cursor), &size, &hotspot) ||
        !GetIconInfo(IconFromCursor(cursor), &info)) {
        return nullptr;
    }
    const int w = size.cx;
    const int h = size.cy;
    std::vector<DWORD> mask;
    std::vector<DWORD> colour;
    if (info.hbmColor != nullptr) {
        mask = ReadBitmap(info.hbmMask, w, h);
        colour = ReadBitmap(info.hbmColor, w, h);
    } else {
        // Without a colour bitmap the mask bitmap is twice as high: the upper half is the mask and
        // the lower half takes the place of the colours. A 32 by 32 cursor is read as 32 by 64 and
        // split after 1024 pixels.
        std::vector<DWORD> both = ReadBitmap(info.hbmMask, w, 2 * h);
        mask.assign(both.begin(), both.begin() + static_cast<std::ptrdiff_t>(w) * h);
        colour.assign(both.begin() + static_cast<std::ptrdiff_t>(w) * h, both.end());
    }
    // GetIconInfo hands out bitmaps that the caller owns. Their pixels have been copied by now,
    // and deleting them before the surface is made covers the failure return below as well.
    DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < h; ++y) {
        // SDL may pad the rows of a surface, so each row is found through the pitch in bytes and
        // not through the width.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<BYTE*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            // The top byte of a pixel read from a bitmap carries no colour, so it is masked off
            // before the tests. Mask 0 with colour 0x00FF00 gives 0xFF00FF00, mask white with
            // colour 0 gives 0, and mask white with colour white gives opaque black.
            const bool transparent = (mask[i] & 0xFFFFFF) != 0;
            const DWORD rgb = colour[i] & 0xFFFFFF;
            row[x] = transparent ? (rgb != 0 ? 0xFF000000u : 0u) : (0xFF000000u | rgb);
        }
    }
    SDL_Cursor* made =
        SDL_CreateColorCursor(surface, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
    SDL_FreeSurface(surface);
    return made;
}

// Owns the window and everything drawn or played through it. Translate and its helpers fill the
// caller's event and return false when there is nothing to report; the caller must then ignore
// what they left in it.
class SdlBackend : public Backend {
  public:
    // Releases things in the reverse order of their dependence: the texture belongs to the
    // renderer, the renderer to the window, and all of them to the subsystems that are shut down
    // last. The null checks matter because this also runs after an Open that stopped halfway.
    ~SdlBackend() override {
        for (auto& [key, cursor] : cursors_)
            SDL_FreeCursor(cursor);
        if (audio_ != 0) SDL_CloseAudioDevice(audio_);
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    }

    bool Open(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        // SDL names its current driver only once video is initialised, so this test can't come
        // earlier.
        if (!OnVisibleDriver()) return false;
        // The result is ignored on purpose of keeping the screen usable without sound: if audio
        // can't start, OpenAudio fails later and PlaySound returns false.
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        Uint32 flags = SDL_WINDOW_SHOWN;
        // Width 0 takes both measures from the first display and ignores the height passed in. On
        // a 1920 by 1080 desktop the screen size becomes 1920 by 1080.
        if (width == 0) {
            SDL_DisplayMode mode;
            if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
            width = mode.w;
            height = mode.h;
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
        size_ = SIZE{width, height};
        window_ = SDL_CreateWindow("Piecewrangler", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
        if (window_ == nullptr) return false;
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (renderer_ == nullptr) return false;
        // Drawing is scaled from this size to the window's real size, and SDL reports mouse motion
        // and button positions in the same logical pixels.
        SDL_RenderSetLogicalSize(renderer_, width, height);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height);
        if (texture_ == nullptr) return false;
        wake_event_ = SDL_RegisterEvents(1);
        SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
        // Holds one full screen from the start, because Present writes each rectangle at its own
        // place in it.
        converted_.assign(static_cast<size_t>(width) * height, 0);
        return true;
    }

    const char* Name() const override { return "sdl"; }
    SIZE ScreenSize() const override { return size_; }

    void Present(const Surface& screen, const std::vector<RECT>& rects) override {
        // Once per call is enough, since the rectangles all come from the same surface with the
        // same colours.
        converter_.Prepare(screen);
        for (const RECT& r : rects) {
            if (r.right <= r.left || r.bottom <= r.top) continue;
            converter_.Convert(screen, r, converted_.data(), size_.cx);
            const SDL_Rect area{static_cast<int>(r.left), static_cast<int>(r.top),
                                static_cast<int>(r.right - r.left),
                                static_cast<int>(r.bottom - r.top)};
            // The source pointer goes to the rectangle's first pixel while the pitch stays that of
            // a full row. With a screen 640 wide, top 2 and left 10 start at pixel 1290, and the
            // pitch is 2560 bytes.
            SDL_UpdateTexture(texture_, &area,
                              converted_.data() + static_cast<size_t>(r.top) * size_.cx + r.left,
                              size_.cx * 4);
        }
        // What the renderer's back buffer holds after a present is undefined, so the whole picture
        // is drawn again. The texture still has the areas that were not updated this time.
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    bool PollEvent(BackendEvent& event) override {
        SDL_Event e;
        // Events without a meaning here, the wake event among them, are taken off the queue and
        // skipped, so false means that the queue is empty.
        while (SDL_PollEvent(&e) != 0) {
            if (Translate(e, event)) return true;
        }
        return false;
    }

    void WaitEvents(DWORD timeout) override {
        const int ms = timeout == INFINITE ? -1 : static_cast<int>(timeout);
        // The null pointer leaves the event in the queue for PollEvent. An endless wait returns 0
        // only on an error, and the short delay then keeps a caller that loops from using the
        // processor fully.
        if (SDL_WaitEventTimeout(nullptr, ms) == 0 && ms < 0) SDL_Delay(1);
    }

    // Ends a running WaitEvents by queueing an event that Translate doesn't know. SDL allows
    // pushing events from any thread.
    void Wake() override {
        SDL_Event e{};
        e.type = wake_event_;
        SDL_PushEvent(&e);
    }

    void WarpPointer(POINT screen) override {
        SDL_WarpMouseInWindow(window_, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    void SetCursorShape(HCURSOR cursor, bool visible) override {
        SDL_ShowCursor(visible && cursor != nullptr ? SDL_ENABLE : SDL_DISABLE);
        if (cursor == nullptr) return;
        SDL_Cursor* shape = CursorFor(cursor);
        // When no shape could be made, the previous one stays in place.
        if (shape != nullptr) SDL_SetCursor(shape);
    }

    bool HasFocus() const override {
        return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
    }

    void SetMinimized(bool minimized) override {
        // Compares with the last known state, which WindowEvent also updates when the user
        // minimises or restores the window, so a request for the present state does nothing.
        if (minimized == minimized_) return;
        minimized_ = minimized;
        if (minimized) {
            SDL_MinimizeWindow(window_);
        } else {
            SDL_RestoreWindow(window_);
        }
    }

    bool PlaySound(const PcmSound& sound) override {
        if (!OpenAudio(sound)) return false;
        // A new sound replaces the one being played; without this it would be queued behind it.
        SDL_ClearQueuedAudio(audio_);
        SDL_QueueAudio(audio_, sound.samples.data(), static_cast<Uint32>(sound.samples.size()));
        // SDL opens a device paused, so the queued samples are not heard until this call.
        SDL_PauseAudioDevice(audio_, 0);
        return true;
    }

    void StopSound() override {
        if (audio_ != 0) SDL_ClearQueuedAudio(audio_);
    }

    // Counts the bytes still waiting in the queue, so it turns false once the last of them has
    // gone to the device.
    bool SoundPlaying() override { return audio_ != 0 && SDL_GetQueuedAudioSize(audio_) > 0; }

    bool SetClipboardText(const std::string& text) override {
        return SDL_SetClipboardText(cp1252::ToUtf8(text).c_str()) == 0;
    }

    bool GetClipboardText(std::string& text) override {
        char* utf8 = SDL_GetClipboardText();
        if (utf8 == nullptr) return false;
        text = cp1252::FromUtf8Lossy(utf8);
        // The text is SDL's allocation and has to go back through SDL_free, after the conversion
        // has read it.
        SDL_free(utf8);
        return true;
    }

  private:
    // SDL_VIDEODRIVER is also the hint's value unless the program set one.
    static bool OnVisibleDriver() {
        const char* driver = SDL_GetCurrentVideoDriver();
        // The hint is passed on so that a driver without a display is accepted when it was asked
        // for by name.
        return driver != nullptr && AcceptVideoDriver(driver, SDL_GetHint(SDL_HINT_VIDEODRIVER));
    }

    // Returns the SDL cursor for a handle, making it on first use: from SDL's system shapes if the
    // handle has a standard id, otherwise from its own bitmaps. A null result is remembered too,
    // so a failed conversion isn't tried again each time the cursor is set. The map keeps
    // ownership.
    SDL_Cursor* CursorFor(HCURSOR cursor) {
        auto it = cursors_.find(cursor);
        if (it != cursors_.end()) return it->second;
        const WORD id = StandardCursorId(cursor);
        SDL_Cursor* made =
            id != 0 ? SDL_CreateSystemCursor(SystemCursorFor(id)) : MakeColourCursor(cursor);
        cursors_[cursor] = made;
        return made;
    }

    bool OpenAudio(const PcmSound& sound) {
        // The open device is used again if rate, channels and sample width match. Only two formats
        // are ever requested, so comparing "is 8 bits" with "is AUDIO_U8" covers the width.
        if (audio_ != 0 && sound.rate == spec_.freq && sound.channels == spec_.channels &&
            (sound.bits == 8) == (spec_.format == AUDIO_U8)) {
            return true;
        }
        if (audio_ != 0) SDL_CloseAudioDevice(audio_);
        SDL_AudioSpec want{};
        want.freq = sound.rate;
        want.channels = static_cast<Uint8>(sound.channels);
        want.format = sound.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
        want.samples = 1024;
        // With no changes allowed, SDL converts to the hardware's format itself and spec_ comes
        // back with the requested one, which the comparison above relies on. No callback is set,
        // and this is what permits SDL_QueueAudio.
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, 0);
        return audio_ != 0;
    }

    static DWORD Time() { return GetTickCount(); }

    bool MouseEvent(BackendEvent::Kind kind, int x, int y, BackendEvent& out) {
        out = BackendEvent{};
        out.kind = kind;
        out.point = POINT{x, y};
        out.time = Time();
        return true;
    }

    static int ButtonIndex(Uint8 button) {
        if (button == SDL_BUTTON_RIGHT) return 1;
        if (button == SDL_BUTTON_MIDDLE) return 2;
        return 0;
    }

    // Builds a key event in two steps: the key's position gives a virtual key and the extended
    // flag, then a letter from the user's layout may replace the virtual key. A key without a
    // virtual key is dropped.
    bool KeyEvent(const SDL_KeyboardEvent& key, BackendEvent& out) {
        const bool num_lock = (SDL_GetModState() & KMOD_NUM) != 0;
        MappedKey mapped = MapSdlScancode(key.keysym.scancode, num_lock);
        // Letters follow the layout (Ctrl+Z is where the layout has its Z).
        if (key.keysym.sym >= SDLK_a && key.keysym.sym <= SDLK_z) {
            mapped.vk = static_cast<UINT>('A' + (key.keysym.sym - SDLK_a));
        }
        if (mapped.vk == 0) return false;
        out = BackendEvent{};
        out.kind =
            key.type == SDL_KEYDOWN ? BackendEvent::Kind::KeyDown : BackendEvent::Kind::KeyUp;
        out.vk = mapped.vk;
        bool table_extended = false;
        // Both Shift keys have the same virtual key, so the scan code is what tells the right one
        // apart and it has to be set here.
        out.scan = key.keysym.scancode == SDL_SCANCODE_RSHIFT
                       ? 0x36
                       : ScanCodeOfKey(mapped.vk, &table_extended);
        // Taken from the key's position and not from the table: VK_HOME is extended on the
        // navigation block but not on the keypad, and the virtual key alone can't show which was
        // pressed.
        out.extended = mapped.extended;
        out.repeat = key.repeat != 0;
        out.time = Time();
        if (key.type == SDL_KEYDOWN) AttachTypedText(out);
        return true;
    }

    // SDL reports the characters of a press as a text event right after it.
    static void AttachTypedText(BackendEvent& out) {
        // Set even if no text follows, which tells the receiver that an empty text means the press
        // made no characters.
        out.text_known = true;
        SDL_Event next;
        // Looks at the very next event first and removes it only if it is text. Searching the
        // queue for text directly could take characters that belong to a later key. Once removed,
        // the text is not reported a second time as a Text event.
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
            next.type == SDL_TEXTINPUT &&
            SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1) {
            out.text = cp1252::FromUtf8Lossy(next.text.text);
        }
    }

    bool WindowEvent(const SDL_WindowEvent& w, BackendEvent& out) {
        out = BackendEvent{};
        out.time = Time();
        switch (w.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                out.kind = BackendEvent::Kind::FocusGained;
                return true;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                out.kind = BackendEvent::Kind::FocusLost;
                return true;
            case SDL_WINDOWEVENT_EXPOSED:
                out.kind = BackendEvent::Kind::Exposed;
                return true;
            case SDL_WINDOWEVENT_MINIMIZED:
                // Keeps the flag right when the window was minimised by the user and not through
                // SetMinimized.
                minimized_ = true;
                out.kind = BackendEvent::Kind::Minimized;
                return true;
            case SDL_WINDOWEVENT_RESTORED:
                minimized_ = false;
                out.kind = BackendEvent::Kind::Restored;
                return true;
            default:
                return false;
        }
    }

    bool Translate(const SDL_Event& e, BackendEvent& out) {
        switch (e.type) {
            case SDL_MOUSEMOTION:
                return MouseEvent(BackendEvent::Kind::MouseMove, e.motion.x, e.motion.y, out);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                MouseEvent(e.type == SDL_MOUSEBUTTONDOWN ? BackendEvent::Kind::MouseDown
                                                         : BackendEvent::Kind::MouseUp,
                           e.button.x, e.button.y, out);
                out.button = ButtonIndex(e.button.button);
                return true;
            case SDL_MOUSEWHEEL: {
                int x = 0;
                int y = 0;
                // The position is read from the current mouse state, and the wheel event supplies
                // only the distance turned.
                SDL_GetMouseState(&x, &y);
                MouseEvent(BackendEvent::Kind::MouseWheel, x, y, out);
                out.wheel = e.wheel.y;
                return true;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return KeyEvent(e.key, out);
            case SDL_WINDOWEVENT:
                return WindowEvent(e.window, out);
            // Arrives here only if no key press claimed the text, as with an input method that
            // commits characters by itself. Text that converts to nothing is not reported.
            case SDL_TEXTINPUT:
                out = BackendEvent{};
                out.kind = BackendEvent::Kind::Text;
                out.time = Time();
                out.text = cp1252::FromUtf8Lossy(e.text.text);
                return !out.text.empty();
            case SDL_QUIT:
                out = BackendEvent{};
                out.kind = BackendEvent::Kind::Quit;
                return true;
            case SDL_DROPFILE: {
                out = BackendEvent{};
                out.kind = BackendEvent::Kind::FilesDropped;
                SDL_GetMouseState(&x_, &y_);
                out.point = POINT{x_, y_};
                if (e.drop.file != nullptr) {
                    out.files.push_back(cp1252::FromUtf8Lossy(e.drop.file));
                    // SDL2 leaves the file name to the receiver of the event, so it is freed once
                    // it has been copied into the list.
                    SDL_free(e.drop.file);
                }
                return true;
            }
            default:
                return false;
        }
    }

    SIZE size_{0, 0};
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    // The event type that SDL reserves for this program in Open; Wake pushes it.
    Uint32 wake_event_ = 0;
    // Screen-sized pixels in 0xAARRGGBB form, size_.cx to a row, from which the texture is
    // updated.
    std::vector<DWORD> converted_;
    ScreenConverter converter_;
    bool minimized_ = false;
    std::map<HCURSOR, SDL_Cursor*> cursors_;
    // 0 while no device is open; spec_ describes the device only when this isn't 0.
    SDL_AudioDeviceID audio_ = 0;
    SDL_AudioSpec spec_{};
    int x_ = 0;
    int y_ = 0;
};

}  // namespace

bool SdlBackendBuiltIn() {
    return true;
}

std::unique_ptr<Backend> MakeSdlBackend(int width, int height) {
    auto backend = std::make_unique<SdlBackend>();
    // A failed Open drops the object here, and its destructor releases whatever had been made up
    // to then.
    if (!backend->Open(width, height)) return nullptr;
    return backend;
}

#else

bool SdlBackendBuiltIn() {
    return false;
}

std::unique_ptr<Backend> MakeSdlBackend(int, int) {
    return nullptr;
}

#endif

}  // namespace win
