/*
 * Cuts a path text into drive, folder, name and extension, and joins selected parts again. SetFull
 * empties the fields, has Split cut the text and passes the pieces through the setters, which
 * bring each one into its stored form. PathText works from those stored forms, so a path written
 * with "\" comes back with "/".
 */
#include "foundation/file_path.h"

#include <cctype>
#include <cstring>

#include "foundation/text_helpers.h"

namespace pw::foundation {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool StartsWithDrive(const char* text) {
    return std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

// The pieces of a path text the way the system splits one: the drive, the
// folder up to and including its last separator, the name up to the last dot,
// and the extension from that dot.
struct SplitPath {
    VString drive;
    VString folder;
    VString name;
    VString extension;
};

// "C:\pics\a.b.txt" gives "C:", "\pics\", "a.b" and ".txt". Pieces that do not occur stay empty.
SplitPath Split(const char* text) {
    SplitPath split;
    if (StartsWithDrive(text)) {
        split.drive.Assign(text, 0, 2);
        text += 2;
    }
    const char* nameStart = text;
    for (const char* c = text; *c != '\0'; ++c) {
        if (IsSeparator(*c)) nameStart = c + 1;
    }
    if (nameStart != text) split.folder.Assign(text, 0, static_cast<int>(nameStart - text));
    // Searched from the name on, so a dot in a folder such as "v1.2/readme" does not start an
    // extension.
    const char* dot = std::strrchr(nameStart, '.');
    if (dot == nullptr) {
        split.name.Assign(nameStart);
    } else {
        if (dot != nameStart) split.name.Assign(nameStart, 0, static_cast<int>(dot - nameStart));
        split.extension.Assign(dot);
    }
    return split;
}

}  // namespace

FilePath::FilePath(const char* text) {
    if (!IsBlankText(text)) SetFull(text);
}

FilePath::FilePath(const char* folder, const char* name) {
    SetFolder(folder);
    SetName(name);
}

void FilePath::SetFull(const char* text) {
    // Emptied first because null ends here with an empty path, and because SetFolder leaves an
    // earlier drive in place when its text has none.
    drive_.Clear();
    folder_.Clear();
    name_.Clear();
    extension_.Clear();
    dotted_ = false;
    if (text == nullptr) return;
    SplitPath split = Split(text);
    SetDrive(split.drive);
    // Split has already taken the drive off, so "c:pics\a.txt" keeps the relative folder "pics",
    // whereas SetFolder("c:pics") makes it "/pics".
    SetFolder(split.folder);
    // The extension is already cut off; without keepDots the name "a.b" would lose its ".b".
    SetName(split.name, true);
    SetExtension(split.extension);
}

void FilePath::SetDrive(const char* text) {
    if (text == nullptr || text[0] == '\0') {
        drive_.Clear();
        return;
    }
    char drive[3] = {static_cast<char>(std::tolower(static_cast<unsigned char>(text[0]))), ':',
                     '\0'};
    drive_.Assign(drive);
}

void FilePath::SetFolder(const char* text) {
    folder_.Clear();
    if (text == nullptr || text[0] == '\0') return;
    bool hasDrive = StartsWithDrive(text);
    if (hasDrive) {
        SetDrive(text);
        text += 2;
    }
    VString folder;
    // A folder starting with a dot stays relative: "c:..\x" gives "../x".
    if (hasDrive && !IsSeparator(text[0]) && text[0] != '.') folder.Append("/");
    folder.Append(text);
    folder.ReplaceAll("\\", "/");
    // Stopping at one character keeps the root "/" from becoming an empty folder.
    while (folder.Length() > 1 && folder.LastChar() == '/')
        folder.Assign(folder, 0, folder.Length() - 1);
    folder_ = folder;
}

void FilePath::SetName(const char* text, bool keepDots) {
    if (text == nullptr) {
        name_.Clear();
        return;
    }
    VString name(text);
    // A name without a dot leaves the present extension as it is.
    const char* dot = keepDots ? nullptr : std::strrchr(text, '.');
    if (dot != nullptr) {
        SetExtension(dot);
        name.Assign(text, 0, static_cast<int>(dot - text));
        if (dot == text) name.Clear();
    }
    name_.Assign(TrimmedCopy(name));
}

void FilePath::SetExtension(const char* text) {
    // Remembers the dot apart from the extension text: "sfx*." and "sfx*" both have an empty
    // extension, but PathText gives only the first its dot back.
    dotted_ = text != nullptr && text[0] != '\0';
    if (text == nullptr) {
        extension_.Clear();
        return;
    }
    extension_.Assign(text[0] == '.' ? text + 1 : text);
}

VString FilePath::PathText(unsigned parts) const {
    VString text;
    if (parts & kDrive) text.Append(drive_);
    if (parts & kFolder) text.Append(folder_);
    // The root already ends in "/", and an empty folder must not turn the relative "a.txt" into
    // "/a.txt".
    if ((parts & kFolder) && (parts & kName) && folder_.Length() > 0 && folder_.LastChar() != '/') {
        text.Append("/");
    }
    if (parts & kName) text.Append(name_);
    if ((parts & kName) && (parts & kExtension) && dotted_) text.Append(".");
    if (parts & kExtension) text.Append(extension_);
    return text;
}

}  // namespace pw::foundation
