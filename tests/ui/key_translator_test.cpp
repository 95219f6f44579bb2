// Key codes from key messages: kinds, modifier bits, the repeat bit, help on
// F1, and the lone Alt tap.
#include "ui/key_translator.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "platform/user/user.h"

using namespace pw::ui;

namespace {

// In a key message, bit 30 of lParam tells that the key was already down before it, which is how
// auto-repeat shows.
constexpr win::LPARAM kRepeated = win::LPARAM{1} << 30;
// Releases always have bits 30 and 31 set.
constexpr win::LPARAM kReleased = static_cast<win::LPARAM>(static_cast<win::LONG>(0xC0000001u));

// One message with the modifiers held during it, and the code and outcome it must give. The code's
// low byte is the key or character. Above it the table uses 0x1000 for a press, 0x2000 for a
// release, 0x4000 for a character, 0x100 for Ctrl, 0x200 for Shift, 0x400 for Alt and 0x800 for a
// repeat. So 0x1C46 is a repeated press of F (0x46) with Alt: 0x1000 + 0x800 + 0x400 + 0x46.
struct KeyCase {
    const char* name;
    win::UINT message;
    win::WPARAM wParam;
    win::LPARAM lParam;
    win::DWORD held;
    win::DWORD code;
    KeyOutcome outcome;
};

// The rows that share an input bit but differ in result matter most. Bit 30 adds 0x800 to presses
// and to WM_CHAR, but not to releases or WM_SYSCHAR. F1 asks for help on its first press without
// modifiers; with Shift, repeated or released it is an ordinary key.
const KeyCase kKeyCases[] = {
    {"letter", win::WM_KEYDOWN, 'A', 1, 0, 0x1041, KeyOutcome::kKey},
    {"ctrl letter", win::WM_KEYDOWN, 'A', 1, kModCtrl, 0x1141, KeyOutcome::kKey},
    {"ctrl shift letter", win::WM_KEYDOWN, 'A', 1, kModCtrl | kModShift, 0x1341, KeyOutcome::kKey},
    {"alt letter", win::WM_SYSKEYDOWN, 'F', 1, kModAlt, 0x1446, KeyOutcome::kKey},
    {"repeated letter", win::WM_KEYDOWN, 'A', 1 | kRepeated, 0, 0x1841, KeyOutcome::kKey},
    {"repeated system key", win::WM_SYSKEYDOWN, 'F', 1 | kRepeated, kModAlt, 0x1C46,
     KeyOutcome::kKey},
    {"release never repeats", win::WM_KEYUP, 'A', kReleased, 0, 0x2041, KeyOutcome::kKey},
    {"system release", win::WM_SYSKEYUP, 'F', kReleased, kModAlt, 0x2446, KeyOutcome::kKey},
    {"character", win::WM_CHAR, 'a', 1, 0, 0x4061, KeyOutcome::kKey},
    {"repeated character", win::WM_CHAR, 'a', 1 | kRepeated, 0, 0x4861, KeyOutcome::kKey},
    {"system character never repeats", win::WM_SYSCHAR, 'f', 1 | kRepeated, kModAlt, 0x4466,
     KeyOutcome::kKey},
    // Ctrl+R types 0x12, the code of Alt: a character keeps every modifier.
    {"control character keeps ctrl", win::WM_CHAR, 0x12, 1, kModCtrl, 0x4112, KeyOutcome::kKey},
    {"shift press drops its own bit", win::WM_KEYDOWN, win::VK_SHIFT, 1, kModShift, 0x1010,
     KeyOutcome::kKey},
    {"shift press keeps ctrl", win::WM_KEYDOWN, win::VK_SHIFT, 1, kModShift | kModCtrl, 0x1110,
     KeyOutcome::kKey},
    {"ctrl press drops its own bit", win::WM_KEYDOWN, win::VK_CONTROL, 1, kModCtrl, 0x1011,
     KeyOutcome::kKey},
    {"ctrl release", win::WM_KEYUP, win::VK_CONTROL, kReleased, 0, 0x2011, KeyOutcome::kKey},
    {"alt with ctrl", win::WM_KEYDOWN, win::VK_MENU, 1, kModAlt | kModCtrl, 0x1112,
     KeyOutcome::kKey},
    {"F1 asks for help", win::WM_KEYDOWN, win::VK_F1, 1, 0, 0x1070, KeyOutcome::kHelpFirst},
    {"shift F1 is a key", win::WM_KEYDOWN, win::VK_F1, 1, kModShift, 0x1270, KeyOutcome::kKey},
    {"repeated F1 is a key", win::WM_KEYDOWN, win::VK_F1, 1 | kRepeated, 0, 0x1870,
     KeyOutcome::kKey},
    {"F1 release is a key", win::WM_KEYUP, win::VK_F1, kReleased, 0, 0x2070, KeyOutcome::kKey},
    {"F10 system key", win::WM_SYSKEYDOWN, win::VK_F10, 1, 0, 0x1079, KeyOutcome::kKey},
    {"shift F10", win::WM_SYSKEYDOWN, win::VK_F10, 1, kModShift, 0x1279, KeyOutcome::kKey},
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyCodeTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodeTest, CodeAndOutcome) {
    const KeyCase& c = GetParam();
    // A new translator for each row, since it remembers an Alt press from one message to the next.
    KeyTranslator translator;
    KeyEvent fields;
    EXPECT_EQ(translator.Translate(c.message, c.wParam, c.lParam, c.held, true, fields), c.outcome);
    // Checked for the help row too: the fields must be filled in even when the outcome is not a
    // plain key.
    EXPECT_EQ(KeyCodeOf(fields), c.code) << std::hex << KeyCodeOf(fields);
    EXPECT_EQ(fields.message, c.message);
    EXPECT_EQ(fields.wParam, c.wParam);
    EXPECT_EQ(fields.lParam, c.lParam);
    const bool character = c.message == win::WM_CHAR || c.message == win::WM_SYSCHAR;
    // wParam ends up in one of two fields, depending on the kind of message, and the other field
    // must be zero.
    EXPECT_EQ(fields.virtualKey, character ? 0u : c.wParam);
    EXPECT_EQ(fields.character, character ? c.wParam : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyCodeTest, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& param) {
                             std::string name = param.param.name;
                             for (char& ch : name) {
                                 // Turns a row's name into a valid test name, so "F1 release is a
                                 // key" becomes "F1_release_is_a_key". The cast is needed because
                                 // isalnum is undefined for negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(KeyTranslator, DeadCharactersAndCancelModeMakeNoEvent) {
    KeyTranslator translator;
    KeyEvent fields;
    for (win::UINT message : {win::WM_DEADCHAR, win::WM_SYSDEADCHAR, win::WM_CANCELMODE}) {
        EXPECT_EQ(translator.Translate(message, '^', 1, 0, true, fields), KeyOutcome::kNoEvent);
    }
}

// One step of an Alt sequence: the message, the keys held while it is
// handled, and the code it must produce.
struct AltStep {
    // The held keys are those at the time of the message, so an Alt release carries no Alt bit.
    win::UINT message;
    win::WPARAM key;
    win::LPARAM lParam;
    win::DWORD held;
    win::DWORD code;
};

constexpr AltStep AltDown{win::WM_SYSKEYDOWN, win::VK_MENU, 1, kModAlt, 0x1012};
// AltTap and AltUsedUp are the same message with the same arguments. Just the expected code
// differs, 0x2012 for a tap and 0x3012 otherwise, so the result rests on what the translator saw
// before.
constexpr AltStep AltTap{win::WM_SYSKEYUP, win::VK_MENU, kReleased, 0, 0x2012};
constexpr AltStep AltUsedUp{win::WM_SYSKEYUP, win::VK_MENU, kReleased, 0, 0x3012};

class AltTapTest : public ::testing::Test {
  protected:
    // The translator outlives the call, so a test can split a sequence over several runs and act
    // in between. A failed assertion ends this run but not the calling test.
    void Run(std::initializer_list<AltStep> steps, bool inActiveChain = true) {
        for (const AltStep& step : steps) {
            KeyEvent fields;
            ASSERT_EQ(translator_.Translate(step.message, step.key, step.lParam, step.held,
                                            inActiveChain, fields),
                      KeyOutcome::kKey);
            EXPECT_EQ(KeyCodeOf(fields), step.code) << std::hex << KeyCodeOf(fields);
        }
    }

    KeyTranslator translator_;
};

TEST_F(AltTapTest, PressAndReleaseAloneIsATap) {
    Run({AltDown, AltTap});
    // A second tap must work like the first, so a finished tap may leave nothing behind.
    Run({AltDown, AltTap});
}

TEST_F(AltTapTest, AltUsedWithAKeyIsNoTap) {
    Run({AltDown,
         {win::WM_SYSKEYDOWN, 'F', 1, kModAlt, 0x1446},
         {win::WM_SYSKEYUP, 'F', kReleased, kModAlt, 0x2446},
         AltUsedUp});
}

TEST_F(AltTapTest, AutoRepeatedAltInterrupts) {
    // The repeat is itself a press of Alt, yet it spoils the tap. Its code 0x1812 has the press
    // and repeat bits, without the Alt bit that the key drops for itself.
    Run({AltDown, {win::WM_SYSKEYDOWN, win::VK_MENU, 1 | kRepeated, kModAlt, 0x1812}, AltUsedUp});
}

TEST_F(AltTapTest, PlainKeyUpIsNoTap) {
    // The release arrives as WM_KEYUP instead of WM_SYSKEYUP, and that alone turns the code from
    // 0x2012 into 0x3012.
    Run({AltDown, {win::WM_KEYUP, win::VK_MENU, kReleased, 0, 0x3012}});
}

TEST_F(AltTapTest, WindowOutsideTheActiveChainGetsNoTap) {
    // The press gives its usual code outside the active chain; the difference shows at the
    // release.
    Run({AltDown, AltUsedUp}, false);
}

TEST_F(AltTapTest, CancelModeInterrupts) {
    Run({AltDown});
    KeyEvent fields;
    // Called directly because this message makes no event, while Run insists on a key from each
    // step. It must still cancel the pending tap.
    EXPECT_EQ(translator_.Translate(win::WM_CANCELMODE, 0, 0, 0, true, fields),
              KeyOutcome::kNoEvent);
    Run({AltUsedUp});
}

TEST_F(AltTapTest, CharacterBetweenPressAndReleaseInterrupts) {
    // A character counts as use of Alt even when no press of another key was seen before it.
    Run({AltDown, {win::WM_SYSCHAR, 'f', 1, kModAlt, 0x4466}, AltUsedUp});
}

TEST_F(AltTapTest, ReleaseWithoutAPressSeenIsNoTap) {
    // Alt pressed in another program (Alt+Tab into this one).
    Run({AltUsedUp});
}

TEST_F(AltTapTest, InterruptForgetsThePress) {
    Run({AltDown});
    translator_.Interrupt();
    Run({AltUsedUp});
}

}  // namespace
