// Focus memory and activation: each window remembers the child that had the
// focus last, and activation travels up and down the parent chain.
#include "platform/user/controls/dialog.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/layer_namespace.h"
#include "ui/services.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

bool IsChildStyle(win::HWND hwnd) {
    return (static_cast<win::DWORD>(win::GetWindowLongA(hwnd, win::GWL_STYLE)) & win::WS_CHILD) !=
           0;
}

// False for null and for windows created with kUnregistered; Activate leaves such siblings as they
// are.
bool Registered(const Window* window) {
    Application* app = Application::Current();
    return app != nullptr && window != nullptr && app->IsRegistered(window);
}

// Focus hand-overs can bounce between windows that pass the focus on; a
// bounded depth keeps a misconfigured tree from recursing for ever.
int gFocusDepth = 0;
// The count is raised before the test, so 16 nested calls run and the 17th returns without effect.
// OnSetFocusMessage and TakeFocus share it.
constexpr int kMaxFocusDepth = 16;

class FocusDepth {
  public:
    FocusDepth() { ++gFocusDepth; }
    ~FocusDepth() { --gFocusDepth; }
    FocusDepth(const FocusDepth&) = delete;
    FocusDepth& operator=(const FocusDepth&) = delete;
    bool TooDeep() const { return gFocusDepth > kMaxFocusDepth; }
};

}  // namespace

// WM_NCACTIVATE only redraws the caption; it does not move the system's activation.
void Window::DrawFrameActive(bool active) {
    if (hwnd_ != nullptr && !HasFlags(kMdiChild)) {
        win::SendMessageA(hwnd_, win::WM_NCACTIVATE, active ? win::TRUE : win::FALSE, 0);
    }
}

// Activation first makes the active sibling give way, then asks this window through EV_ACTIVATE,
// then activates the ancestors and only then sets the flag for good. False means a veto, a sibling
// that refused or a window gone on the way.
bool Window::Activate(bool on, Window* other) {
    Application* app = Application::Current();
    LifeGuard guard(this);
    if (!on) {
        if (app != nullptr && app->KeyboardWindow() == this) app->SetKeyboardWindow(nullptr);
        if ((flags_ & kActive) == 0) return true;
        // Cleared before the event, so the handler already sees the window inactive and a nested
        // deactivation ends at the test above.
        flags_ &= ~kActive;
        FocusEvent event(EV_ACTIVATE, false, other);
        Send(event, this);
        if (!guard.Alive()) return true;
        if (event.Vetoed()) return false;
        DrawFrameActive(false);
        return true;
    }
    if (parent_ != nullptr) {
        if (other == nullptr) other = parent_->ActiveChild();
        if (other != nullptr && other != this && Registered(other)) {
            if (!other->Activate(false, this) || !guard.Alive() || !Registered(this)) return false;
        }
    }
    if ((flags_ & kActive) == 0) {
        // Raised only while EV_ACTIVATE runs, so that a nested activation from the handler sends
        // no second event; lowered again so that a veto leaves the window inactive.
        flags_ |= kActive;
        FocusEvent event(EV_ACTIVATE, true, other);
        Send(event, this);
        if (!guard.Alive()) return false;
        flags_ &= ~kActive;
        if (event.Vetoed()) return false;
    }
    if ((flags_ & kModal) == 0 && parent_ != nullptr) {
        parent_->Activate(true, nullptr);
        if (!guard.Alive()) return false;
        Window* below = this;
        // An ancestor that remembers no child, or only a popup, now remembers the window below it.
        // For a board in a panel in a frame, the panel notes the board and the frame notes the
        // panel; a child window already remembered stays.
        for (Window* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
            if (ancestor->focusChild_ == nullptr || !IsChildStyle(ancestor->focusChild_)) {
                if (!below->HasFlags(kFocusToParent)) ancestor->focusChild_ = below->hwnd_;
            }
            below = ancestor;
        }
    }
    if ((flags_ & kDialogKeys) != 0 && app != nullptr) app->SetKeyboardWindow(this);
    flags_ |= kActive;
    DrawFrameActive(true);
    return true;
}

Window* Window::ActiveChild() {
    if (hwnd_ == nullptr) return nullptr;
    for (win::HWND child = win::GetWindow(hwnd_, win::GW_CHILD); child != nullptr;
         child = win::GetWindow(child, win::GW_HWNDNEXT)) {
        Window* object = GetPWindow(child);
        if (object != nullptr && object->HasFlags(kActive)) return object;
    }
    return nullptr;
}

bool Window::NoteFocusChild(win::HWND child) {
    Window* object = GetPWindow(child);
    // A modal child keeps its own focus; one that passes the focus to its
    // parent would only send it back here.
    if (object != nullptr && object->HasFlags(kModal)) return true;
    if (object != nullptr && object->HasFlags(kFocusToParent)) return true;
    // The former focus child has to give way first; when it refuses, the memory stays unchanged.
    if (focusChild_ != child) {
        Window* current = GetPWindow(focusChild_);
        if (current != nullptr && current != object && current->HasFlags(kActive)) {
            if (!current->Activate(false, object)) return false;
        }
    }
    if (child == nullptr || win::IsWindow(child) == 0) {
        focusChild_ = nullptr;
        return true;
    }
    focusChild_ = child;
    // The note travels up until a parent already remembers the right child or a modal window ends
    // the chain.
    if (parent_ != nullptr && parent_->focusChild_ != hwnd_ && !HasFlags(kModal)) {
        parent_->NoteFocusChild(hwnd_);
    }
    if ((flags_ & kActive) == 0) Activate(true, nullptr);
    return true;
}

// The comparison protects a child noted since: only the caller's own entry is dropped.
void Window::ForgetFocusChild(win::HWND child) {
    if (child != nullptr && focusChild_ == child) focusChild_ = nullptr;
}

// The focus is handed on in a fixed order: to the parent under kFocusToParent, to the remembered
// child, to the innermost modal window. Default processing runs only when the window keeps the
// focus itself.
void Window::OnSetFocusMessage(win::HWND lost) {
    FocusDepth depth;
    if (depth.TooDeep()) return;
    LifeGuard guard(this);
    Application* app = Application::Current();
    if (HasFlags(kFocusToParent) && parent_ != nullptr) {
        parent_->TakeFocus(false);
        return;
    }
    if (parent_ != nullptr && !HasFlags(kModal)) parent_->NoteFocusChild(hwnd_);
    if (!guard.Alive()) return;
    if ((flags_ & kActive) == 0) Activate(true, nullptr);
    if (!guard.Alive()) return;
    FocusEvent event(EV_FOCUS, true, GetPWindow(lost));
    Send(event, this);
    if (!guard.Alive()) return;
    if (focusChild_ != nullptr) {
        if (win::IsWindow(focusChild_) != 0) {
            win::SetFocus(focusChild_);
            return;
        }
        focusChild_ = nullptr;
    }
    Window* modal = app != nullptr ? app->InnermostModal() : nullptr;
    // A held mouse capture leaves the focus where it is, and so does a window inside the modal
    // one.
    if (modal != nullptr && modal != this && win::GetCapture() == nullptr &&
        !IsDescendantOf(modal)) {
        modal->TakeFocus(false);
        return;
    }
    DefaultProcessing(win::WM_SETFOCUS, reinterpret_cast<win::WPARAM>(lost), 0);
}

void Window::OnKillFocusMessage(win::HWND gaining) {
    if (hwnd_ == nullptr) return;
    win::HWND noted = gaining;
    const win::HWND gainingParent = gaining != nullptr ? win::GetParent(gaining) : nullptr;
    // When the focus enters the edit field of a combo box in this window, gaining is the edit
    // field; its parent, the combo box, is noted instead.
    if (gainingParent != nullptr && win::GetParent(gainingParent) == hwnd_) noted = gainingParent;
    Application* app = Application::Current();
    // The focus that leaves the application is remembered: on this platform
    // the activation has already gone when the focus is taken away.
    const bool applicationKeepsFocus =
        app != nullptr && app->Active() && win::GetActiveWindow() != nullptr;
    // A direct child gaining the focus is noted. If the focus goes elsewhere within the active
    // application, the parent forgets this window; if it leaves the application, the parent's
    // memory stays for the return.
    if (noted != nullptr && win::GetParent(noted) == hwnd_) {
        NoteFocusChild(noted);
    } else if (applicationKeepsFocus && parent_ != nullptr) {
        parent_->ForgetFocusChild(hwnd_);
    }
    FocusEvent event(EV_FOCUS, false, GetPWindow(noted));
    Send(event, this);
}

void Window::TakeFocus(bool clear) {
    FocusDepth depth;
    if (depth.TooDeep() || hwnd_ == nullptr) return;
    LifeGuard guard(this);
    if (clear) focusChild_ = nullptr;
    Activate(true, nullptr);
    if (!guard.Alive()) return;
    // Checked only after Activate, whose handlers may have destroyed the child.
    const bool child = focusChild_ != nullptr && win::IsWindow(focusChild_) != 0;
    win::SetFocus(child ? focusChild_ : hwnd_);
}

void Window::RestoreFocus(bool report) {
    if (hwnd_ == nullptr) return;
    if (focusChild_ != nullptr && win::IsWindow(focusChild_) != 0) {
        win::SetFocus(focusChild_);
        return;
    }
    if (focusChild_ != nullptr) {
        if (report) ReportInternal("SetFocus ctlFocus !HWND");
        focusChild_ = nullptr;
    }
    win::SetFocus(hwnd_);
}

void Window::SetFocusChild(win::HWND child) {
    if (child == nullptr) {
        focusChild_ = nullptr;
        if (IsActiveChain() && hwnd_ != nullptr) win::SetFocus(hwnd_);
        return;
    }
    // Moving to another control drops the pending validation of the former one.
    if (child != pendingValidation_) pendingValidation_ = nullptr;
    focusChild_ = child;
    // In an inactive chain the child is only remembered; TakeFocus or RestoreFocus can give it the
    // focus later.
    if (IsActiveChain()) win::SetFocus(child);
}

void Window::SetFocusItem(int id) {
    // Id 0 and an id without a control both give null, which clears the remembered child.
    SetFocusChild(id != 0 && hwnd_ != nullptr ? win::GetDlgItem(hwnd_, id) : nullptr);
}

void Window::ActivateAndFocus() {
    if (hwnd_ == nullptr) return;
    LifeGuard guard(this);
    win::SetActiveWindow(hwnd_);
    // SetActiveWindow sends its messages before it returns, and a handler may have destroyed the
    // window.
    if (guard.Alive()) TakeFocus(false);
}

void Window::FocusNext(int direction) {
    if (hwnd_ == nullptr || focusChild_ == nullptr) return;
    // Only a negative direction goes backwards; 0 counts as forwards.
    const win::HWND next =
        win::GetNextDlgTabItem(hwnd_, focusChild_, direction < 0 ? win::TRUE : win::FALSE);
    if (next != nullptr) SetFocusChild(next);
}

}  // namespace pw::ui
