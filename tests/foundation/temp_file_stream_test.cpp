/*
 * Checks a stream whose constructor creates and opens a uniquely named file in the temporary
 * folder, and which deletes that file on Close or destruction. Each test uses a ScratchFolder and
 * looks at the disk directly to see whether the file is there.
 */
#include "foundation/temp_file_stream.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "../platform/scratch_folder.h"
#include "foundation/error_capture.h"

using namespace pw::foundation;

namespace {

int FilesIn(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++count;
    }
    return count;
}

TEST(TempFileStream, OpensANewFileInTheTemporaryFolderAndDeletesItOnClose) {
    ScratchFolder scratch;
    ErrorCapture boxes;
    // Created on the heap so that it can be deleted after Close while the folder is still there to
    // inspect.
    auto* stream = new TempFileStream;
    ASSERT_TRUE(stream->IsOpen());
    std::string name = stream->FullName().c_str();
    // Searching backwards from position 0 can only match at the start, so this tests the prefix of
    // the name.
    EXPECT_EQ(name.rfind(scratch.TempDir() + "/tmp", 0), 0u) << name;
    EXPECT_TRUE(std::filesystem::exists(name));

    EXPECT_TRUE(stream->Write("spill", 5).Ok());
    // The write left the position after byte 5, so reading needs a step back.
    EXPECT_TRUE(stream->Seek(0).Ok());
    // The sixth byte stays zero and ends the string.
    char buffer[6] = {};
    EXPECT_EQ(stream->Read(buffer, 5), 5);
    EXPECT_STREQ(buffer, "spill");

    EXPECT_TRUE(stream->Close().Ok());
    EXPECT_FALSE(std::filesystem::exists(name));
    EXPECT_FALSE(stream->IsOpen());
    EXPECT_EQ(stream->FullName().Length(), 0);
    delete stream;
    EXPECT_EQ(FilesIn(scratch.TempDir()), 0);
    EXPECT_EQ(boxes.Count(), 0);
}

TEST(TempFileStream, DestroyingAnUnclosedStreamDeletesItsFile) {
    ScratchFolder scratch;
    {
        TempFileStream first;
        TempFileStream second;
        EXPECT_NE(std::string(first.FullName()), std::string(second.FullName()));
        EXPECT_EQ(FilesIn(scratch.TempDir()), 2);
    }
    EXPECT_EQ(FilesIn(scratch.TempDir()), 0);
}

TEST(TempFileStream, MissingTemporaryFolderIsReported) {
    ScratchFolder scratch;
    // Must come before the stream, whose constructor already looks for the folder.
    setenv("TMPDIR", scratch.Path("missing").c_str(), 1);
    ErrorCapture boxes;
    TempFileStream stream;
    EXPECT_FALSE(stream.IsOpen());
    // The stream is still alive, so the box came from the constructor and not from its
    // destruction.
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.OnlyText().find(scratch.Path("missing")), std::string::npos)
        << boxes.OnlyText();
}

}  // namespace
