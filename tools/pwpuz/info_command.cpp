// pwpuz info FILE.puz: the header, every field, the gift message, the blocks and
// the record of a puzzle file, as the game reads them.
#include <cstdio>
#include <string>

#include "commands.h"
#include "foundation/file_stream.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_keys.h"
#include "tool_messages.h"

using namespace pw::puzzle;

namespace {

const Command& InfoCommand() {
    return *FindCommand("info");
}

// Control characters (the link's 0x03 and 0x04) and bytes above 0x7E as \xNN.
std::string Printable(const char* text) {
    std::string out;
    // Read as unsigned char, so that bytes from 0x80 up compare as 128 to 255; as a signed char
    // they would be negative and count as control characters.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        // The backslash is escaped too, as \x5C, so that a \x03 in the output always stands for
        // the byte and never for four typed characters.
        if (*p < 0x20 || *p > 0x7E || *p == '\\') {
            // An escape takes four characters and the terminator, so 8 bytes are enough.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", *p);
            out += escaped;
        } else {
            out += static_cast<char>(*p);
        }
    }
    return out;
}

// The fields as stored: each starts at a "/" that is not part of a "//".
void PrintFields(const char* text) {
    std::printf("fields:\n");
    std::string field;
    // An empty field prints nothing, which keeps the "/" that opens the text from producing a
    // blank entry.
    auto flush = [&field] {
        if (!field.empty()) std::printf("  /%s\n", Printable(field.c_str()).c_str());
        field.clear();
    };
    std::string all(text);
    std::size_t i = 0;
    // This only announces the stray text; the loop still gathers it, and the next flush lists it.
    if (!all.empty() && all[0] != '/') std::printf("  (before the first \"/\", never read)\n");
    for (; i < all.size(); ++i) {
        // The text "/Tit:a//b/Rndn:5" gives two entries, "/Tit:a//b" and "/Rndn:5": the doubled
        // slash stays in the field as it is stored, and the single one ends it.
        if (all[i] == '/' && i + 1 < all.size() && all[i + 1] == '/') {
            field += "//";
            // Steps over the second slash, which would otherwise be taken as the start of a field.
            ++i;
        } else if (all[i] == '/') {
            flush();
        } else {
            field += all[i];
        }
    }
    // No slash follows the last field, so it has to be printed here.
    flush();
}

void PrintHex(const char* label, const std::uint8_t* bytes, int count) {
    std::printf("%s:", label);
    for (int i = 0; i < count; ++i)
        std::printf(" %02X", bytes[i]);
    std::printf("\n");
}

const char* KindName(std::uint8_t kind) {
    switch (kind) {
        case kPictureBmp:
            return "BMP";
        case kPictureJpeg:
            return "JPEG";
        // Every other value lands here, so the raw number that PrintDocument prints beside the
        // name is the one to trust for an unfamiliar kind.
        default:
            return "palette block and JPEG";
    }
}

// The first character says when the message is shown and the rest is its text, so a lone "0" or
// "1" has nothing to show and counts as never shown. The digit is kept in the printed message.
void PrintGift(const VString& gift) {
    const char* when = "never shown";
    if (gift.Length() >= 2 && gift.c_str()[0] == '0') when = "shown on opening";
    if (gift.Length() >= 2 && gift.c_str()[0] == '1') when = "shown when solved";
    std::printf("gift message: \"%s\" (%s)\n", Printable(gift).c_str(), when);
}

void PrintAppendedBlock(const PuzzleDocument& document) {
    const PictureRecord& record = document.record;
    // Offset 0 stands for a file without such a block.
    if (record.paletteOffset == 0) return;
    FileStream stream(document.path);
    std::uint8_t head[7] = {};
    Status opened = stream.Open(FileStream::kReadOnly);
    if (opened.Failed()) {
        opened.Dismiss();  // the header was read: the block is left out of the listing
        return;
    }
    // The outcome is kept until the stream is closed, so that both the short and the full case
    // close it.
    bool read = ReadScrambledAt(stream, record.paletteOffset, head, 7, document.kind);
    stream.Close().Dismiss();  // only read: a failed close loses nothing
    if (!read) {
        std::printf("appended palette block: cut short\n");
        return;
    }
    // The count is stored low byte first: bytes 0x00 and 0x01 make 256 colours.
    std::printf("appended palette block: mode 0x%02X, %d colours\n", head[0],
                head[5] | (head[6] << 8));
}

void PrintDocument(const PuzzleDocument& document) {
    // The key follows from the kind byte alone, and number 0 means the contents are not scrambled.
    PuzzleKey key = PuzzleKeyForKind(document.kind);
    std::printf("version: %u\n", document.version);
    std::printf("required version: %u (%s)\n", document.requiredVersion,
                ProgramVersionText(document.requiredVersion).c_str());
    std::printf("title: \"%s\"\n", Printable(document.title).c_str());
    std::printf("reserved: %u\n", document.reserved);
    if (key.number == 0) {
        std::printf("kind: 0x%02X (no key: stored as it is)\n", document.kind);
    } else {
        std::printf("kind: 0x%02X (key %d)\n", document.kind, key.number);
    }
    PrintFields(document.fieldText);
    for (int i = 0; i < kPuzzleGridOptions; ++i) {
        // A slot with 0 rows and 0 columns is an unused option; the others keep their own number,
        // so the list may skip some.
        if (document.gridRows[i] == 0 && document.gridColumns[i] == 0) continue;
        std::printf("grid option %d: %d rows, %d columns\n", i, document.gridRows[i],
                    document.gridColumns[i]);
    }
    // Files below this version are listed without a gift line, instead of with an empty message.
    if (document.version >= kGiftMessageVersion) PrintGift(document.giftMessage);
    std::printf("block 1: deformation %u, value 0x%08X\n", document.DeformValue(),
                document.KeptValue());
    PrintHex("block 1 bytes", document.block1, kPuzzleBlockBytes);
    PrintHex("block 2 bytes", document.block2, kPuzzleBlockBytes);
    const PictureRecord& record = document.record;
    std::printf("record at %ld:\n", document.recordPosition);
    std::printf("  reserved: 0x%08X\n", record.reserved);
    std::printf("  picture: offset %u, length %u, kind %u (%s)\n", record.pictureOffset,
                record.pictureLength, record.pictureKind, KindName(record.pictureKind));
    std::printf("  palette-block offset: %u\n", record.paletteOffset);
    std::printf("  16-colour picture offset: %u\n", record.sixteenColourOffset);
    PrintAppendedBlock(document);
}

}  // namespace

int RunInfoCommand(CommandArgs args) {
    if (args.size() != 1) return UsageError(InfoCommand(), "one puzzle file is needed");
    PuzzleDocument document;
    // The path is set here because PrintAppendedBlock opens the file a second time through it.
    document.path = args[0];
    Status status = ReadPuzzleHeader(args[0], document);
    if (status.Failed()) return ToolFailure(std::string("cannot read ") + args[0], status);
    std::printf("file: %s\n", args[0]);
    PrintDocument(document);
    return 0;
}
