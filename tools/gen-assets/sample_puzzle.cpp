/*
 * Packs a picture file and a set of text fields into one puzzle file. The picture is read first,
 * then the content is checked as a whole, and only content without a reported problem reaches the
 * writer. Each failure ends the run with a message.
 */
#include "sample_puzzle.h"

#include <cstdio>

#include "foundation/whole_file.h"
#include "puzzle/puzzle_writer.h"
#include "tool_messages.h"

using namespace pw::puzzle;

namespace {

// Six rows of ten: 60 pieces, the most grid option 0 may have.
constexpr const char* kGrid = "6#10";
constexpr const char* kTitle = "Hills and houses";
constexpr const char* kSeed = "20261218";
// A deep green table and a pale green tint for the texture.
constexpr const char* kTableColours = "4610600,7907980";

// Each field is a tag, colon included, with its value as text.
std::string SampleFields() {
    FieldTextBuilder fields;
    fields.Field("Tit:", kTitle);
    fields.Field("Med0:", kGrid);
    fields.Field("Rndn:", kSeed);
    fields.Field("BkClr:", kTableColours);
    fields.Field("Texture:", "tex_0.jpg");
    fields.Field("(c):", "Drawn by gen-assets");
    return fields.Text();
}

}  // namespace

bool WriteSamplePuzzle(const std::string& path, const std::string& picturePath) {
    PuzzleFileContent content;
    Status read = ReadWholeFile(picturePath.c_str(), content.picture);
    if (read.Failed()) {
        ToolFailure("cannot read " + picturePath, read);
        return false;
    }
    // The title is stored here and in the field text; both come from kTitle so that they agree.
    content.title = kTitle;
    content.pictureKind = kPictureJpeg;
    content.fieldText = SampleFields();
    if (const char* problem = PuzzleContentProblem(content)) {
        ToolFailure(problem);
        return false;
    }
    Status status = WritePuzzleFile(path.c_str(), content);
    if (status.Failed()) {
        ToolFailure("cannot write " + path, status);
        return false;
    }
    return true;
}
