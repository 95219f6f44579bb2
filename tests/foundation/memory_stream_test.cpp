/*
 * Drives a stream over seven bytes in memory through the same calls a disk file takes. Reading and
 * seeking need an open for reading, and whatever would change the data is refused with a status
 * that names the file.
 */
#include "foundation/memory_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/error_capture.h"
#include "foundation/status_codes.h"

using namespace pw::foundation;

namespace {

// Takes over the status and dismisses it, so a checked failure is finished here. The code is
// copied out first and does not depend on what Dismiss leaves.
unsigned CodeOf(Status status) {
    const unsigned code = status.Code();
    status.Dismiss();
    return code;
}

class MemoryStreamTest : public ::testing::Test {
  protected:
    // Must stay declared before the stream: members are built in this order, and the stream takes
    // its pointer and size from the vector.
    std::vector<std::uint8_t> bytes_{10, 11, 12, 13, 14, 15, 16};
    MemoryStream stream_{bytes_.data(), static_cast<long>(bytes_.size()), "/games/lake.puz"};
    ErrorCapture boxes_;
};

TEST_F(MemoryStreamTest, ReadsFromWhereItIsPositionedAndStopsAtTheEnd) {
    ASSERT_EQ(CodeOf(stream_.Open(FileStream::kReadOnly)), 0u);
    EXPECT_TRUE(stream_.IsOpen());
    EXPECT_EQ(stream_.Size(), 7);
    std::uint8_t got[4] = {};
    EXPECT_EQ(stream_.Read(got, 2), 2);
    EXPECT_EQ(got[0], 10);
    EXPECT_EQ(stream_.Position(), 2);
    ASSERT_EQ(CodeOf(stream_.Seek(5)), 0u);
    EXPECT_EQ(stream_.Read(got, 4), 2);  // only two are left
    EXPECT_EQ(got[0], 15);
    EXPECT_EQ(got[1], 16);
    EXPECT_EQ(stream_.Read(got, 4), 0);
    ASSERT_EQ(CodeOf(stream_.Seek(100)), 0u);  // past the end, as a file allows
    EXPECT_EQ(stream_.Read(got, 1), 0);
    EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(MemoryStreamTest, ClosedItReadsNothingAndHasNoPosition) {
    std::uint8_t got = 0;
    // A closed disk stream would open itself for a read; this one answers -1.
    EXPECT_EQ(stream_.Read(&got, 1), -1);
    EXPECT_EQ(stream_.Position(), -1);
    EXPECT_NE(CodeOf(stream_.Seek(0)), 0u);
    ASSERT_EQ(CodeOf(stream_.Open(FileStream::kReadOnly)), 0u);
    ASSERT_EQ(CodeOf(stream_.Close()), 0u);
    EXPECT_FALSE(stream_.IsOpen());
    EXPECT_EQ(stream_.Read(&got, 1), -1);
}

TEST_F(MemoryStreamTest, RefusesEveryChangeNamingItsFile) {
    const std::uint8_t byte = 1;
    // A missing text becomes an empty one, so the search fails the expectation instead of reading
    // through null.
    auto expectRefused = [](Status status, const char* what) {
        EXPECT_EQ(status.Code(), kStatusAccessDenied) << what;
        const char* text = status.Text();
        EXPECT_NE(std::string(text ? text : "").find("/games/lake.puz"), std::string::npos) << what;
    };
    // No flags at all ask for write access as well, so this open is refused too.
    expectRefused(stream_.Open(0), "open for writing");
    expectRefused(stream_.Open(FileStream::kCreate), "create");
    expectRefused(stream_.Write(&byte, 1), "write");
    expectRefused(stream_.SetSize(2), "set size");
    ASSERT_EQ(CodeOf(stream_.Open(FileStream::kReadOnly)), 0u);
    // Opened first, because a closed stream refuses even a seek to 0. A negative position is a
    // system error, not a denied access.
    EXPECT_EQ(CodeOf(stream_.Seek(-1)), kStatusSystemError);
    EXPECT_EQ(bytes_.front(), 10);
    EXPECT_EQ(boxes_.Count(), 0);
}

}  // namespace
