/*
 * Writes byte vectors to files in a scratch folder, reads them back, and checks the status codes
 * for a missing file and a missing folder.
 */
#include "foundation/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"

using namespace pw::foundation;

TEST(WholeFileTest, WrittenBytesComeBackWhole) {
    ScratchFolder folder;
    const std::string path = folder.Write("data.bin", "an older, longer content than the new one");
    // More bytes than a 16-bit count can hold, so a truncated size would show.
    std::vector<std::uint8_t> bytes(70000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(WriteWholeFile(path.c_str(), bytes).Ok());
    // Starts with content, so a read that appended instead of replacing would fail.
    std::vector<std::uint8_t> read{1, 2, 3};
    ASSERT_TRUE(ReadWholeFile(path.c_str(), read).Ok());
    EXPECT_EQ(read, bytes);
    // An empty write has to cut the file to nothing, and reading it has to empty the vector.
    ASSERT_TRUE(WriteWholeFile(path.c_str(), {}).Ok());
    ASSERT_TRUE(ReadWholeFile(path.c_str(), read).Ok());
    EXPECT_TRUE(read.empty());
}

TEST(WholeFileTest, FailuresSayWhy) {
    ScratchFolder folder;
    std::vector<std::uint8_t> bytes;
    Status missing = ReadWholeFile(folder.Path("missing").c_str(), bytes);
    EXPECT_EQ(missing.Code(), kStatusFileNotFound);
    missing.Dismiss();
    const std::string nowhere = folder.Path("no/such/folder/file");
    Status unwritable = WriteWholeFile(nowhere.c_str(), {1, 2});
    EXPECT_EQ(unwritable.Code(), kStatusPathNotFound);
    unwritable.Dismiss();
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}
