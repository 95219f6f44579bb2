/*
 * Builds small program images in memory, seals them, damages them and checks that the seal
 * notices. Image lays out filler, the marker, a zeroed value slot and more filler; Sealed fills
 * the slot through SealImage. The tests go from finding the slot, through the digest and its
 * stored form, to sealing and checking a file on disk. Refusal is tested as closely as acceptance.
 */
#include "app/program_seal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"
#include "foundation/error_capture.h"
#include "foundation/whole_file.h"

using namespace pw::app;

namespace {

// A program image: bytes before the slot, the slot (marker and an empty
// value), bytes after it.
std::vector<std::uint8_t> Image(std::size_t before, std::size_t after) {
    std::vector<std::uint8_t> image;
    // The cast keeps the low eight bits, so the pattern wraps: index 37 gives 260, stored as 4.
    for (std::size_t i = 0; i < before; ++i)
        image.push_back(static_cast<std::uint8_t>(i * 7 + 1));
    const auto marker = SealMarker();
    image.insert(image.end(), marker.begin(), marker.end());
    image.insert(image.end(), kSealValueBytes, 0);
    for (std::size_t i = 0; i < after; ++i)
        image.push_back(static_cast<std::uint8_t>(i * 13 + 5));
    return image;
}

// EXPECT_TRUE does not stop the test, so after a failed sealing the image is still returned and
// later checks fail too.
std::vector<std::uint8_t> Sealed(std::size_t before, std::size_t after) {
    std::vector<std::uint8_t> image = Image(before, after);
    EXPECT_TRUE(SealImage(image));
    return image;
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(ProgramSealTest, MarkerLiesOnceAndTheValueFollowsIt) {
    EXPECT_EQ(FindSealValue(Image(100, 50)), 100 + static_cast<long>(kSealMarkerBytes));
    EXPECT_EQ(FindSealValue(Image(0, 0)), static_cast<long>(kSealMarkerBytes));

    // Two complete slots in one image leave it open which value counts, so the search must answer
    // -1 rather than take the first.
    std::vector<std::uint8_t> twice = Image(10, 10);
    const std::vector<std::uint8_t> again = Image(0, 3);
    twice.insert(twice.end(), again.begin(), again.end());
    EXPECT_EQ(FindSealValue(twice), -1);

    std::vector<std::uint8_t> none(200, 0x5A);
    EXPECT_EQ(FindSealValue(none), -1);
    EXPECT_FALSE(SealImage(none));
    EXPECT_FALSE(ImageSealed(none));

    std::vector<std::uint8_t> cut = Image(20, 0);
    cut.resize(cut.size() - 1);  // the value does not fit any more
    EXPECT_EQ(FindSealValue(cut), -1);
}

TEST(ProgramSealTest, SealedImageIsAcceptedAndAnUnsealedOneIsNot) {
    EXPECT_FALSE(ImageSealed(Image(300, 200)));
    const std::vector<std::uint8_t> image = Sealed(300, 200);
    EXPECT_TRUE(ImageSealed(image));
    // The value is enciphered: it is not the digest itself.
    const long at = FindSealValue(image);
    // Puts the eight stored bytes together with the lowest first: the loop starts at offset 7 and
    // shifts each earlier byte in below. Bytes 01 02 followed by six zeros would give 0x0201.
    std::uint64_t stored = 0;
    for (int i = 7; i >= 0; --i)
        stored = (stored << 8) | image[static_cast<std::size_t>(at + i)];
    EXPECT_NE(stored, ImageDigest(image, at));
}

TEST(ProgramSealTest, EveryChangedByteIsRefused) {
    const std::vector<std::uint8_t> image = Sealed(70, 60);
    // Runs over the filler on both sides, the marker and the value itself, flipping one bit at a
    // time in a fresh copy so that damage does not add up.
    for (std::size_t at = 0; at < image.size(); ++at) {
        std::vector<std::uint8_t> damaged = image;
        damaged[at] ^= 0x10;
        EXPECT_FALSE(ImageSealed(damaged)) << "byte " << at;
    }
    std::vector<std::uint8_t> longer = image;
    longer.push_back(0);
    EXPECT_FALSE(ImageSealed(longer));
    std::vector<std::uint8_t> shorter = image;
    shorter.pop_back();
    EXPECT_FALSE(ImageSealed(shorter));
}

TEST(ProgramSealTest, DigestLeavesOnlyTheValueOut) {
    std::vector<std::uint8_t> image = Image(40, 40);
    const long at = FindSealValue(image);
    const std::uint64_t digest = ImageDigest(image, at);
    // The slot's first byte may change without moving the digest, which lets the value be written
    // after the digest is computed. The byte just before the slot must still count.
    image[static_cast<std::size_t>(at)] = 0xFF;
    EXPECT_EQ(ImageDigest(image, at), digest);
    image[static_cast<std::size_t>(at - 1)] ^= 1;  // the marker's last byte counts
    EXPECT_NE(ImageDigest(image, at), digest);
}

TEST(ProgramSealTest, FileIsSealedInPlaceAndChecked) {
    ScratchFolder folder;
    const std::string path = folder.Write("program", Text(Image(5000, 3000)));
    {
        Status status = CheckProgramSeal(path.c_str());
        EXPECT_EQ(status.Code(), kStatusDamagedProgram);
        EXPECT_NE(std::string(status.Text()).find(path), std::string::npos);
    }
    std::vector<std::uint8_t> image;
    ASSERT_TRUE(ReadWholeFile(path.c_str(), image).Ok());
    ASSERT_TRUE(SealImage(image));
    ASSERT_TRUE(WriteSealValue(path.c_str(), image).Ok());
    EXPECT_EQ(ScratchFolder::Contents(path), Text(image));
    EXPECT_TRUE(CheckProgramSeal(path.c_str()).Ok());

    std::string damaged = ScratchFolder::Contents(path);
    // Offset 4321 lies in the 5000 bytes of filler before the marker, so the slot is still found
    // and the refusal comes from the content.
    damaged[4321] ^= 0x01;
    folder.Write("program", damaged);
    Status status = CheckProgramSeal(path.c_str());
    EXPECT_EQ(status.Code(), kStatusDamagedProgram);
    status.Dismiss();
}

TEST(ProgramSealTest, UnreadableFileAnswersWhyItCannotBeRead) {
    ScratchFolder folder;
    ErrorCapture boxes;
    Status status = CheckProgramSeal(folder.Path("missing").c_str());
    EXPECT_EQ(status.Code(), kStatusFileNotFound);
    // The missing file is reported as such, not as a damaged program, and dismissing the status
    // leaves no error box shown.
    status.Dismiss();
    EXPECT_EQ(boxes.Count(), 0);
}
