// MUBox: a modal message or dialog box laid out by a box script (dialog_script.h). The
// script is parsed, measured with the box's fonts (which creates the controls), arranged,
// shown and run modally; the command that closes the box is its result (message_script.h).
// A script that cannot be parsed or laid out is reported instead of showing a broken box.
//
//     int answer = MessageBoxText(owner, "Save the puzzle?", "Piecewrangler",
//                                 win::MB_YESNO | win::MB_ICONQUESTION);
//     if (answer == win::IDYES) ...
//
// The box's listener (its owner unless a request names another) receives EV_DIALOGNOTIFY
// for every command before the box closes (a veto keeps it open) and for the
// notifications of its controls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/status.h"
#include "foundation/vstring.h"
#include "ui/dialog_events.h"
#include "ui/dialog_layout.h"
#include "ui/dialog_script.h"
#include "ui/layer_namespace.h"
#include "ui/window.h"

namespace pw::ui {

class FontMetrics;

class MUBox : public Window {
  public:
    // Box flags.
    static constexpr std::uint32_t kShownPosted = 0x01;
    static constexpr std::uint32_t kCentredTexts = 0x02;
    static constexpr std::uint32_t kThinTexts = 0x04;
    static constexpr std::uint32_t kFramedClient = 0x100;
    static constexpr std::uint32_t kForeground = 0x1000;
    static constexpr std::uint32_t kFillValues = 0x2000;

    // The system window: class styles 3 without class background.
    static constexpr std::uint32_t kKind = 0x20003;
    static constexpr int kInitialWidth = 32;
    static constexpr int kInitialHeight = 4;
    // The help topic of boxes made from requests by the event handling of Object.
    static constexpr int kRequestHelpContext = 200;

    // The owner becomes the parent when it is a window, and the listener in any case.
    MUBox(const char* script, EventHandler* owner, bool topMost);
    // From a request: its script, owner, font, listener and help context.
    MUBox(DialogRequestEvent& request, bool topMost);
    ~MUBox() override;

    bool IsA(const char* name, bool exact = false) const override;

    // Lays the box out, shows it and runs it modally; answers the closing id mapped to
    // the system's values (IDYES, IDNO, ...). The box is gone afterwards. A script that
    // fails is reported (owned by the owner) and answers IDCANCEL.
    int Run();
    // Sends EV_DIALOGNOTIFY to the listener: false when it vetoes, true without one.
    bool Notify(int code, int a, int b);

    void SetHelpContext(int context) { helpContext_ = context; }
    void AddBoxFlags(std::uint32_t flags) { boxFlags_ |= flags; }
    void SetFirstFocus(int id) { firstFocus_ = id; }
    std::uint32_t BoxFlags() const { return boxFlags_; }
    int HelpContext() const { return helpContext_; }
    const VString& Script() const { return script_; }
    const DialogLayout* Layout() const { return layout_.get(); }
    int Passes() const { return layout_ ? layout_->Passes() : 0; }
    // The texts of the free-form controls 1000, 1001, ... in order.
    std::vector<VString> ControlTexts();
    // The box's texts as they read on the screen, one to a line (without the script's
    // markup, the controls and the buttons).
    std::string ShownText() const;

    // The help file the Help button and F1 open at the box's help context (set by the
    // program once it knows its help file); without one, Help is reported to the listener.
    static void SetHelpFile(const char* path);

  protected:
    void OnCreated(Event& event) override;
    void OnPaint(PaintEvent& event) override;
    void OnCommand(CommandEvent& event) override;
    void OnHelp(HelpEvent& event) override;

  private:
    Status Prepare();
    Status CreateBox();
    void CreateControls();
    win::HWND CreateControl(const LayoutElement& element);
    void PlaceControls();
    void CentreOnScreen();
    void FillValuesFromRequest();
    void ShowAndFocus();
    void CloseWith(int id);
    void DrawTexts(DC& dc);
    void DrawText(DC& dc, const LayoutElement& element);
    void DrawIcon(DC& dc, const LayoutElement& element);
    void PostShownOnce();
    win::HFONT BoxFont() const;
    win::HFONT ThinFont() const;

    EventHandler* listener_ = nullptr;
    DialogRequestEvent* request_ = nullptr;
    VString script_;
    bool scriptTooLong_ = false;
    int firstFocus_ = 0;
    int helpContext_ = 0;
    std::uint32_t boxFlags_ = 0;
    bool topMost_ = false;
    Font* font_ = nullptr;
    DialogScript parsed_;
    std::unique_ptr<FontMetrics> metrics_;
    std::unique_ptr<DialogLayout> layout_;
    std::vector<win::HWND> controls_;  // by element, null for texts and icons
};

// Builds the message script (BuildMessageScript) and runs a box owned by owner; flag
// kMessageTopMost (0x1000) keeps it above other windows. Without a running application
// the platform's message box is shown instead.
int MessageBoxText(EventHandler* owner, const char* text, const char* title, unsigned flags,
                   int helpContext = 0);
// The same with dictionary texts; a missing one reads "#1,<number>".
int MessageBoxIds(EventHandler* owner, int textId, int titleId, unsigned flags,
                  int helpContext = 0);
// Runs a box made from the request (foreground adds kForeground, fillValues kFillValues);
// the closing id also goes into the request's result code.
int ShowRequest(DialogRequestEvent& request, bool foreground, bool fillValues);

}  // namespace pw::ui
