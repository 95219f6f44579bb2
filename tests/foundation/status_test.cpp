#include "foundation/status.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/error_capture.h"
#include "foundation/status_detail.h"
#include "foundation/text_source.h"
#include "platform/user/message_box.h"

using namespace pw::foundation;

namespace {

class StatusTest : public ::testing::Test {
  protected:
    void SetUp() override { StatusDetail::Clear(); }
    ErrorCapture boxes;
};

Status PendingError(unsigned code, const char* detail) {
    Status local(code, detail);
    return local;
}

Status HandOnThroughCopy(unsigned code) {
    Status local(code);
    Status result(local);
    return result;
}

}  // namespace

TEST_F(StatusTest, IsOneWordWithCodeAndFlags) {
    Status st(3, "a.puz");
    EXPECT_EQ(st.Word(), 3u | Status::kDetail);
    EXPECT_TRUE(st.IsPending());
    st.Text();
    EXPECT_EQ(st.Word(), 3u | Status::kDetail | Status::kExamined);
}

TEST_F(StatusTest, DestroyingAPendingErrorShowsExactlyOneBox) {
    { Status st(3); }
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    EXPECT_EQ(boxes.Boxes()[0].type & win::MB_ICONMASK, win::MB_ICONHAND);
    EXPECT_EQ(boxes.Boxes()[0].type & win::MB_MODEMASK, win::MB_TASKMODAL);
}

TEST_F(StatusTest, ReturningAndCopyingHandTheDutyOn) {
    {
        Status st = PendingError(3, "a.puz");
        EXPECT_EQ(boxes.Count(), 0);
        Status copy(st);
        Status assigned;
        assigned = copy;
        EXPECT_EQ(boxes.Count(), 0);
        EXPECT_FALSE(st.IsPending());
        EXPECT_FALSE(copy.IsPending());
        EXPECT_TRUE(assigned.IsPending());
    }
    EXPECT_EQ(boxes.OnlyText(), "Error #3 a.puz");
    boxes.Clear();
    { Status st = HandOnThroughCopy(11); }
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(StatusTest, SuccessNeverReportsWhateverItsFlags) {
    {
        Status zero;
        Status flagged;
        flagged = Status::kDetail;
        zero.Report();
        zero.Release();
        EXPECT_EQ(zero.Text(), nullptr);
        Status copy(StatusOk);
        EXPECT_EQ(StatusOk.Word(), 0u) << "copying the shared success writes nothing";
    }
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(StatusTest, SelfAssignmentChangesAndReportsNothing) {
    {
        Status st(5);
        Status& same = st;
        st = same;
        EXPECT_EQ(boxes.Count(), 0);
        EXPECT_TRUE(st.IsPending());
    }
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(StatusTest, OverwritingAPendingErrorReportsTheOldFirst) {
    Status st(3);
    st = Status(12);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.OnlyText(), "Error #3 ");
    st.Set(13);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Boxes()[1].text, "Error #12 ");
    st = 0;
    ASSERT_EQ(boxes.Count(), 3);
    EXPECT_EQ(boxes.Boxes()[2].text, "Error #13 ");
    EXPECT_TRUE(st.Ok());
}

TEST_F(StatusTest, StoringZeroOrTakingTheTextSilences) {
    {
        Status taken(3, "x");
        EXPECT_STREQ(taken.Text(), "Error #3 x");
        Status handled(4);
        EXPECT_EQ(handled, 4u);
        EXPECT_TRUE(handled.IsPending()) << "reading the code must not examine";
        handled.Text();
    }
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(StatusTest, ReportUsesTheOwnerAndSettles) {
    auto* owner = reinterpret_cast<win::HWND>(0x1234);
    {
        Status st(3);
        st.Report(owner);
        st.Report(owner);  // an explicit second report shows again, on request
    }
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Boxes()[0].owner, owner);
}

TEST_F(StatusTest, ReportWithoutOwnerUsesTheDefaultOwner) {
    static auto* const mainWindow = reinterpret_cast<win::HWND>(0x42);
    OwnerSource previous = SetDefaultOwnerSource([] { return mainWindow; });
    { Status st(3); }
    SetDefaultOwnerSource(previous);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].owner, mainWindow);
}

TEST_F(StatusTest, StoringABareWordMakesAPendingError) {
    {
        Status st;
        st = 2u;
        EXPECT_TRUE(st.IsPending());
        EXPECT_EQ(st.Word(), 2u);
    }
    EXPECT_EQ(boxes.OnlyText(), "Error #2 ");
}

TEST_F(StatusTest, TextOfSuccessIsNullAndExamines) {
    Status st;
    EXPECT_EQ(st.Text(), nullptr);
    EXPECT_EQ(st.Word(), Status::kExamined);
}

// Message building against the built-in texts and a small fake dictionary.
struct MessageCase {
    const char* name;
    unsigned code;
    const char* detail;
    const char* expected;
};

class StatusMessageTest : public StatusTest {
  protected:
    static VString FakeErrorText(int code) {
        switch (code) {
            case 3:
                return VString("File %s not found.");
            case 4:
                return VString("   ");
            case 5:
                return VString("Denied (100%%) %s, %d");
            case 6:
                return VString();
            default:
                return VString("Plain");
        }
    }
    void SetUp() override {
        StatusTest::SetUp();
        previous_ = SetTextSource({FakeErrorText, nullptr});
    }
    void TearDown() override { SetTextSource(previous_); }
    TextSource previous_{};
};

TEST_F(StatusTest, MessageWithoutDictionary) {
    const MessageCase cases[] = {
        {"detail", 3, "a.puz", "Error #3 a.puz"},
        {"no detail keeps one trailing blank", 3, nullptr, "Error #3 "},
        {"large code", 1012, "x", "Error #1012 x"},
    };
    for (const MessageCase& c : cases) {
        Status st(c.code, c.detail);
        EXPECT_EQ(VString(st.Text()), c.expected) << c.name;
    }
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(StatusMessageTest, MessageWithDictionary) {
    const MessageCase cases[] = {
        {"%s receives the detail", 3, "a.puz", "File a.puz not found."},
        {"%s without detail", 3, nullptr, "File  not found."},
        {"blank text gives the detail alone", 4, "a.puz", "a.puz"},
        {"empty text gives the detail alone", 6, "b.puz", "b.puz"},
        {"other directives are left alone", 5, "x%s", "Denied (100%) x%s, %d"},
        {"text without %s", 7, "d", "Plain d"},
    };
    for (const MessageCase& c : cases) {
        Status st(c.code, c.detail);
        EXPECT_EQ(VString(st.Text()), c.expected) << c.name;
    }
}

TEST_F(StatusTest, DetailBelongsOnlyToTheValueThatSetIt) {
    Status withDetail(3, "a.puz");
    Status without;
    without.Set(11);
    EXPECT_STREQ(without.Text(), "Error #11 ") << "detail flag clear";
    EXPECT_STREQ(withDetail.Text(), "Error #3 ") << "consumed by the first message";
}

TEST_F(StatusTest, ConstructionClearsTheDetailButSetWithoutDetailKeepsIt) {
    Status first(3, "a.puz");
    Status second(4);  // clears the shared detail
    EXPECT_STREQ(first.Text(), "Error #3 ");
    second.Text();

    Status other(3, "one");
    Status st;
    st.Set(11);  // no detail: the shared one survives
    EXPECT_STREQ(other.Text(), "Error #3 one");
    EXPECT_STREQ(st.Text(), "Error #11 ");
}

TEST_F(StatusTest, AddDetailAppendsToTheSharedText) {
    Status st(21, "Error close(a.puz)");
    st.AddDetail("(Doserr=5)");
    EXPECT_STREQ(st.Text(), "Error #21 Error close(a.puz)(Doserr=5)");
}

// The code tables.
struct ErrorMapCase {
    unsigned error;
    unsigned code;
    const char* detail;
};

class StatusMappingTest : public StatusTest {
  protected:
    static VString FakeGeneralText(int id) { return id == 12 ? VString("Opening") : VString(); }
    static VString BareErrorText(int) { return VString(); }
    void SetUp() override {
        StatusTest::SetUp();
        previous_ = SetTextSource({BareErrorText, FakeGeneralText});
    }
    void TearDown() override { SetTextSource(previous_); }
    TextSource previous_{};
};

TEST_F(StatusMappingTest, FromWinErrorTable) {
    const ErrorMapCase cases[] = {
        {2, 3, "Opening a.puz"},
        {3, 11, "Opening a.puz"},
        {4, 12, "Opening a.puz"},
        {5, 13, "Opening a.puz"},
        {19, 25, "Opening a.puz"},
        {23, 12, "Opening a.puz"},
        {32, 19, "Opening a.puz"},
        {112, 14, "Opening a.puz"},
        {87, 21, "Opening a.puz\r\n(Win err:87)"},
    };
    for (const ErrorMapCase& c : cases) {
        Status st = Status::FromWinError(c.error, 12, "a.puz");
        EXPECT_EQ(st.Code(), c.code) << "system error " << c.error;
        EXPECT_EQ(VString(st.Text()), c.detail) << "system error " << c.error;
    }
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(StatusMappingTest, FromWinErrorWithAReadyText) {
    Status st = Status::FromWinError(1234, "x.sav");
    EXPECT_EQ(st.Code(), 21u);
    EXPECT_STREQ(st.Text(), "x.sav\r\n(Win err:1234)");
}

TEST_F(StatusMappingTest, FromCErrorTable) {
    const ErrorMapCase cases[] = {
        {2, 3, "a.puz"},           {13, 13, "Opening a.puz"}, {23, 12, "Opening a.puz"},
        {24, 12, "Opening a.puz"}, {28, 14, "Opening a.puz"}, {5, 21, "Opening a.puz"},
    };
    for (const ErrorMapCase& c : cases) {
        Status st = Status::FromCError(static_cast<int>(c.error), 12, "a.puz");
        EXPECT_EQ(st.Code(), c.code) << "C error " << c.error;
        EXPECT_EQ(VString(st.Text()), c.detail) << "C error " << c.error;
    }
    Status ready = Status::FromCError(28, "Writing", "b.sav");
    EXPECT_STREQ(ready.Text(), "Writing b.sav");
    Status missing = Status::FromCError(2, " c.sav");
    EXPECT_EQ(missing.Code(), 3u);
    EXPECT_STREQ(missing.Text(), " c.sav");
    Status denied = Status::FromCError(5, " c.sav");
    EXPECT_EQ(denied.Code(), 21u);
    EXPECT_STREQ(denied.Text(), " c.sav");
}

TEST_F(StatusTest, UnexaminedMappedErrorReportsOnce) {
    { Status st = Status::FromWinError(5, "c.puz"); }
    EXPECT_EQ(boxes.OnlyText(), "Error #13 c.puz");
}
