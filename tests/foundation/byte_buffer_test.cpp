/*
 * Checks that a ByteBuffer owns its bytes: new ones are zeroed, copies are separate, Clear keeps
 * the memory and Free gives it up.
 */
#include "foundation/byte_buffer.h"

#include <gtest/gtest.h>

#include <string>

using namespace pw::foundation;

namespace {

TEST(ByteBuffer, AllocatesZeroedOwnedBytes) {
    ByteBuffer buffer(6);
    EXPECT_EQ(buffer.Length(), 6);
    EXPECT_EQ(buffer.Capacity(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buffer.Data()[i], 0);
    buffer.Fill(0xAB);
    EXPECT_EQ(buffer.Data()[5], 0xAB);
    buffer.Clear();
    EXPECT_EQ(buffer.Length(), 0);
    EXPECT_NE(buffer.Data(), nullptr);  // cleared, not freed
    buffer.Free();
    EXPECT_EQ(buffer.Data(), nullptr);
    EXPECT_EQ(buffer.Capacity(), 0);
    // Freeing a buffer that is already empty must do no harm.
    buffer.Free();
}

TEST(ByteBuffer, TextKeepsItsTerminatorAndCopiesAreDeep) {
    ByteBuffer text("key");
    EXPECT_EQ(text.Length(), 3);
    // Three letters and the terminator, which Length leaves out.
    EXPECT_EQ(text.Capacity(), 4);
    EXPECT_EQ(text.Data()[3], 0);

    ByteBuffer copy(text);
    copy.Data()[0] = 'K';
    EXPECT_EQ(text.Data()[0], 'k');
    // Assigning a buffer to itself must not free the bytes before they are copied.
    copy = copy;
    EXPECT_EQ(copy.Data()[0], 'K');
    copy = ByteBuffer();
    EXPECT_EQ(copy.Data(), nullptr);

    std::string huge(70000, 'x');
    ByteBuffer cut(huge.c_str());
    // Longer texts are cut to 65534 bytes, and a null text gives an empty buffer.
    EXPECT_EQ(cut.Length(), 65534);
    EXPECT_EQ(ByteBuffer(static_cast<const char*>(nullptr)).Length(), 0);
}

}  // namespace
