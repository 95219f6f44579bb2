// FilePath: a file name held as drive, folder, name and extension.
//
// Paths are native: the text is split at "/" and at "\", and PathText joins
// with "/". A drive ("c:") is kept only when the text has one. The folder
// never ends in a separator (except the root "/"); the extension is kept
// without its dot.
#pragma once

#include "foundation/vstring.h"

namespace pw::foundation {

class FilePath {
  public:
    enum Parts : unsigned {
        kDrive = 0x1,
        kFolder = 0x2,
        kName = 0x4,
        kExtension = 0x8,
        kAll = 0xFFFF,
    };

    FilePath() = default;
    // Unless the text is null or blanks only, SetFull.
    explicit FilePath(const char* text);
    // SetFolder(folder), then SetName(name) split at its last dot.
    FilePath(const char* folder, const char* name);

    void SetFull(const char* text);
    // The first character of the text, lower-cased, and ":"; empty text or
    // null empties the drive.
    void SetDrive(const char* text);
    // A leading "x:" sets the drive. A folder after a drive is rooted ("c:"
    // gives the folder "/"); trailing separators are removed.
    void SetFolder(const char* text);
    // Unless keepDots, the text is cut at its last dot and the part after it
    // becomes the extension. Trailing blanks and tabs are removed.
    void SetName(const char* text, bool keepDots = false);
    // Without one leading dot. A text of a dot alone stands for an empty
    // extension that still shows its dot ("sfx*." keeps its meaning).
    void SetExtension(const char* text);

    // The selected parts joined: "/" between a folder and a name, "." before
    // the extension when the name is selected too and the path has one (a
    // path without any extension gets no dot).
    VString PathText(unsigned parts = kAll) const;

    const char* Drive() const { return drive_; }
    const char* Folder() const { return folder_; }
    const char* Name() const { return name_; }
    const char* Extension() const { return extension_; }

  private:
    VString drive_;
    VString folder_;
    VString name_;
    VString extension_;
    bool dotted_ = false;
};

}  // namespace pw::foundation
