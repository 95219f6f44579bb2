// Puzzle files are outside data: any content must be read or refused without
// faults, and whatever the reader writes back must leave a file that opens.
//
// Input: one control byte, then the file. Control bit 0: the file is given
// plain and is scrambled here with the key its kind byte selects (so that the
// fuzzer can reach past the tag); bits 1-2: the display; bits 3-7: how many
// colours the decoder answers (times 8).
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/byte_buffer.h"
#include "foundation/error_reporter.h"
#include "foundation/scrambled_file_stream.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_file_fields.h"
#include "puzzle/puzzle_file_picture.h"
#include "puzzle/puzzle_keys.h"

using namespace pw::puzzle;

namespace {

const std::string& PuzzlePath() {
    static const std::string path = [] {
        char folder[] = "/tmp/pw-puzzle-fuzz-XXXXXX";
        if (mkdtemp(folder) == nullptr) std::abort();
        return std::string(folder) + "/fuzz.puz";
    }();
    return path;
}

int SilentBox(const ErrorBox&) {
    return 1;
}

class PaletteDecoder : public PictureDecoder {
  public:
    explicit PaletteDecoder(int colours) : colours_(colours) {}
    Status Decode(const EncodedPicture& picture, DisplayColours display,
                  PicturePalette& decodedPalette) override {
        volatile std::uint8_t sum = 0;
        for (std::uint8_t byte : picture.bytes)
            sum = sum + byte;
        for (const PictureColour& colour : picture.palette)
            sum = sum + colour.red;
        if (display != DisplayColours::kFull) {
            for (int i = 0; i < colours_; ++i)
                decodedPalette.push_back({static_cast<std::uint8_t>(i), 0, 0});
        }
        return StatusOk;
    }

  private:
    int colours_;
};

// Where the header's bytes stored as they are end, or 0 when the file is too short.
std::size_t HeaderEnd(const std::vector<std::uint8_t>& file) {
    if (file.size() < 4) return 0;
    unsigned version = file[0] | (file[1] << 8);
    std::size_t end = 4;
    if (version >= kHeaderTitleVersion) {
        if (file.size() < end + 2) return 0;
        end += 2 + (file[end] | (file[end + 1] << 8));
    }
    end += 3;
    return end <= file.size() ? end : 0;
}

void ScrambleAfterHeader(std::vector<std::uint8_t>& file) {
    std::size_t end = HeaderEnd(file);
    if (end == 0) return;
    PuzzleKey key = PuzzleKeyForKind(file[end - 1]);
    if (key.bytes == nullptr) return;
    ByteBuffer keyBytes(key.bytes, static_cast<std::uint16_t>(key.length));
    ScrambledFileStream::Scramble(file.data() + end, static_cast<long>(file.size() - end),
                                  static_cast<long>(end), keyBytes, kPuzzleScrambleStart);
}

void WriteFile(const std::vector<std::uint8_t>& file) {
    FILE* out = std::fopen(PuzzlePath().c_str(), "wb");
    if (out == nullptr) std::abort();
    if (!file.empty()) std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
}

std::vector<std::uint8_t> ReadFile() {
    std::vector<std::uint8_t> bytes;
    FILE* in = std::fopen(PuzzlePath().c_str(), "rb");
    if (in == nullptr) std::abort();
    int c;
    while ((c = std::fgetc(in)) != EOF)
        bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(in);
    return bytes;
}

bool Opens(PuzzleDocument& document) {
    document = PuzzleDocument();
    document.path = PuzzlePath().c_str();
    Status status = ReadPuzzleHeader(PuzzlePath().c_str(), document);
    bool ok = status.Ok();
    status.Text();
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    SetErrorSink(SilentBox);
    const std::uint8_t control = data[0];
    std::vector<std::uint8_t> file(data + 1, data + size);
    if (control & 1) ScrambleAfterHeader(file);
    WriteFile(file);

    PuzzleDocument document;
    if (!Opens(document)) return 0;
    PuzzleFields fields;
    Status read = ReadPuzzleFields(document, ScreenSize{1024, 768}, fields);
    bool fieldsRead = read.Ok();
    read.Text();
    if (!fieldsRead) return 0;

    static const DisplayColours kDisplays[] = {DisplayColours::kFull, DisplayColours::kSixteen,
                                               DisplayColours::kPalette256,
                                               DisplayColours::kPalette256};
    PaletteDecoder decoder((control >> 3) * 8);
    PuzzlePictureReader reader;
    reader.Read(document, fields, kDisplays[(control >> 1) & 3], decoder).Text();

    // Whatever was written back, the file must still open.
    if (ReadFile() != file) {
        PuzzleDocument again;
        if (!Opens(again)) std::abort();
    }
    return 0;
}
