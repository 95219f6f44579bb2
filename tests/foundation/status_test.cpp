/*
 * Checks an error value that shows a message box when it is destroyed or overwritten before
 * anybody has examined it. Copying hands that duty to the new value, while Text, Dismiss and
 * Report settle it. The detail text lives outside the value in one shared place, so the order in
 * which values are built and messages are formatted matters. ErrorCapture collects the boxes for
 * counting, and two further fixtures replace the text source to check message formatting and the
 * mapping of system and C errors.
 */
#include "foundation/status.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "foundation/error_capture.h"
#include "foundation/status_detail.h"
#include "foundation/text_source.h"
#include "platform/kernel/error_codes.h"
#include "platform/user/message_box.h"

using namespace pw::foundation;

namespace {

class StatusTest : public ::testing::Test {
  protected:
    // The detail is shared by the whole process, so text left by an earlier test would otherwise
    // appear in this one.
    void SetUp() override { StatusDetail::Clear(); }
    ErrorCapture boxes;
};

Status PendingError(StatusCode code, const char* detail) {
    Status local(code, detail);
    return local;
}

// The copy from one named value to another cannot be elided, unlike a plain return, so the copy
// constructor is certain to run.
Status HandOnThroughCopy(StatusCode code) {
    Status local(code);
    Status result(local);
    return result;
}

}  // namespace

TEST_F(StatusTest, IsOneWordWithCodeAndFlags) {
    Status st(kStatusFileNotFound, "a.puz");
    // Code and flags share one word. The detail flag is set because a text was given, and Dismiss
    // later adds the examined flag without touching the code.
    EXPECT_EQ(st.Word(), kStatusFileNotFound | Status::kDetail);
    EXPECT_TRUE(st.IsPending());
    st.Dismiss();
    EXPECT_EQ(st.Word(), kStatusFileNotFound | Status::kDetail | Status::kExamined);
}

TEST_F(StatusTest, DestroyingAPendingErrorShowsExactlyOneBox) {
    { Status st(kStatusFileNotFound); }
    // The value lived only for the block above, so its destructor has already run.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    // The type packs icon and modality into separate bit groups, so each is masked out before
    // comparing.
    EXPECT_EQ(boxes.Boxes()[0].type & win::MB_ICONMASK, win::MB_ICONHAND);
    EXPECT_EQ(boxes.Boxes()[0].type & win::MB_MODEMASK, win::MB_TASKMODAL);
}

TEST_F(StatusTest, ReturningAndCopyingHandTheDutyOn) {
    {
        Status st = PendingError(kStatusFileNotFound, "a.puz");
        EXPECT_EQ(boxes.Count(), 0);
        Status copy(st);
        Status assigned;
        assigned = copy;
        EXPECT_EQ(boxes.Count(), 0);
        // Each copy marks its source as examined, so only the last holder still has to report.
        // Without that the end of the block would show three boxes.
        EXPECT_FALSE(st.IsPending());
        EXPECT_FALSE(copy.IsPending());
        EXPECT_TRUE(assigned.IsPending());
    }
    EXPECT_EQ(boxes.OnlyText(), "Error #3 a.puz");
    boxes.Clear();
    { Status st = HandOnThroughCopy(kStatusPathNotFound); }
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(StatusTest, SuccessNeverReportsWhateverItsFlags) {
    {
        Status zero;
        Status flagged;
        // Stores a flag with code 0. The flag alone must not make the value count as an error when
        // it is destroyed.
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
        Status st(kStatusAccessDenied);
        Status& same = st;
        // An assignment that first reported the old value, or marked its source as examined, would
        // show a box or lose the pending error here.
        st = same;
        EXPECT_EQ(boxes.Count(), 0);
        EXPECT_TRUE(st.IsPending());
    }
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(StatusTest, OverwritingAPendingErrorReportsTheOldFirst) {
    Status st(kStatusFileNotFound);
    // The temporary passes its duty to st, so the single box belongs to the old error 3. Error 12
    // now waits in st until the next overwrite.
    st = Status(kStatusTooManyOpenFiles);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.OnlyText(), "Error #3 ");
    st.Set(kStatusAccessDenied);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Boxes()[1].text, "Error #12 ");
    // Storing success also counts as overwriting, so error 13 is shown first.
    st = kStatusOk;
    ASSERT_EQ(boxes.Count(), 3);
    EXPECT_EQ(boxes.Boxes()[2].text, "Error #13 ");
    EXPECT_TRUE(st.Ok());
}

TEST_F(StatusTest, TakingTheTextOrDismissingSilences) {
    {
        Status taken(kStatusFileNotFound, "x");
        // Fetching the text counts as examining the error, since the caller now has the message to
        // show.
        EXPECT_STREQ(taken.Text(), "Error #3 x");
        Status handled(kStatusDiskFull);
        EXPECT_EQ(handled, kStatusDiskFull);
        EXPECT_TRUE(handled.IsPending()) << "reading the code must not examine";
        handled.Dismiss();
        EXPECT_FALSE(handled.IsPending());
        EXPECT_EQ(handled, kStatusDiskFull) << "dismissing keeps the code";
    }
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(StatusTest, DismissingLeavesAnotherValuesDetailInPlace) {
    Status pending(kStatusFileNotFound, "a.puz");
    Status handled;
    handled.Set(kStatusDiskFull);  // without detail: the shared one stays a.puz
    handled.Dismiss();             // formatting a message here would consume it
    // The first message built uses up the shared detail. Finding a.puz here proves that Dismiss
    // built none.
    EXPECT_STREQ(pending.Text(), "Error #3 a.puz");
    Status success;
    success.Dismiss();
    EXPECT_EQ(success.Word(), 0u) << "a success stays untouched";
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(StatusTest, ReportUsesTheOwnerAndSettles) {
    // An invented handle that is only compared, never used as a window.
    auto* owner = reinterpret_cast<win::HWND>(0x1234);
    {
        Status st(kStatusFileNotFound);
        st.Report(owner);
        st.Report(owner);  // an explicit second report shows again, on request
    }
    // Two explicit reports make two boxes. The destructor adds no third, because the first report
    // already settled the value.
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Boxes()[0].owner, owner);
}

TEST_F(StatusTest, ReportWithoutOwnerUsesTheDefaultOwner) {
    // Being static, it can be used in a lambda that captures nothing.
    static auto* const mainWindow = reinterpret_cast<win::HWND>(0x42);
    OwnerSource previous = SetDefaultOwnerSource([] { return mainWindow; });
    { Status st(kStatusFileNotFound); }
    // The default owner is looked up when the box is shown, so it is restored only after the
    // status above has been destroyed.
    SetDefaultOwnerSource(previous);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].owner, mainWindow);
}

TEST_F(StatusTest, StoringABareWordMakesAPendingError) {
    {
        Status st;
        st = kStatusNoMemory;
        EXPECT_TRUE(st.IsPending());
        // A bare word carries no flags, so it holds just the code 2 and is pending.
        EXPECT_EQ(st.Word(), 2u);
    }
    EXPECT_EQ(boxes.OnlyText(), "Error #2 ");
}

TEST_F(StatusTest, TextOfSuccessIsNullAndExamines) {
    Status st;
    EXPECT_EQ(st.Text(), nullptr);
    // Text marks even a success as examined, whereas Dismiss leaves the word of a success at 0.
    EXPECT_EQ(st.Word(), Status::kExamined);
}

// Message building against the built-in texts and a small fake dictionary.
struct MessageCase {
    const char* name;
    StatusCode code;
    const char* detail;
    const char* expected;
};

class StatusMessageTest : public StatusTest {
  protected:
    // Each code yields a differently shaped text: one with a placeholder, one of blanks, one with
    // an escaped percent sign and two directives, an empty one, and a plain one.
    static VString FakeErrorText(int code) {
        switch (code) {
            case kStatusFileNotFound:
                return VString("File %s not found.");
            case kStatusPathNotFound:
                return VString("   ");
            case kStatusAccessDenied:
                return VString("Denied (100%%) %s, %d");
            case kStatusDiskFull:
                return VString();
            default:
                return VString("Plain");
        }
    }
    void SetUp() override {
        // This override replaces the base version, so the shared detail has to be cleared by an
        // explicit call.
        StatusTest::SetUp();
        previous_ = SetTextSource({FakeErrorText, nullptr});
    }
    // The text source is process-wide. Without restoring it, later tests would not get the
    // built-in "Error #" texts.
    void TearDown() override { SetTextSource(previous_); }
    TextSource previous_{};
};

TEST_F(StatusTest, MessageWithoutDictionary) {
    const MessageCase cases[] = {
        {"detail", kStatusFileNotFound, "a.puz", "Error #3 a.puz"},
        {"no detail keeps one trailing blank", kStatusFileNotFound, nullptr, "Error #3 "},
        {"large code", kStatusPuzzleMissing, "x", "Error #1012 x"},
    };
    for (const MessageCase& c : cases) {
        Status st(c.code, c.detail);
        // Wrapped in VString so that the characters are compared and not the pointers.
        EXPECT_EQ(VString(st.Text()), c.expected) << c.name;
    }
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(StatusMessageTest, MessageWithDictionary) {
    // The detail goes in as it is, so its own %s is not expanded again. The text's %% becomes one
    // percent sign and %d stays. A text without %s gets the detail appended after a blank.
    const MessageCase cases[] = {
        {"%s receives the detail", kStatusFileNotFound, "a.puz", "File a.puz not found."},
        {"%s without detail", kStatusFileNotFound, nullptr, "File  not found."},
        {"blank text gives the detail alone", kStatusPathNotFound, "a.puz", "a.puz"},
        {"empty text gives the detail alone", kStatusDiskFull, "b.puz", "b.puz"},
        {"other directives are left alone", kStatusAccessDenied, "x%s", "Denied (100%) x%s, %d"},
        {"text without %s", kStatusSystemError, "d", "Plain d"},
    };
    for (const MessageCase& c : cases) {
        Status st(c.code, c.detail);
        EXPECT_EQ(VString(st.Text()), c.expected) << c.name;
    }
}

TEST_F(StatusTest, DetailBelongsOnlyToTheValueThatSetIt) {
    Status withDetail(kStatusFileNotFound, "a.puz");
    Status without;
    without.Set(kStatusPathNotFound);
    // The shared text is still a.puz at this point, but this value lacks the detail flag and
    // leaves it out. Building its message clears the text all the same, so the next line finds
    // none.
    EXPECT_STREQ(without.Text(), "Error #11 ") << "detail flag clear";
    EXPECT_STREQ(withDetail.Text(), "Error #3 ") << "consumed by the first message";
}

TEST_F(StatusTest, ConstructionClearsTheDetailButSetWithoutDetailKeepsIt) {
    Status first(kStatusFileNotFound, "a.puz");
    // Constructing a value resets the shared detail even when no new one is given, so first keeps
    // its flag but loses its text.
    Status second(kStatusDiskFull);  // clears the shared detail
    EXPECT_STREQ(first.Text(), "Error #3 ");
    second.Dismiss();

    Status other(kStatusFileNotFound, "one");
    Status st;
    st.Set(kStatusPathNotFound);  // no detail: the shared one survives
    // Has to come before the text of st, because the first message formatted consumes the detail.
    EXPECT_STREQ(other.Text(), "Error #3 one");
    EXPECT_STREQ(st.Text(), "Error #11 ");
}

TEST_F(StatusTest, AddDetailAppendsToTheSharedText) {
    Status st(kStatusSystemError, "Error close(a.puz)");
    // Appends without a separator, so the caller supplies any blank or bracket.
    st.AddDetail("(Doserr=5)");
    EXPECT_STREQ(st.Text(), "Error #21 Error close(a.puz)(Doserr=5)");
}

// The code tables.
struct ErrorMapCase {
    unsigned error;
    StatusCode code;
    const char* detail;
};

class StatusMappingTest : public StatusTest {
  protected:
    // Only id 12 has a text. The mapping puts it before the file name with one blank, giving
    // "Opening a.puz".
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
    // Two different system errors map to too many open files. A number without its own code
    // becomes a general system error, and the number is added to the detail so that it is not
    // lost.
    const ErrorMapCase cases[] = {
        {win::ERROR_FILE_NOT_FOUND, kStatusFileNotFound, "Opening a.puz"},
        {win::ERROR_PATH_NOT_FOUND, kStatusPathNotFound, "Opening a.puz"},
        {win::ERROR_TOO_MANY_OPEN_FILES, kStatusTooManyOpenFiles, "Opening a.puz"},
        {win::ERROR_ACCESS_DENIED, kStatusAccessDenied, "Opening a.puz"},
        {win::ERROR_WRITE_PROTECT, kStatusWriteProtected, "Opening a.puz"},
        {win::ERROR_SYSTEM_FILE_TABLE_FULL, kStatusTooManyOpenFiles, "Opening a.puz"},
        {win::ERROR_SHARING_VIOLATION, kStatusSharingViolation, "Opening a.puz"},
        {win::ERROR_DISK_FULL, kStatusDiskFull, "Opening a.puz"},
        {win::ERROR_INVALID_PARAMETER, kStatusSystemError, "Opening a.puz\r\n(Win err:87)"},
    };
    for (const ErrorMapCase& c : cases) {
        Status st = Status::FromWinError(c.error, 12, "a.puz");
        EXPECT_EQ(st.Code(), c.code) << "system error " << c.error;
        EXPECT_EQ(VString(st.Text()), c.detail) << "system error " << c.error;
    }
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(StatusMappingTest, FromWinErrorWithAReadyText) {
    // This overload takes a finished text instead of an id, and still appends the number of an
    // unmapped error.
    Status st = Status::FromWinError(1234, "x.sav");
    EXPECT_EQ(st.Code(), kStatusSystemError);
    EXPECT_STREQ(st.Text(), "x.sav\r\n(Win err:1234)");
}

TEST_F(StatusMappingTest, FromCErrorTable) {
    // ENOENT keeps the bare file name without the action text. EIO has no code of its own and
    // becomes a system error, but no number is appended as it is for system errors.
    const ErrorMapCase cases[] = {
        {ENOENT, kStatusFileNotFound, "a.puz"},
        {EACCES, kStatusAccessDenied, "Opening a.puz"},
        {ENFILE, kStatusTooManyOpenFiles, "Opening a.puz"},
        {EMFILE, kStatusTooManyOpenFiles, "Opening a.puz"},
        {ENOSPC, kStatusDiskFull, "Opening a.puz"},
        {EIO, kStatusSystemError, "Opening a.puz"},
    };
    for (const ErrorMapCase& c : cases) {
        Status st = Status::FromCError(static_cast<int>(c.error), 12, "a.puz");
        EXPECT_EQ(st.Code(), c.code) << "C error " << c.error;
        EXPECT_EQ(VString(st.Text()), c.detail) << "C error " << c.error;
    }
    // Here two ready texts are joined with a blank, while the single text further down is kept as
    // given, including its leading blank.
    Status ready = Status::FromCError(ENOSPC, "Writing", "b.sav");
    EXPECT_STREQ(ready.Text(), "Writing b.sav");
    Status missing = Status::FromCError(ENOENT, " c.sav");
    EXPECT_EQ(missing.Code(), kStatusFileNotFound);
    EXPECT_STREQ(missing.Text(), " c.sav");
    // A delete passes the system's error number on as a C error: denied (5) is no C error.
    Status denied = Status::FromCError(static_cast<int>(win::ERROR_ACCESS_DENIED), " c.sav");
    EXPECT_EQ(denied.Code(), kStatusSystemError);
    EXPECT_STREQ(denied.Text(), " c.sav");
}

TEST_F(StatusTest, UnexaminedMappedErrorReportsOnce) {
    { Status st = Status::FromWinError(win::ERROR_ACCESS_DENIED, "c.puz"); }
    // The value came back from a function and was never examined, yet one box appears with the
    // mapped code 13.
    EXPECT_EQ(boxes.OnlyText(), "Error #13 c.puz");
}
