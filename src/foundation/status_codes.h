// The codes a Status carries. The message of code N is the dictionary's error text N;
// each name says what the places that raise the code report.
#pragma once

namespace pw::foundation {

enum StatusCode : unsigned {
    kStatusOk = 0,
    // A bitmap, image or block of memory could not be made.
    kStatusNoMemory = 2,
    kStatusFileNotFound = 3,
    kStatusPathNotFound = 11,
    kStatusTooManyOpenFiles = 12,
    kStatusAccessDenied = 13,
    kStatusDiskFull = 14,
    // The system gave no path for a special folder.
    kStatusNoSpecialFolder = 16,
    kStatusSharingViolation = 19,
    // A file is not of the expected kind or is damaged (not a puzzle, not a picture, a
    // damaged picture or dictionary, a picture field that is not a plain file name).
    kStatusBadFileKind = 20,
    // Any other system error; the detail names it.
    kStatusSystemError = 21,
    // A write stored fewer bytes than asked.
    kStatusShortWrite = 22,
    kStatusWriteProtected = 25,
    // The JPEG library reported an error while reading a picture.
    kStatusJpegError = 31,
    // The dictionary file has another version than the program needs.
    kStatusDictionaryVersion = 32,
    // An operation was given values it cannot work with (nothing to write, content that
    // does not fit its format); the detail says what is wrong.
    kStatusBadArgument = 40,
    // The layout script of a message or dialog box cannot be understood; the detail names
    // the fault and where it lies.
    kStatusBadScript = 41,
    // The program's own file does not match the digest stored in it when it was built.
    kStatusDamagedProgram = 50,
    // The puzzle file needs a newer program version.
    kStatusNeedsNewerVersion = 1000,
    // The screen resolution is below the puzzle's minimum.
    kStatusScreenTooSmall = 1002,
    // No memory for the table's texture tile; the table goes on with its plain colour.
    kStatusNoTextureMemory = 1011,
    // The puzzle file does not exist.
    kStatusPuzzleMissing = 1012,
    // The chosen grid option has no rows or columns, more pieces than allowed, or pieces
    // narrower than a pixel.
    kStatusBadGridOption = 1020,
};

}  // namespace pw::foundation
