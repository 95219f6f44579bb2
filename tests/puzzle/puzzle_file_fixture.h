// Shared pieces of the puzzle file tests: a scratch folder, files made with the
// same writer as the authoring tool, byte access and a decoder that decodes
// nothing but records what it was given.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"
#include "foundation/error_capture.h"
#include "foundation/file_stream.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_file_fields.h"
#include "puzzle/puzzle_file_picture.h"
#include "puzzle/puzzle_keys.h"
#include "puzzle/puzzle_writer.h"

using namespace pw::puzzle;

using Bytes = std::vector<std::uint8_t>;

// The code of a Status, which is settled without a box.
inline StatusCode CodeOf(Status status) {
    status.Dismiss();
    return status.Code();
}

// A stand-in for JPEG data: the start and end markers around some bytes.
inline Bytes FakeJpeg(std::size_t bodyBytes = 40, std::uint8_t seed = 1) {
    Bytes bytes = {0xFF, 0xD8};
    for (std::size_t i = 0; i < bodyBytes; ++i)
        bytes.push_back(static_cast<std::uint8_t>(seed + i * 7));
    bytes.push_back(0xFF);
    bytes.push_back(0xD9);
    return bytes;
}

inline Bytes FakeBmp(std::size_t bodyBytes = 30) {
    Bytes bytes = {'B', 'M'};
    for (std::size_t i = 0; i < bodyBytes; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i));
    return bytes;
}

inline PicturePalette SomeColours(int count) {
    PicturePalette palette;
    for (int i = 0; i < count; ++i) {
        palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                           static_cast<std::uint8_t>(i * 3)});
    }
    return palette;
}

inline PuzzleFileContent SampleContent() {
    PuzzleFileContent content;
    content.title = "Harbour";
    FieldTextBuilder fields;
    fields.Field("Tit:", "Harbour at dusk");
    fields.Field("Med0:", "6#8");
    fields.Flag("NoRotable");
    content.fieldText = fields.Text();
    content.giftMessage = "0Happy birthday";
    content.picture = FakeJpeg();
    return content;
}

// Records the pictures it is given and answers the configured palette.
class RecordingDecoder : public PictureDecoder {
  public:
    Status Decode(const EncodedPicture& picture, DisplayColours display,
                  PicturePalette& decodedPalette) override {
        ++calls;
        last = picture;
        lastDisplay = display;
        if (display != DisplayColours::kFull) decodedPalette = palette;
        return Status(failWith);
    }

    int calls = 0;
    EncodedPicture last;
    DisplayColours lastDisplay = DisplayColours::kFull;
    PicturePalette palette;
    StatusCode failWith = kStatusOk;
};

class PuzzleFileTest : public ::testing::Test {
  protected:
    std::string PathOf(const std::string& name) const { return scratch.Path(name); }

    std::string Write(const PuzzleFileContent& content, const std::string& name = "p.puz") {
        std::string path = PathOf(name);
        EXPECT_EQ(CodeOf(WritePuzzleFile(path.c_str(), content)), kStatusOk);
        return path;
    }

    std::string WriteBytes(const Bytes& bytes, const std::string& name = "p.puz") {
        std::string path = PathOf(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static Bytes ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // Header and fields, as the controller reads them before the picture.
    static StatusCode Open(const std::string& path, PuzzleDocument& document,
                           PuzzleFields& fields) {
        document.Reset();
        document.path = path.c_str();
        StatusCode code = CodeOf(ReadPuzzleHeader(path.c_str(), document));
        if (code != kStatusOk) return code;
        return CodeOf(ReadPuzzleFields(document, ScreenSize{1024, 768}, fields));
    }

    // Header, fields and picture.
    StatusCode OpenWhole(const std::string& path, DisplayColours display,
                         PuzzlePictureReader& reader) {
        StatusCode code = Open(path, document, fields);
        if (code != kStatusOk) return code;
        return CodeOf(reader.Read(document, fields, display, decoder));
    }

    StatusCode OpenWhole(const std::string& path, DisplayColours display) {
        PuzzlePictureReader reader;
        return OpenWhole(path, display, reader);
    }

    // Replaces the record of the file at path.
    static void SetRecord(const std::string& path, const PuzzleDocument& read,
                          const PictureRecord& record) {
        PuzzleDocument changed = read;
        changed.record = record;
        FileStream stream(path.c_str());
        ASSERT_EQ(CodeOf(stream.Open(0)), kStatusOk);
        ASSERT_EQ(CodeOf(WritePuzzleRecord(changed, stream)), kStatusOk);
        ASSERT_EQ(CodeOf(stream.Close()), kStatusOk);
    }

    // Appends plain bytes, scrambled as the file's kind wants them.
    static void Append(const std::string& path, std::uint8_t kind, const Bytes& plain) {
        FileStream stream(path.c_str());
        ASSERT_EQ(CodeOf(stream.Open(0)), kStatusOk);
        long end = stream.Size();
        ASSERT_EQ(CodeOf(WriteScrambledAt(stream, end, plain.data(),
                                          static_cast<long>(plain.size()), kind)),
                  0u);
        ASSERT_EQ(CodeOf(stream.Close()), kStatusOk);
    }

    ScratchFolder scratch;
    ErrorCapture boxes;
    PuzzleDocument document;
    PuzzleFields fields;
    RecordingDecoder decoder;
};
