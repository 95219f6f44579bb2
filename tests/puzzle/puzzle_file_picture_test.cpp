// The picture of a puzzle file and the write-back of its palette block and record.
#include "puzzle/puzzle_file_picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "puzzle_file_fixture.h"

using namespace pw::puzzle;

namespace {

// Fails chosen writes, or refuses to open the file for writing.
class FaultyReader : public PuzzlePictureReader {
  public:
    int failWrite = -1;  // the index of the write that fails (0 = first)
    bool readOnlyMedium = false;
    int writes = 0;

  protected:
    // With readOnlyMedium set, the refusal comes before the base class opens anything, so writes
    // == 0 later shows that WriteAt was not tried after it.
    Status OpenForUpdate(FileStream& stream) override {
        if (readOnlyMedium) return Status(kStatusAccessDenied, stream.FullName());
        return PuzzlePictureReader::OpenForUpdate(stream);
    }

    Status WriteAt(FileStream& stream, long position, const std::uint8_t* data, long count,
                   std::uint8_t kind) override {
        // The index is compared before it is incremented, and the failing write is counted too.
        // Just one write fails and later calls go through again; -1 matches none. count / 2 rounds
        // down, so a nine-byte write leaves four bytes on disk.
        if (writes++ == failWrite) {
            // Half of it reaches the disk before the failure.
            PuzzlePictureReader::WriteAt(stream, position, data, count / 2, kind).Dismiss();
            return Status(kStatusDiskFull, stream.FullName());
        }
        return PuzzlePictureReader::WriteAt(stream, position, data, count, kind);
    }
};

class PuzzlePictureTest : public PuzzleFileTest {
  protected:
    // Another picture reader's view of the file, as the next start sees it.
    PuzzleDocument Reread(const std::string& path) {
        // A fresh document and fresh fields make the result come from the disk and not from the
        // fixture's document. EXPECT is used because gtest's ASSERT macros return without a value,
        // which a function returning PuzzleDocument cannot do.
        PuzzleDocument again;
        PuzzleFields againFields;
        EXPECT_EQ(Open(path, again, againFields), kStatusOk);
        return again;
    }
};

TEST_F(PuzzlePictureTest, FullColourReadsTheJpegAndWritesNothing) {
    PuzzleFileContent content = SampleContent();
    std::string path = Write(content);
    Bytes before = ReadBytes(path);
    // The decoder has eight colours to offer, so the unchanged file below shows that a full-colour
    // display does not store them.
    decoder.palette = SomeColours(8);
    ASSERT_EQ(OpenWhole(path, DisplayColours::kFull), kStatusOk);
    EXPECT_EQ(decoder.calls, 1);
    EXPECT_EQ(decoder.last.format, PictureFormat::kJpeg);
    EXPECT_EQ(decoder.last.bytes, content.picture);
    EXPECT_TRUE(decoder.last.palette.empty());
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(PuzzlePictureTest, PaletteDisplayStoresTheColoursOnceAndReusesThem) {
    PuzzleFileContent content = SampleContent();
    std::string path = Write(content);
    long sizeBefore = static_cast<long>(ReadBytes(path).size());
    decoder.palette = SomeColours(240);  // more than a block holds
    ASSERT_EQ(OpenWhole(path, DisplayColours::kPalette256), kStatusOk);
    EXPECT_EQ(document.record.paletteOffset, static_cast<std::uint32_t>(sizeBefore));
    Bytes afterFirst = ReadBytes(path);
    // The file grows by 5 + 2 + 940 = 947 bytes: the 240 colours offered are cut to 235 entries of
    // four bytes each.
    EXPECT_EQ(afterFirst.size(), sizeBefore + 5 + 2 + 235 * 4u);
    EXPECT_EQ(Reread(path).record.paletteOffset, static_cast<std::uint32_t>(sizeBefore));

    // This decoder is given no colours, so the palette it receives on the second reading has to
    // come from the block in the file.
    RecordingDecoder second;
    PuzzleDocument again;
    PuzzleFields againFields;
    ASSERT_EQ(Open(path, again, againFields), kStatusOk);
    PuzzlePictureReader reader;
    ASSERT_EQ(CodeOf(reader.Read(again, againFields, DisplayColours::kPalette256, second)),
              kStatusOk);
    PicturePalette expected = SomeColours(235);
    EXPECT_EQ(second.last.palette, expected);
    EXPECT_EQ(second.last.bytes, content.picture);
    EXPECT_EQ(ReadBytes(path), afterFirst);  // nothing written the second time
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(PuzzlePictureTest, PaletteKindCarriesItsBlockBeforeTheJpeg) {
    PuzzleFileContent content = SampleContent();
    content.pictureKind = kPicturePaletteJpeg;
    content.palette = SomeColours(17);
    std::string path = Write(content);
    Bytes before = ReadBytes(path);
    // A picture that carries its own palette needs no second one: these three colours must leave
    // no trace in the file.
    decoder.palette = SomeColours(3);
    ASSERT_EQ(OpenWhole(path, DisplayColours::kPalette256), kStatusOk);
    // The recorded length covers the palette block as well as the JPEG: 942 = 2 + 235 * 4. The
    // block has its full size although 17 colours are set, and the reader has to step over it to
    // reach the JPEG.
    EXPECT_EQ(document.record.pictureLength, content.picture.size() + 942);
    EXPECT_EQ(decoder.last.bytes, content.picture);
    EXPECT_EQ(decoder.last.palette, content.palette);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(PuzzlePictureTest, BmpPictures) {
    PuzzleFileContent content = SampleContent();
    content.pictureKind = kPictureBmp;
    content.picture = FakeBmp();
    std::string path = Write(content);
    Bytes before = ReadBytes(path);
    decoder.palette = SomeColours(4);
    ASSERT_EQ(OpenWhole(path, DisplayColours::kPalette256), kStatusOk);
    EXPECT_EQ(decoder.last.format, PictureFormat::kBmp);
    EXPECT_EQ(decoder.last.bytes, content.picture);
    EXPECT_EQ(ReadBytes(path), before);

    // Only the first byte changes, while the record still says kPictureBmp. The refusal shows that
    // the reader checks the picture's own bytes and does not rely on the recorded kind.
    content.picture[0] = 'X';
    path = Write(content);
    EXPECT_EQ(OpenWhole(path, DisplayColours::kFull), kStatusBadFileKind);
}

TEST_F(PuzzlePictureTest, DecoderFailureIsTheResult) {
    std::string path = Write(SampleContent());
    Bytes before = ReadBytes(path);
    decoder.failWith = kStatusJpegError;
    decoder.palette = SomeColours(4);
    EXPECT_EQ(OpenWhole(path, DisplayColours::kPalette256), kStatusJpegError);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(PuzzlePictureTest, ForeignBlockIsCutOffAndForgotten) {
    PuzzleFileContent content = SampleContent();
    std::string path = Write(content);
    Bytes original = ReadBytes(path);
    ASSERT_EQ(Open(path, document, fields), kStatusOk);
    Append(path, content.kind, {0x00, 1, 2, 3, 4, 5, 6, 7, 8});  // mode byte without 0x10
    PictureRecord record = document.record;
    record.paletteOffset = static_cast<std::uint32_t>(original.size());
    SetRecord(path, document, record);

    // The cleanup does not depend on a palette display: even at full colour the offset is reset
    // and the nine-byte block cut off, which brings back the original bytes.
    ASSERT_EQ(OpenWhole(path, DisplayColours::kFull), kStatusOk);
    EXPECT_EQ(document.record.paletteOffset, 0u);
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_TRUE(decoder.last.palette.empty());
}

TEST_F(PuzzlePictureTest, ReadOnlyMarkIsClearedAndThePaletteStored) {
    std::string path = Write(SampleContent());
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    decoder.palette = SomeColours(5);
    ASSERT_EQ(OpenWhole(path, DisplayColours::kPalette256), kStatusOk);
    EXPECT_NE(document.record.paletteOffset, 0u);
    struct stat info {};
    // The reader lifts the read-only mark itself and does not put it back: the owner's write bit
    // is still set afterwards.
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IWUSR, 0u);
}

TEST_F(PuzzlePictureTest, ReadOnlyMediumReadsThePictureAndWritesNothingSilently) {
    std::string path = Write(SampleContent());
    Bytes before = ReadBytes(path);
    decoder.palette = SomeColours(5);
    FaultyReader reader;
    // Unlike the mark on a file, this refusal cannot be lifted by the reader. It counts as a
    // normal case: the picture is decoded, Writable() is false and no error is shown.
    reader.readOnlyMedium = true;
    ASSERT_EQ(OpenWhole(path, DisplayColours::kPalette256, reader), kStatusOk);
    EXPECT_FALSE(reader.Writable());
    EXPECT_EQ(decoder.calls, 1);
    EXPECT_EQ(reader.writes, 0);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(ReadBytes(path), before);
}

// Whichever write fails, the file is as it was and opens again; the failure
// is shown and the picture is still read.
TEST_F(PuzzlePictureTest, FailedPaletteWritesLeaveTheFileAsItWas) {
    for (int failing : {0, 1}) {  // the block, then the record pointing at it
        // Each round needs a new file and a new reader: the last open of the round before may have
        // stored a palette, and the write counter has to start at 0 again.
        std::string path = Write(SampleContent());
        Bytes before = ReadBytes(path);
        decoder.palette = SomeColours(6);
        FaultyReader reader;
        reader.failWrite = failing;
        boxes.Clear();
        ASSERT_EQ(OpenWhole(path, DisplayColours::kPalette256, reader), kStatusOk) << failing;
        EXPECT_EQ(boxes.Count(), 1) << failing;
        EXPECT_EQ(document.record.paletteOffset, 0u) << failing;
        // In the first round the half-written block must be cut off again; in the second the
        // complete block must go as well and the record must read as before.
        EXPECT_EQ(ReadBytes(path), before) << failing;
        EXPECT_EQ(OpenWhole(path, DisplayColours::kPalette256), kStatusOk) << failing;
    }
}

TEST_F(PuzzlePictureTest, FailedRecordWriteKeepsTheForeignBlock) {
    PuzzleFileContent content = SampleContent();
    std::string path = Write(content);
    Bytes original = ReadBytes(path);
    ASSERT_EQ(Open(path, document, fields), kStatusOk);
    Append(path, content.kind, {0x00, 1, 2, 3, 4, 5, 6, 7, 8});
    PictureRecord record = document.record;
    record.paletteOffset = static_cast<std::uint32_t>(original.size());
    SetRecord(path, document, record);
    Bytes withBlock = ReadBytes(path);

    FaultyReader reader;
    // Write 0 is the record here, because the offset is cleared before the block is cut off. In
    // the other order, a failed record write would leave an offset pointing past the end of the
    // file.
    reader.failWrite = 0;
    decoder.palette = SomeColours(6);
    ASSERT_EQ(OpenWhole(path, DisplayColours::kPalette256, reader), kStatusOk);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(reader.writes, 1);  // nothing more once the record could not be written
    EXPECT_EQ(ReadBytes(path), withBlock);
    EXPECT_EQ(OpenWhole(path, DisplayColours::kFull), kStatusOk);
}

TEST_F(PuzzlePictureTest, SixteenColourPictureAndABlockAfterIt) {
    PuzzleFileContent content = SampleContent();
    content.sixteenColourPicture = FakeJpeg(25, 99);
    std::string path = Write(content);
    // The size is taken with the 16-colour picture already in the file, so it marks the end of
    // everything and is the one correct offset for the block.
    long size = static_cast<long>(ReadBytes(path).size());

    ASSERT_EQ(OpenWhole(path, DisplayColours::kSixteen), kStatusOk);
    EXPECT_EQ(decoder.last.bytes, content.sixteenColourPicture);
    EXPECT_EQ(decoder.lastDisplay, DisplayColours::kSixteen);

    // The block goes after everything, not over the 16-colour picture.
    decoder.palette = SomeColours(9);
    ASSERT_EQ(OpenWhole(path, DisplayColours::kPalette256), kStatusOk);
    EXPECT_EQ(decoder.last.bytes, content.picture);
    EXPECT_EQ(document.record.paletteOffset, static_cast<std::uint32_t>(size));

    // The stored block belongs to the main picture: a 16-colour display still gets its own picture
    // and no palette, although the record now has an offset.
    ASSERT_EQ(OpenWhole(path, DisplayColours::kSixteen), kStatusOk);
    EXPECT_EQ(decoder.last.bytes, content.sixteenColourPicture);
    EXPECT_TRUE(decoder.last.palette.empty());
}

TEST_F(PuzzlePictureTest, SeparatePictureFileBesideThePuzzle) {
    PuzzleFileContent content = SampleContent();
    // The puzzle still has its embedded picture; the name in /F: takes precedence over it.
    content.fieldText += "/F:lake.jpg";
    std::string path = Write(content);
    Bytes lake = FakeJpeg(60, 5);
    WriteBytes(lake, "lake.jpg");
    Bytes before = ReadBytes(path);
    decoder.palette = SomeColours(3);
    ASSERT_EQ(OpenWhole(path, DisplayColours::kPalette256), kStatusOk);
    EXPECT_EQ(decoder.last.bytes, lake);
    EXPECT_EQ(ReadBytes(path), before);

    WriteBytes(Bytes{'G', 'I', 'F', '8'}, "lake.jpg");
    EXPECT_EQ(OpenWhole(path, DisplayColours::kFull), kStatusBadFileKind);
    // With the named file gone the result is an error; the reader does not fall back on the
    // embedded picture.
    std::remove(PathOf("lake.jpg").c_str());
    EXPECT_EQ(OpenWhole(path, DisplayColours::kFull), kStatusFileNotFound);
}

TEST_F(PuzzlePictureTest, RecordIsWrittenOnlyWhereOneWasRead) {
    std::string path = Write(SampleContent());
    Bytes before = ReadBytes(path);
    FileStream stream(path.c_str());
    ASSERT_EQ(CodeOf(stream.Open(0)), kStatusOk);
    PuzzleDocument fresh;
    EXPECT_EQ(CodeOf(WritePuzzleRecord(fresh, stream)), kStatusBadArgument);
    ASSERT_EQ(Open(path, document, fields), kStatusOk);
    PuzzleDocument beyond = document;
    // The record would end at size + 1, one byte past the file, so the write must be refused
    // before it can lengthen the file.
    beyond.recordPosition = static_cast<long>(before.size()) - PictureRecord::kBytes + 1;
    EXPECT_EQ(CodeOf(WritePuzzleRecord(beyond, stream)), kStatusBadFileKind);
    EXPECT_EQ(CodeOf(WritePuzzleRecord(document, stream)), kStatusOk);  // the same bytes again
    ASSERT_EQ(CodeOf(stream.Close()), kStatusOk);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(PuzzlePictureTest, FileCutShortAfterTheHeaderIsRefusedWhenThePictureIsRead) {
    std::string path = Write(SampleContent());
    ASSERT_EQ(Open(path, document, fields), kStatusOk);
    Bytes cut = ReadBytes(path);
    // The header and the record survive and five bytes of picture remain. The document was read
    // from the whole file, so the shortage can show up only in Read, which must notice it before
    // calling the decoder.
    cut.resize(document.record.pictureOffset + 5);
    WriteBytes(cut);
    decoder.palette = SomeColours(4);
    PuzzlePictureReader reader;
    EXPECT_EQ(CodeOf(reader.Read(document, fields, DisplayColours::kPalette256, decoder)),
              kStatusBadFileKind);
    EXPECT_EQ(decoder.calls, 0);
    EXPECT_EQ(ReadBytes(path), cut);
}

}  // namespace
