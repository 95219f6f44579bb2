/*
 * Runs a file stream against real files in a scratch folder and checks contents, positions,
 * statuses and the number of error boxes. An explicit open hands its failure back in a status,
 * whereas a transfer on a closed stream opens and closes the file itself and shows a failed open
 * in a box. The fixture gives each test its own folder and box capture, so the counts start
 * afresh.
 */
#include "foundation/file_stream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/scratch_folder.h"
#include "foundation/error_capture.h"

using namespace pw::foundation;

namespace {

class FileStreamTest : public ::testing::Test {
  protected:
    // Null text counts as not containing the part, because building a std::string from null is
    // undefined.
    static bool Contains(const char* text, const std::string& part) {
        return text != nullptr && std::string(text).find(part) != std::string::npos;
    }

    ScratchFolder scratch;
    ErrorCapture boxes;
};

TEST_F(FileStreamTest, CreateIfMissingLeavesTheNewFileOpenForReadingAndWriting) {
    std::string path = scratch.Path("new.bin");
    FileStream stream(path.c_str());
    Status opened = stream.Open(FileStream::kCreateIfMissing);
    ASSERT_TRUE(opened.Ok());
    EXPECT_TRUE(stream.IsOpen());
    EXPECT_TRUE(stream.Write("abcdef", 6).Ok());
    EXPECT_EQ(stream.Position(), 6);
    // Writing left the position at 6, so the read needs a seek back. From 2 there are four bytes
    // left of the eight asked for, and the zeroed buffer terminates them as text.
    EXPECT_TRUE(stream.Seek(2).Ok());
    char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, 8), 4);
    EXPECT_STREQ(buffer, "cdef");
    EXPECT_EQ(stream.Size(), 6);
    EXPECT_TRUE(stream.Close().Ok());
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(ScratchFolder::Contents(path), "abcdef");
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(FileStreamTest, CreateEmptiesAndStaysWritableEvenWhenAskedReadOnly) {
    std::string path = scratch.Write("old.bin", "old contents");
    FileStream stream(path.c_str());
    // Creating wins over the read-only flag: the old contents are gone right after the open, and
    // the write below must succeed.
    ASSERT_TRUE(stream.Open(FileStream::kCreate | FileStream::kReadOnly).Ok());
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_TRUE(stream.Write("new", 3).Ok());
    EXPECT_TRUE(stream.Close().Ok());
    EXPECT_EQ(ScratchFolder::Contents(path), "new");

    ASSERT_TRUE(stream.Open(FileStream::kCreateIfMissing).Ok());
    EXPECT_EQ(stream.Size(), 3);  // an existing file is kept
}

struct OpenFailure {
    const char* name;
    unsigned flags;
    StatusCode code;
};

TEST_F(FileStreamTest, FailedOpensNameTheFile) {
    // POSIX open reports ENOENT both for a missing file and for a missing folder, so these rows
    // make sure the two cases still get different codes.
    const OpenFailure cases[] = {
        {"missing.bin", FileStream::kReadOnly, kStatusFileNotFound},
        {"missing.bin", 0, kStatusFileNotFound},
        {"nowhere/missing.bin", FileStream::kReadOnly, kStatusPathNotFound},
        {"nowhere/new.bin", FileStream::kCreate, kStatusPathNotFound},
    };
    for (const OpenFailure& c : cases) {
        std::string path = scratch.Path(c.name);
        FileStream stream(path.c_str());
        Status opened = stream.Open(c.flags);
        EXPECT_EQ(opened.Code(), c.code) << c.name;
        EXPECT_FALSE(stream.IsOpen());
        EXPECT_TRUE(Contains(opened.Text(), path)) << c.name;
    }
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(FileStreamTest, EmptyWriteDoesNothing) {
    std::string path = scratch.Path("never.bin");
    FileStream stream(path.c_str());
    // A length of zero or less succeeds without opening anything, so the file is not even created.
    EXPECT_TRUE(stream.Write("x", 0).Ok());
    EXPECT_TRUE(stream.Write("x", -4).Ok());
    EXPECT_FALSE(stream.Exists());
}

TEST_F(FileStreamTest, TransfersOnAClosedStreamOpenAndCloseAroundThemselves) {
    std::string path = scratch.Path("auto.bin");
    FileStream stream(path.c_str());
    EXPECT_TRUE(stream.Write("hello", 5).Ok());
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(ScratchFolder::Contents(path), "hello");
    char buffer[8] = {};
    // The write closed the stream again, so this read opens the file anew and starts at its first
    // byte.
    EXPECT_EQ(stream.Read(buffer, 3), 3);
    EXPECT_STREQ(buffer, "hel");
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(FileStreamTest, AutomaticOpenOfAReadOnlyFileReads) {
    std::string path = scratch.Write("ro.bin", "data");
    FileStream stream(path.c_str());
    // Without write permission an ordinary user cannot open the file for reading and writing, so
    // the automatic open has to manage with reading alone.
    ASSERT_TRUE(stream.SetWritable(false));
    char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, 4), 4);
    EXPECT_STREQ(buffer, "data");
    EXPECT_FALSE(stream.CanAccess(FileStream::kMayWrite));
    EXPECT_TRUE(stream.CanAccess(FileStream::kMayRead));
    EXPECT_TRUE(stream.SetWritable(true));
    EXPECT_TRUE(stream.CanAccess(FileStream::kMayRead | FileStream::kMayWrite));
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(FileStreamTest, FailedAutomaticOpenIsShownOnceAndAnswered) {
    std::string path = scratch.Path("nowhere/x.bin");
    FileStream stream(path.c_str());
    {
        // The inner block destroys the status before the boxes are counted, so a second report
        // caused by its destruction would be noticed.
        Status written = stream.Write("x", 1);
        EXPECT_TRUE(written.Failed());
        EXPECT_FALSE(written.IsPending());
    }
    EXPECT_EQ(boxes.Count(), 1);
    char buffer[4];
    // Read returns a byte count and no status; -1 marks the failure, and the second box names the
    // file.
    EXPECT_EQ(stream.Read(buffer, 4), -1);
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_TRUE(Contains(boxes.Boxes()[1].text.c_str(), path));
}

TEST_F(FileStreamTest, SeekOnAClosedStreamFailsWithTheSystemNumber) {
    // The path text is a temporary that is gone after this statement, yet the messages checked
    // later still name the file, so the stream must hold its own copy.
    FileStream stream(scratch.Path("x.sav").c_str());
    // Unlike Read and Write, Seek does not open a closed stream by itself.
    Status sought = stream.Seek(10);
    EXPECT_EQ(sought.Code(), kStatusSystemError);
    EXPECT_TRUE(Contains(sought.Text(), "x.sav\r\n(Win err:6)"));
    EXPECT_EQ(stream.Position(), -1);
}

TEST_F(FileStreamTest, CloseRefusedBySystemIsCode21WithTheSystemError) {
    FileStream stream(scratch.Write("c.bin", "x").c_str());
    ASSERT_TRUE(stream.Open(0).Ok());
    ::close(stream.Handle());
    // The descriptor was closed behind the stream's back, so its own close fails. The stream must
    // count as closed all the same, since the system may give the number to another file.
    Status closed = stream.Close();
    EXPECT_EQ(closed.Code(), kStatusSystemError);
    EXPECT_FALSE(stream.IsOpen());
    std::string expected = "Error close(" + scratch.Path("c.bin") + ")(Doserr=6)";
    EXPECT_TRUE(Contains(closed.Text(), expected));
}

TEST_F(FileStreamTest, SizeOfClosedAndMissingFiles) {
    FileStream stream(scratch.Write("s.bin", "12345").c_str());
    EXPECT_EQ(stream.Size(), 5);
    EXPECT_TRUE(stream.Exists());
    FileStream missing(scratch.Path("none").c_str());
    // Size answers 0 for a missing file as well as an empty one; Exists tells them apart.
    EXPECT_EQ(missing.Size(), 0);
    EXPECT_FALSE(missing.Exists());
    FileStream folder(scratch.TempDir().c_str());
    // The folder is there on disk, but Exists answers for files and not for folders.
    EXPECT_FALSE(folder.Exists());
}

TEST_F(FileStreamTest, DeleteMapsTheSystemErrorThroughTheRuntimeTable) {
    std::string path = scratch.Write("d.bin", "x");
    FileStream stream(path.c_str());
    ASSERT_TRUE(stream.Open(0).Ok());
    // Deleting works on an open stream and leaves it closed.
    EXPECT_TRUE(stream.Delete().Ok());
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(path));

    Status missing = stream.Delete();
    EXPECT_EQ(missing.Code(), kStatusFileNotFound);
    EXPECT_TRUE(Contains(missing.Text(), path));

    FileStream protectedFile(scratch.Write("p.bin", "x").c_str());
    // POSIX unlink goes by the permissions of the folder, not of the file, so unlink alone would
    // not refuse this file.
    protectedFile.SetWritable(false);
    Status denied = protectedFile.Delete();
    EXPECT_EQ(denied.Code(), kStatusSystemError);
    denied.Dismiss();
}

TEST_F(FileStreamTest, SetSizeTruncatesAndKeepsThePosition) {
    std::string path = scratch.Write("t.bin", "0123456789");
    FileStream stream(path.c_str());
    ASSERT_TRUE(stream.Open(0).Ok());
    ASSERT_TRUE(stream.Seek(3).Ok());
    // Position 3 lies inside the shortened file and stays. Growing from 5 to 8 then fills the gap
    // with zero bytes instead of bringing back "567".
    EXPECT_TRUE(stream.SetSize(5).Ok());
    EXPECT_EQ(stream.Position(), 3);
    EXPECT_EQ(stream.Size(), 5);
    EXPECT_TRUE(stream.SetSize(8).Ok());
    EXPECT_TRUE(stream.Close().Ok());
    // The explicit length is needed because the text holds zero bytes; without it the string would
    // stop after "01234".
    EXPECT_EQ(ScratchFolder::Contents(path), std::string("01234\0\0\0", 8));
}

TEST_F(FileStreamTest, SetPathAndDestructionCloseTheFile) {
    std::string first = scratch.Write("1.bin", "one");
    // Held on the heap so that the test can destroy the stream and then look at its descriptor.
    auto* stream = new FileStream(first.c_str());
    ASSERT_TRUE(stream->Open(0).Ok());
    win::HFILE handle = stream->Handle();
    stream->SetPath(scratch.Path("2.bin").c_str());
    EXPECT_FALSE(stream->IsOpen());
    // fcntl answers -1 for a descriptor that is not open, which shows the file was closed in the
    // system too. This has to come before the next open, which could reuse the number.
    EXPECT_EQ(::fcntl(handle, F_GETFD), -1);
    ASSERT_TRUE(stream->Open(FileStream::kCreateIfMissing).Ok());
    handle = stream->Handle();
    delete stream;
    EXPECT_EQ(::fcntl(handle, F_GETFD), -1);
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(FileStreamTest, CountedTextReadsALengthThenTheBytes) {
    // The length takes two bytes, low byte first: 05 00 stands for the five bytes of "Hello". The
    // second length promises two bytes that the file lacks.
    std::string path = scratch.Write("counted.bin", std::string("\x05\x00Hello\x02\x00", 9));
    FileStream stream(path.c_str());
    ASSERT_TRUE(stream.Open(FileStream::kReadOnly).Ok());
    VString text;
    // The answer is the stream position after the read: 2 + 5 = 7. The second call consumes just
    // its length and stops at 9.
    EXPECT_EQ(text.ReadCounted(stream), 7);
    EXPECT_STREQ(text, "Hello");
    EXPECT_EQ(text.ReadCounted(stream), 9);  // the file ends before the two bytes
    EXPECT_STREQ(text, "");
    EXPECT_EQ(text.ReadCounted(stream), 9);
}

}  // namespace
