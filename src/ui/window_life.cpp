// The end of a window: modal runs, the two-sided destroy protocol and the
// destructor. Destroy asks the children first (a veto keeps the window);
// either path (the program's Destroy, or the system destroying the window)
// destroys the framework children before their parent and sends exactly one
// EV_DESTROYING per window.
#include <vector>

#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/bocadillo.h"
#include "ui/framework.h"
#include "ui/layer_namespace.h"
#include "ui/services.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

// The registered windows whose framework parent is parent, in creation order.
std::vector<Window*> ChildrenOf(const Window* parent) {
    // The result is a snapshot, so callers may destroy children while walking it. It is empty when
    // no application exists.
    std::vector<Window*> children;
    Application* app = Application::Current();
    if (app == nullptr) return children;
    for (Window* window : app->Windows()) {
        if (window->Parent() == parent) children.push_back(window);
    }
    return children;
}

}  // namespace

int Window::RunModal(bool lockOthers) {
    Application* app = Application::Current();
    if (app == nullptr || hwnd_ == nullptr || !app->IsRegistered(this)) return 0;
    // While activation is suspended, TranslateMessage skips the activation and focus messages that
    // showing and enabling would cause. ActivateAndFocus then does that work once, after the
    // resume.
    if (lockOthers) app->SuspendActivation();
    app->BeginModal(this);
    flags_ |= kModal;
    // SW_SHOWNA shows the window without activating it, which is left to ActivateAndFocus.
    if (win::IsWindowVisible(hwnd_) == 0) win::ShowWindow(hwnd_, win::SW_SHOWNA);
    win::EnableWindow(hwnd_, win::TRUE);
    if (lockOthers) app->ResumeActivation();
    ActivateAndFocus();
    return app->RunModalLoop(*this);
}

void Window::EndModalState() {
    Application* app = Application::Current();
    if (app != nullptr && !app->EndModal(this)) ReportInternal("ArrayP Delete CL * ??");
    flags_ &= ~kModal;
}

// Asks depth first: each child, then that child's own children. A veto at any depth ends the walk
// with false. If a child disappears, the snapshot is stale and the walk starts over: with children
// A, B and C, where B destroys itself when asked, A and C are both asked (A for the second time).
bool Window::AskChildrenToClose() {
    Application* app = Application::Current();
    bool restart = true;
    while (restart) {
        restart = false;
        const std::vector<Window*> children = ChildrenOf(this);
        for (Window* child : children) {
            // An earlier answer may have destroyed this child, so registration is checked before
            // the pointer is used.
            if (!app->IsRegistered(child)) {
                restart = true;
                break;
            }
            Event closing(EV_PARENTCLOSING);
            Send(closing, child);
            if (closing.Vetoed()) return false;
            if (!app->IsRegistered(child)) {
                restart = true;  // the child went in answer: ask again from the start
                break;
            }
            if (!child->AskChildrenToClose()) return false;
        }
    }
    return true;
}

void Window::Destroy(int result) {
    Application* app = Application::Current();
    // An unregistered object is deleted directly, with no question to children and no destroying
    // notice from here.
    if (HasFlags(kUnregistered)) {
        delete this;
        return;
    }
    if (app == nullptr || !app->IsRegistered(this)) {
        if (app == nullptr || !app->ShuttingDown()) ReportInternal("Destroy !IsWindow");
        return;
    }
    if (!AskChildrenToClose()) return;
    DestroyAgreed(result);
}

// Runs once nobody may object any more. Children go first, then the modal state, the parent's
// focus record and the notice, and the object last. The guard is checked after each step that runs
// handlers, since one of them may already have deleted this window.
void Window::DestroyAgreed(int result) {
    Application* app = Application::Current();
    LifeGuard guard(this);
    DestroyChildrenFirst();
    if (!guard.Alive()) return;
    // Taken now because the members are gone after the delete below.
    const bool wasActiveChain = IsActiveChain();
    Window* parent = parent_;
    if (HasFlags(kModal)) EndModalState();
    if (parent != nullptr && hwnd_ != nullptr && parent->focusChild_ == hwnd_) {
        parent->focusChild_ = nullptr;
    }
    SendDestroyingOnce();
    if (!guard.Alive()) return;
    delete this;
    // From here on only locals are used. The parent is checked again because handlers may have
    // destroyed it too.
    if (wasActiveChain && parent != nullptr && app->IsRegistered(parent)) parent->TakeFocus(false);
    // Set last so that the outermost window's result wins: Destroy(5) on a window with two
    // children stores 0, 0 and then 5.
    app->SetModalResult(result);
}

void Window::DestroyChildrenFirst() {
    Application* app = Application::Current();
    if (app == nullptr) return;
    for (Window* child : ChildrenOf(this)) {
        if (app->IsRegistered(child)) child->DestroyAgreed(0);
    }
}

void Window::SendDestroyingOnce() {
    if ((flags_ & kDestroyNoticeSent) != 0) return;
    // Marked before sending, so a handler that destroys the window again cannot cause a second
    // notice.
    flags_ |= kDestroyNoticeSent;
    DestroyingEvent event(this);
    if (this != ExistingTipWindow()) PassEventToTip(event);
    Send(event, this);
}

// The path for a window the system is destroying. It sends the notice while the handle is still
// known, then unbinds and hands over to DestroyAgreed, where the flag suppresses a repeated
// notice. An unregistered object only gets the notice and loses its handle; it is not deleted
// here.
void Window::OnDestroyMessage() {
    Application* app = Application::Current();
    LifeGuard guard(this);
    const bool registered = app != nullptr && !HasFlags(kUnregistered) && app->IsRegistered(this);
    if (registered) DestroyChildrenFirst();
    if (!guard.Alive()) return;
    SendDestroyingOnce();
    if (!guard.Alive()) return;
    // Must come before hwnd_ is cleared, because the handler of this message writes through hwnd_.
    if (registered) win::SendMessageA(hwnd_, RegisteredMessages().setPWindow, 0, 0);
    // With no handle left, Unbind in the destructor returns at once and does not call
    // DestroyWindow a second time.
    hwnd_ = nullptr;
    if (registered) DestroyAgreed(0);
}

void Window::Unbind() {
    if (hwnd_ == nullptr) return;
    const win::HWND hwnd = hwnd_;
    // Unbound first (while the object still knows its window), so that the
    // destruction's messages go to the system default.
    if (win::IsWindow(hwnd) != 0) win::SendMessageA(hwnd, RegisteredMessages().setPWindow, 0, 0);
    hwnd_ = nullptr;
    // Checked again because the message above may have ended the window. An MDI child's system
    // window is left alone here.
    if (win::IsWindow(hwnd) != 0 && !HasFlags(kMdiChild)) win::DestroyWindow(hwnd);
}

Window::~Window() {
    // Tells every guard still on the stack that its window is gone, so callers further up stop
    // using it.
    for (LifeGuard* guard = guards_; guard != nullptr; guard = guard->next_) {
        guard->window_ = nullptr;
    }
    guards_ = nullptr;
    Application* app = Application::Current();
    if (HasFlags(kUnregistered) || app == nullptr) return;
    // Repeats the steps of DestroyAgreed for an object deleted directly; after DestroyAgreed most
    // of them find nothing left to do.
    if (app->IsRegistered(this)) {
        DestroyChildrenFirst();
        if (parent_ != nullptr && app->IsRegistered(parent_) && hwnd_ != nullptr &&
            parent_->focusChild_ == hwnd_) {
            parent_->focusChild_ = nullptr;
        }
        if (HasFlags(kModal)) EndModalState();
        if (HasFlags(kActive)) Activate(false, nullptr);
        app->Unregister(this);
    }
    Unbind();
}

}  // namespace pw::ui
