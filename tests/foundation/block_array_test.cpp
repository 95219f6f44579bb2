/*
 * Checks BlockArray, a growing block of equal-sized elements whose address is mirrored in a typed
 * pointer of the caller. The tests append, remove and swap through the array and read the results
 * through that mirror, which has to follow each time the block grows. Further tests cover a failed
 * allocation, with and without the tolerant flag, and filling the array from a FileStream.
 */
#include "foundation/block_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "../platform/scratch_folder.h"
#include "foundation/error_capture.h"
#include "foundation/file_stream.h"

using namespace pw::foundation;

namespace {

struct Element {
    std::int32_t id;
    std::int32_t value;
};

class BlockArrayTest : public ::testing::Test {
  protected:
    Element* elements = nullptr;
    // Declared after the mirror on purpose: members are initialized in order, and the other way
    // round the mirror's own initializer would wipe out the address stored by this constructor.
    // The numbers are the starting capacity, the element size, the growth step and the flags.
    BlockArray array{&elements, 5, sizeof(Element), 5, 0};

    void AppendIds(int from, int to) {
        for (int id = from; id <= to; ++id) {
            Element e{id, id * 10};
            array.Append(&e);
        }
    }
};

// One element always stays free: the fifth append would fill all 5, so the capacity goes to 5 + 5
// = 10.
TEST_F(BlockArrayTest, GrowsByTheStepWhenTheLastFreeElementIsTaken) {
    EXPECT_EQ(array.Capacity(), 5);
    AppendIds(1, 4);
    EXPECT_EQ(array.Capacity(), 5);
    AppendIds(5, 5);
    EXPECT_EQ(array.Capacity(), 10);
    EXPECT_EQ(elements, array.Data());
    EXPECT_EQ(elements[4].id, 5);
    EXPECT_EQ(elements[0].value, 10);
}

TEST_F(BlockArrayTest, LargeAppendGrowsByWhatItNeedsPlusOne) {
    // A null source appends zeroed elements. One step would give only 10, so the capacity becomes
    // 20 + 1 = 21. The answer is the index of the first new element.
    EXPECT_EQ(array.Append(nullptr, 20), 0);
    EXPECT_EQ(array.Capacity(), 21);
    EXPECT_EQ(array.Length(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(elements[i].id, 0);
    EXPECT_EQ(array.Append(nullptr, 0), 20);
}

TEST_F(BlockArrayTest, RemoveSwapAndPutKeepTheOtherElementsInOrder) {
    AppendIds(1, 8);
    // Takes out the three elements from index 2, which are ids 3, 4 and 5; the later ones move
    // down.
    array.RemoveAt(2, 3);
    ASSERT_EQ(array.Length(), 5);
    const int afterRemove[] = {1, 2, 6, 7, 8};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(elements[i].id, afterRemove[i]);

    array.RemoveAt(4, 1);  // the last one: nothing moves
    EXPECT_EQ(array.Length(), 4);
    // The ids 1, 2, 6, 7 become 7, 2, 6, 1.
    array.Swap(0, 3);
    EXPECT_EQ(elements[0].id, 7);
    EXPECT_EQ(elements[3].id, 1);
    Element replaced{99, 0};
    array.Put(1, &replaced);
    EXPECT_EQ(elements[1].id, 99);
}

TEST_F(BlockArrayTest, IndexesOutsideTheArrayChangeNothing) {
    AppendIds(1, 3);
    Element e{42, 42};
    // Index 3 equals the length, and Put does not append there.
    array.Put(3, &e);
    array.Put(-1, &e);
    array.Swap(0, 7);
    array.RemoveAt(5, 1);
    array.RemoveAt(1, 100);  // cut to the elements there are
    EXPECT_EQ(array.Length(), 1);
    EXPECT_EQ(elements[0].id, 1);
}

TEST_F(BlockArrayTest, SetLengthAnswersTheOldLength) {
    AppendIds(1, 2);
    EXPECT_EQ(array.SetLength(12), 2);
    EXPECT_EQ(array.Length(), 12);
    // Strictly greater, because SetLength keeps the spare element too.
    EXPECT_GT(array.Capacity(), 12);
    EXPECT_EQ(array.SetLength(1), 12);
    EXPECT_EQ(elements[0].id, 1);
}

TEST(BlockArray, StartsWithoutABlockAtCapacityZero) {
    // Starts as a non-null value that is never followed, so the null seen below must have been
    // written by the constructor.
    char* mirror = reinterpret_cast<char*>(1);
    BlockArray bytes(&mirror, 0, 1, 16, 0);
    EXPECT_EQ(mirror, nullptr);
    EXPECT_EQ(bytes.Append("abc", 3), 0);
    EXPECT_EQ(mirror, bytes.Data());
    EXPECT_EQ(bytes.Capacity(), 16);
}

TEST(BlockArray, TolerantArrayAnswersMinusOneAndKeepsItsElements) {
    ErrorCapture boxes;
    std::int32_t* mirror = nullptr;
    BlockArray tolerant(&mirror, 4, 4, 4, BlockArray::kTolerant);
    std::int32_t value = 7;
    tolerant.Append(&value);
    std::int32_t* before = mirror;
    // The request is too large to be met. The array shows one box and answers -1, and the old
    // block, its content and the mirror stay as they were.
    EXPECT_EQ(tolerant.Append(nullptr, 0x7FFFFFFF), -1);
    EXPECT_EQ(boxes.OnlyText(), "Ram:Add 2147483647");
    EXPECT_EQ(mirror, before);
    EXPECT_EQ(mirror[0], 7);
    EXPECT_EQ(tolerant.Length(), 1);

    BlockArray quiet(nullptr, 4, 4, 4, BlockArray::kTolerant | BlockArray::kQuiet);
    // With kQuiet the same failure adds no box, so the count stays at 1.
    EXPECT_EQ(quiet.Append(nullptr, 0x7FFFFFFF), -1);
    EXPECT_EQ(boxes.Count(), 1);
}

TEST(BlockArrayDeathTest, FailedAppendEndsAnIntolerantProgram) {
    // The statement runs in a child process, so the exit with code 255 ends only that child.
    EXPECT_EXIT(
        {
            BlockArray strict(nullptr, 4, 4, 4, 0);
            strict.Append(nullptr, 0x7FFFFFFF);
        },
        ::testing::ExitedWithCode(255), "Memory allocation failed");
}

TEST(BlockArray, ReadFromReadsWholeElementsAndClosesWhatItOpened) {
    ScratchFolder scratch;
    ErrorCapture boxes;
    std::string path = scratch.Path("numbers.bin");
    {
        // The inner scope closes the file, so all 42 bytes are written before the array reads
        // them.
        std::ofstream file(path, std::ios::binary);
        for (std::int32_t i = 0; i < 10; ++i)
            file.write(reinterpret_cast<const char*>(&i), 4);
        file.write("xy", 2);  // not a whole element
    }
    std::int32_t* numbers = nullptr;
    BlockArray array(&numbers, 0, 4, 8, 0);
    FileStream stream(path.c_str());
    // A count of 0 reads to the end, and the answer is in bytes: ten elements of 4 make 40, and
    // the two odd bytes are left out. The stream was closed before the call, so ReadFrom opens it
    // and closes it again.
    EXPECT_EQ(array.ReadFrom(stream, 0), 40);
    EXPECT_EQ(array.Length(), 10);
    EXPECT_EQ(numbers[9], 9);
    EXPECT_FALSE(stream.IsOpen());

    ASSERT_TRUE(stream.Open(FileStream::kReadOnly).Ok());
    // Skips the elements 0 and 1. Reading three then gives 2, 3 and 4, stored from index 0 in
    // place of the old content, and the stream stays open because the caller opened it.
    ASSERT_TRUE(stream.Seek(8).Ok());
    EXPECT_EQ(array.ReadFrom(stream, 3), 12);
    EXPECT_EQ(numbers[0], 2);
    EXPECT_TRUE(stream.IsOpen());
    // The position is now 8 + 12 = 20, with 22 bytes left, of which 20 make whole elements.
    EXPECT_EQ(array.ReadFrom(stream, 0), 20);  // the five whole elements left
    EXPECT_TRUE(stream.Close().Ok());

    FileStream missing(scratch.Path("none").c_str());
    // A file that cannot be opened gives 0 bytes and one box.
    EXPECT_EQ(array.ReadFrom(missing, 4), 0);
    EXPECT_EQ(boxes.Count(), 1);
}

}  // namespace
