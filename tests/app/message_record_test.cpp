#include "app/message_record.h"

#include <gtest/gtest.h>

#include "foundation/error_capture.h"

using namespace pw::app;

TEST(MessageRecordTest, NotesEachBoxAsUtf8AndPassesItOn) {
    ErrorCapture boxes;
    boxes.AnswerWith(win::IDCANCEL);
    {
        MessageRecord record;
        EXPECT_EQ(ShowErrorBox(nullptr, "first", "Error", win::MB_OK), win::IDCANCEL);
        ShowErrorBox(nullptr, "caf\xE9", "Error", win::MB_OK);  // Windows-1252
        EXPECT_EQ(record.Texts(), (std::vector<std::string>{"first", "caf\xC3\xA9"}));
        EXPECT_EQ(boxes.Count(), 2);
        EXPECT_EQ(boxes.Boxes()[1].text, "caf\xE9");
    }
    // Gone, it puts the sink back and notes nothing more.
    ShowErrorBox(nullptr, "third", "Error", win::MB_OK);
    EXPECT_EQ(boxes.Count(), 3);
}
