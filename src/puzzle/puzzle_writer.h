// Writing whole puzzle files, the way the authoring tool makes them: the
// header, the field text, the gift message, the blocks, the record and the
// picture data right after it (a 16-colour picture, when given, after that).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/status.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_file_picture.h"
#include "puzzle/puzzle_keys.h"

namespace pw::puzzle {

struct PuzzleFileContent {
    std::uint16_t version = kDefaultPuzzleFileVersion;
    std::uint16_t requiredVersion = kDefaultPuzzleFileVersion;
    std::string title;  // written from version 199 on
    std::uint16_t reserved = 0;
    std::uint8_t kind = kKindKey1;  // picks the scrambling key
    std::string fieldText;
    std::string giftMessage;  // written from version 260 on
    std::uint8_t block1[kPuzzleBlockBytes] = {};
    std::uint8_t block2[kPuzzleBlockBytes] = {};
    std::uint32_t recordReserved = 0;
    std::uint8_t pictureKind = kPictureJpeg;
    std::vector<std::uint8_t> picture;
    PicturePalette palette;  // kind 2: stored in the block before the JPEG data
    std::vector<std::uint8_t> sixteenColourPicture;  // optional
};

// What makes the content unwritable (a text longer than a counted text holds,
// no picture, a palette of more than 235 colours), or null when it can be written.
const char* PuzzleContentProblem(const PuzzleFileContent& content);

// The file's bytes, scrambled as stored. The content must be writable.
std::vector<std::uint8_t> EncodePuzzleFile(const PuzzleFileContent& content);

// Creates (or empties) the file and writes the content; kStatusBadArgument with
// the problem, and nothing written, when the content does not fit the format.
Status WritePuzzleFile(const char* path, const PuzzleFileContent& content);

// Builds a field text: every field starts with "/", and a "/" inside a value
// is doubled.
class FieldTextBuilder {
  public:
    void Flag(const char* word);
    // key includes its ":" ("Tit:").
    void Field(const char* key, const std::string& value);
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace pw::puzzle
