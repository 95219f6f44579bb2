/*
 * Supplies the layout and message box tests with fixed sizes, a small installed dictionary and
 * scripts that are already laid out. With nothing taken from real fonts, expected positions can be
 * worked out by hand.
 */
#include "fixed_metrics.h"

#include <gtest/gtest.h>

#include "platform/kernel/message_box_style.h"

using namespace pw::ui;

// Some rows add an icon flag, so a user of the table has to pick the button set out of combined
// flags. Escape answers IDCANCEL except for the yes/no pair, where it answers IDNO.
const std::vector<ButtonSetAnswers> kButtonSetAnswers = {
    {win::MB_OK, win::IDOK, win::IDCANCEL},
    {win::MB_OKCANCEL | win::MB_ICONQUESTION, win::IDOK, win::IDCANCEL},
    {win::MB_YESNO, win::IDYES, win::IDNO},
    {win::MB_YESNOCANCEL | win::MB_ICONEXCLAMATION, win::IDYES, win::IDCANCEL},
    {win::MB_ABORTRETRYIGNORE | win::MB_ICONHAND, win::IDABORT, win::IDCANCEL},
    {win::MB_RETRYCANCEL, win::IDRETRY, win::IDCANCEL},
};

// Only the count matters and the text is never read: five characters measure 35 x 16 in the box
// font and 30 x 14 in the thin one.
Extent FixedMetrics::TextExtent(const char*, int count, TextFont font) const {
    if (font == TextFont::kThin) return Extent{count * kThinChar, kThinHeight};
    return Extent{count * boxChar_, kBoxHeight};
}

Extent FixedMetrics::IconExtent(ScriptIcon) const {
    return Extent{kIcon, kIcon};
}

Extent FixedMetrics::CheckMarkExtent() const {
    return Extent{kCheckMark, kCheckMark};
}

ButtonDictionary::ButtonDictionary() {
    const std::string path = folder_.Compile("pweng.dix",
                                             "5 0 = Piecewrangler\n"
                                             "1 10 = Pause\n"
                                             "1 39 = Could not open %s.\n"
                                             "1 1021 = Open %s\n"
                                             "1 1022 = %s is not a valid web address.\n"
                                             "4 1 = OK\n"
                                             "4 2 = Cancel\n"
                                             "4 3 = Yes\n"
                                             "4 4 = No\n"
                                             "4 20 = Abort\n"
                                             "4 21 = Retry\n"
                                             "4 22 = Ignore\n"
                                             "4 114 = About\n"
                                             "4 119 = Help\n");
    EXPECT_TRUE(dictionary_.Load(path.c_str()));
    // Keeps the dictionary that was installed before, so fixtures may be nested if they are
    // destroyed in reverse order.
    previous_ = SetDictionary(&dictionary_);
}

ButtonDictionary::~ButtonDictionary() {
    // Runs before the members are destroyed, so the process dictionary does not point at
    // dictionary_ once it is gone.
    SetDictionary(previous_);
}

// The layout is built on a script that is still empty and sees the items only because it refers to
// this same member. That is why script is declared before layout, and why parsing must come before
// Measure, and Measure before Arrange.
LaidOutScript::LaidOutScript(const std::string& text, const DialogMetrics& metrics,
                             LayoutOptions options)
    : layout(script, metrics, options) {
    Status parsed = ParseDialogScript(text.c_str(), script);
    EXPECT_TRUE(parsed.Ok()) << parsed.Text();
    Status measured = layout.Measure();
    EXPECT_TRUE(measured.Ok()) << measured.Text();
    Status arranged = layout.Arrange();
    EXPECT_TRUE(arranged.Ok()) << arranged.Text();
}
