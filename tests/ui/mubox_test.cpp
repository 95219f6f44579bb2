// Scripted boxes on the headless screen: the controls where the layout put them, Enter,
// Escape and the close box, the listener's notices and vetoes, requests with their
// results, help, check boxes, Status reports, and scripts that fail.
#include "ui/mubox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "box_driver.h"
#include "fixed_metrics.h"
#include "foundation/status_codes.h"
#include "framework_fixture.h"
#include "platform/backend/virtual_keys.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/controls/dialog.h"
#include "platform/user/system_info.h"
#include "ui/message_script.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;
using ui_test::LogWindow;

// Records the notices it gets and vetoes as many closing ones as asked.
class Listener : public Object {
  public:
    void HandleEvent(Event& event) override {
        if (auto* notice = As<DialogNotifyEvent>(event)) {
            codes.push_back(notice->code);
            // Each notice overwrites the texts, so after a run they are those of the last one.
            texts = notice->texts;
            // The opening notice is left out, so a planned veto is not used up before the user has
            // pressed anything.
            if (notice->code != DialogNotifyEvent::kBeforeShow && vetoes > 0) {
                --vetoes;
                event.Veto();
            }
        }
        if (auto* shown = As<DialogShownEvent>(event)) shownValues.push_back(shown->value);
    }
    std::vector<int> codes;
    std::vector<VString> texts;
    std::vector<int> shownValues;
    int vetoes = 0;
};

// GetWindowRect answers in screen coordinates. Only the corner needs converting to the box's
// client area, since width and height stay the same. A missing control is reported but does not
// stop the function, because ASSERT needs a void function; r starts at zero for that case.
Box ClientBoxOf(win::HWND box, int id) {
    const win::HWND control = win::GetDlgItem(box, id);
    EXPECT_NE(control, nullptr) << id;
    win::RECT r{0, 0, 0, 0};
    win::GetWindowRect(control, &r);
    win::POINT topLeft{r.left, r.top};
    win::ScreenToClient(box, &topLeft);
    return Box{topLeft.x, topLeft.y, r.right - r.left, r.bottom - r.top};
}

class MUBoxTest : public FrameworkFixture {
  protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The driver is built from the application and the screen, so the base class has to create
        // them first. TearDown goes in the opposite order for the same reason.
        driver_ = std::make_unique<BoxDriver>(*app_, *screen_);
    }
    void TearDown() override {
        driver_.reset();
        FrameworkFixture::TearDown();
    }

    // Call this before the box is run, because the running call returns only once the box is
    // closed. The action therefore also has to do whatever closes it.
    void WhileShown(std::function<void(MUBox&)> action) { driver_->WhileShown(std::move(action)); }
    void PressWhileShown(win::UINT key) { driver_->PressWhileShown(key); }
    void CloseBoxWhileShown() { driver_->CloseWhileShown(); }

    bool AnyBoxLeft() const {
        for (Window* window : app_->Windows()) {
            if (window->IsA("MUBox", true)) return true;
        }
        return false;
    }

    ButtonDictionary dictionary_;
    std::unique_ptr<BoxDriver> driver_;
};

// Goes through the whole table of button sets. The close box is expected to give the same answer
// as Escape for each of them.
TEST_F(MUBoxTest, EnterEscapeAndTheCloseBoxAnswerByButtonSet) {
    for (const ButtonSetAnswers& c : kButtonSetAnswers) {
        PressWhileShown(win::VK_RETURN);
        EXPECT_EQ(MessageBoxText(nullptr, "Go on?", "Question", c.flags), c.enter) << c.flags;
        PressWhileShown(win::VK_ESCAPE);
        EXPECT_EQ(MessageBoxText(nullptr, "Go on?", "Question", c.flags), c.escape) << c.flags;
        CloseBoxWhileShown();
        EXPECT_EQ(MessageBoxText(nullptr, "Go on?", "Question", c.flags), c.escape) << c.flags;
    }
    EXPECT_FALSE(AnyBoxLeft());
    EXPECT_EQ(errors_->Count(), 0);
}

TEST_F(MUBoxTest, ControlsStandWhereTheLayoutPutThemInABoxCentredOnTheScreen) {
    auto* owner = new LogWindow(Log(), "owner");
    owner->Make(Rect{0, 0, 640, 480});
    // Set as the last check in the action. If the action never ran, its expectations would be
    // skipped silently, and this flag is what makes the test fail.
    bool checked = false;
    WhileShown([&](MUBox& box) {
        const DialogLayout& layout = *box.Layout();
        EXPECT_EQ(box.Passes(), 2);
        EXPECT_EQ(box.ClientWidth(), layout.ClientWidth());
        EXPECT_EQ(box.ClientHeight(), layout.ClientHeight());
        const Rect frame = box.GetRect(Window::kWindowOnScreen);
        // A centred frame satisfies 2 * x + width == 640. An odd remainder leaves one pixel over:
        // a width of 301 goes to x = 169, which gives 639, so a difference of 1 is allowed.
        EXPECT_LE(std::abs(2 * frame.x + frame.width - 640), 1);
        EXPECT_LE(std::abs(2 * frame.y + frame.height - 480), 1);
        EXPECT_EQ(ClientBoxOf(box.SystemWindow(), kBoxOk), layout.FindId(kBoxOk)->box);
        EXPECT_EQ(ClientBoxOf(box.SystemWindow(), kBoxCancel), layout.FindId(kBoxCancel)->box);
        EXPECT_EQ(box.Parent(), owner);
        EXPECT_EQ(win::GetFocus(), win::GetDlgItem(box.SystemWindow(), kBoxOk));
        char title[40] = {};
        win::GetWindowTextA(box.SystemWindow(), title, sizeof title);
        EXPECT_STREQ(title, "Question");
        const bool topMost =
            (win::GetWindowLongA(box.SystemWindow(), win::GWL_EXSTYLE) & win::WS_EX_TOPMOST) != 0;
        EXPECT_TRUE(topMost);
        checked = true;
        screen_->TypeKey(win::VK_RETURN);
    });
    EXPECT_EQ(MessageBoxText(owner, "Go on?", "Question",
                             win::MB_OKCANCEL | win::MB_ICONQUESTION | kMessageTopMost),
              win::IDOK);
    EXPECT_TRUE(checked);
}

TEST_F(MUBoxTest, TextsAndIconAreDrawnOnTheButtonFace) {
    bool checked = false;
    WhileShown([&](MUBox& box) {
        // Forces the painting to happen now. The pixels read below would otherwise be those from
        // before the box was drawn.
        win::UpdateWindow(box.SystemWindow());
        const Rect client = box.GetRect(Window::kClientOnScreen);
        const win::COLORREF face = win::GetSysColor(win::COLOR_BTNFACE);
        // A point close to the corner, outside the texts and the icon, shows the bare background.
        EXPECT_EQ(screen_->ScreenPixel(client.x + 2, client.y + 2), face);
        int inked = 0;
        for (const LayoutElement& element : box.Layout()->Elements()) {
            // Only the text elements are counted, so the icon's pixels cannot make up for a
            // missing text.
            if (element.kind != ElementKind::kText) continue;
            for (int y = 0; y < element.box.height; ++y) {
                for (int x = 0; x < element.box.width; ++x) {
                    // Element boxes are relative to the client area, hence the added client
                    // origin. The comparison adds 1 for each pixel that differs from the
                    // background.
                    inked += screen_->ScreenPixel(client.x + element.box.x + x,
                                                  client.y + element.box.y + y) != face;
                }
            }
        }
        // A low bar on purpose: it proves that something was drawn, whatever the glyphs look like.
        EXPECT_GT(inked, 20);
        checked = true;
        screen_->TypeKey(win::VK_RETURN);
    });
    EXPECT_EQ(MessageBoxText(nullptr, "You have solved the puzzle.", "Congratulations!",
                             win::MB_OK | win::MB_ICONINFORMATION),
              win::IDOK);
    EXPECT_TRUE(checked);
}

TEST_F(MUBoxTest, DictionaryTextsFillTheBoxAndMissingOnesShowTheirNumber) {
    std::string title;
    std::string text;
    WhileShown([&](MUBox& box) {
        // Copied into strings here, while the box and its layout still exist.
        title = box.Layout()->Title().Data();
        text = box.Layout()->Elements()[0].text.Data();
        screen_->TypeKey(win::VK_RETURN);
    });
    // Number 10 has a text and becomes the message. Number 4243 has none, so the title shows the
    // number itself.
    EXPECT_EQ(MessageBoxIds(nullptr, 10, 4243, win::MB_OK), win::IDOK);
    EXPECT_EQ(text, "Pause");
    EXPECT_EQ(title, "#1,4243");
}

TEST_F(MUBoxTest, ScriptErrorIsReportedInsteadOfShowingABrokenBox) {
    // The first item, {STR:fine}, takes up characters 0 to 9, so the faulty one is reported at 10.
    // No action is registered because Run returns without showing a box.
    auto* box = new MUBox("{STR:fine}{FOO}", nullptr, false);
    EXPECT_EQ(box->Run(), win::IDCANCEL);
    ASSERT_EQ(errors_->Count(), 1);
    EXPECT_NE(errors_->OnlyText().find("unknown or malformed item at 10"), std::string::npos)
        << errors_->OnlyText();
    EXPECT_FALSE(AnyBoxLeft());

    errors_->Clear();
    // Blanks contain no malformed item, so the length is the only thing left to complain about.
    const std::string tooLong(kMaxScriptLength + 10, ' ');
    EXPECT_EQ((new MUBox(tooLong.c_str(), nullptr, false))->Run(), win::IDCANCEL);
    EXPECT_NE(errors_->OnlyText().find("more than the 65534 characters"), std::string::npos)
        << errors_->OnlyText();

    // A text that cannot be wrapped and is far wider than any box.
    errors_->Clear();
    // 30000 letters stay below the script limit, so this text gets as far as the layout and fails
    // there on its width.
    const std::string word(30000, 'w');
    EXPECT_EQ(MessageBoxText(nullptr, word.c_str(), "T", win::MB_OK), win::IDCANCEL);
    EXPECT_NE(errors_->OnlyText().find("the box would be"), std::string::npos)
        << errors_->OnlyText();
    EXPECT_FALSE(AnyBoxLeft());
}

TEST_F(MUBoxTest, ListenerHearsEveryCommandAndItsVetoKeepsTheBoxOpen) {
    Listener listener;
    listener.vetoes = 1;
    // Both keys are typed up front. The veto holds back Enter's command 1, the box stays open, and
    // Escape's command 2 then closes it with the veto count at zero.
    WhileShown([this](MUBox&) {
        screen_->TypeKey(win::VK_RETURN);
        screen_->TypeKey(win::VK_ESCAPE);
    });
    auto* box = new MUBox("{STR:Sure?}{lin}{btns{OK}{CANCEL}}", &listener, false);
    EXPECT_EQ(box->Run(), win::IDCANCEL);
    EXPECT_EQ(listener.codes, (std::vector<int>{DialogNotifyEvent::kBeforeShow, 1, 2}));
}

TEST_F(MUBoxTest, RequestFillsItsControlsAndGetsTheirTextsBack) {
    Listener listener;
    DialogRequestEvent request;
    request.script = "{static:Name}{inp:120}{lin}{check:Again}{lin}{btns{OK}{CANCEL}}";
    request.listener = &listener;
    request.shownTarget = &listener;
    request.shownValue = 77;
    // One text per control, in script order, including the static one. Control ids count up from
    // 1000 in the same order, which makes the edit 1001.
    request.result.texts = {VString("Name:"), VString("Anna"), VString("Again")};
    WhileShown([&](MUBox& box) {
        EXPECT_STREQ(box.GetItemText(1001), "Anna");
        EXPECT_EQ(win::GetFocus(), win::GetDlgItem(box.SystemWindow(), 1001));
        box.SetItemText(1001, "Bea");
        screen_->TypeKey(win::VK_RETURN);  // from the edit: the default button
    });
    EXPECT_EQ(ShowRequest(request, false, true), win::IDOK);
    EXPECT_EQ(request.result.code, win::IDOK);
    // All three texts come back, not just the edited one, so the indexes still match the script.
    ASSERT_EQ(request.result.texts.size(), 3u);
    EXPECT_STREQ(request.result.texts[1], "Bea");
    EXPECT_STREQ(listener.texts[1], "Bea");
    // Runs a pass over the posted events. After it the shown value must have arrived exactly once.
    app_->Idle();
    EXPECT_EQ(listener.shownValues, (std::vector<int>{77}));
}

TEST_F(MUBoxTest, ObjectsShowTheBoxesTheyAreAskedForWithHelp) {
    Listener asked;
    DialogRequestEvent request;
    request.script = "{STR:Hello}{lin}{btns{OK}}";
    bool hadHelp = false;
    WhileShown([&](MUBox& box) {
        hadHelp = win::GetDlgItem(box.SystemWindow(), kBoxHelp) != nullptr;
        screen_->TypeKey(win::VK_RETURN);
    });
    Object plain;
    // A plain Object with no handler of its own shows the box and fills in the result.
    Send(request, &plain);
    EXPECT_TRUE(request.Handled());
    EXPECT_EQ(request.helpContext, MUBox::kRequestHelpContext);
    // The script asks only for OK. The Help button comes from the help context that was put into
    // the request.
    EXPECT_TRUE(hadHelp);
    EXPECT_EQ(request.result.code, win::IDOK);
}

TEST_F(MUBoxTest, HelpWithoutAHelpFileClosesWithTheHelpId) {
    WhileShown([](MUBox& box) {
        EXPECT_NE(win::GetDlgItem(box.SystemWindow(), kBoxOk), nullptr);
        // SendMessage returns after the click has been handled. Nothing else in this action closes
        // the box, so the answer can only come from Help.
        win::SendMessageA(win::GetDlgItem(box.SystemWindow(), kBoxHelp), win::BM_CLICK, 0, 0);
    });
    EXPECT_EQ(MessageBoxText(nullptr, "Text", "T", win::MB_OK, 55), kBoxHelp);
}

TEST_F(MUBoxTest, HelpWithAHelpFileOpensItAndKeepsTheBoxOpen) {
    const std::string folder = ::testing::TempDir();
    // Only this .txt file is created. The name given to the box below ends in .hlp, and no such
    // file is written.
    const std::string document = folder + "/pwboxhelp.txt";
    std::FILE* file = std::fopen(document.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("help\n", file);
    std::fclose(file);
    ::setenv("PW_OPENER", "/bin/true", 1);
    MUBox::SetHelpFile((folder + "/pwboxhelp.hlp").c_str());
    WhileShown([this](MUBox& box) {
        win::SendMessageA(win::GetDlgItem(box.SystemWindow(), kBoxHelp), win::BM_CLICK, 0, 0);
        // Tells the two outcomes apart: had the Help click closed the box, the answer would be
        // kBoxHelp and not IDCANCEL.
        screen_->TypeKey(win::VK_ESCAPE);
    });
    EXPECT_EQ(MessageBoxText(nullptr, "Text", "T", win::MB_OKCANCEL, 55), win::IDCANCEL);
    // The help file is set for the whole class, not for one box. Left in place, it would change
    // the test that expects no help file.
    MUBox::SetHelpFile(nullptr);
    ::unsetenv("PW_OPENER");
    std::remove(document.c_str());
}

TEST_F(MUBoxTest, CheckBoxClicksStayInTheBoxAndButtonsCloseWithTheirIds) {
    bool checkedStays = false;
    WhileShown([&](MUBox& box) {
        const win::HWND check = win::GetDlgItem(box.SystemWindow(), 1000);
        win::SendMessageA(check, win::BM_CLICK, 0, 0);
        // Read right after the click, while the box is still running: it must still be the
        // innermost modal window and the check mark must be set.
        checkedStays = app_->InnermostModal() == &box &&
                       win::SendMessageA(check, win::BM_GETCHECK, 0, 0) == win::BST_CHECKED;
        // A button defined in the script closes the box with its own id: the check box took 1000,
        // so this one is 1001.
        win::SendMessageA(win::GetDlgItem(box.SystemWindow(), 1001), win::BM_CLICK, 0, 0);
    });
    auto* box = new MUBox("{check:Again}{button:Go}{lin}{btns{OK}}", nullptr, false);
    EXPECT_EQ(box->Run(), 1001);
    EXPECT_TRUE(checkedStays);
}

TEST_F(MUBoxTest, StatusReportsAppearInABoxOwnedByTheTopWindow) {
    auto* main = new LogWindow(Log(), "main");
    main->Make(Rect{0, 0, 640, 480});
    app_->SetMainWindow(main);
    // Removes the fixture's recording sink, which would otherwise catch the report before any box
    // appeared.
    errors_.reset();  // the application's own sink shows the boxes now
    Window* owner = nullptr;
    std::string shown;
    WhileShown([&](MUBox& box) {
        owner = box.Parent();
        for (const LayoutElement& element : box.Layout()->Elements()) {
            // Joins all the text elements, so the search below does not depend on how the message
            // was divided among them.
            if (element.kind == ElementKind::kText) shown += element.text.Data();
        }
        screen_->TypeKey(win::VK_RETURN);
    });
    Status(kStatusDiskFull, "nothing left on D:").Report();
    EXPECT_EQ(owner, main);
    EXPECT_NE(shown.find("nothing left on D:"), std::string::npos) << shown;
    app_->SetMainWindow(nullptr);
}

}  // namespace
