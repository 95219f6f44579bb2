// Finding an installed font file for a logical face name with fontconfig.
// The classic Windows faces map to installed metric-compatible families.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

namespace win {

struct FontFile {
    std::string path;
    int index = 0;          // face index within the file
    std::string family;     // the family found
    bool embolden = false;  // the file has no bold: make it bold when rendering
    bool oblique = false;   // the file has no italic: slant it when rendering
    bool operator==(const FontFile&) const = default;
};

// The family asked of fontconfig for a face name (empty: chosen by the pitch
// and family byte of LOGFONTA).
std::string SubstituteFamily(const std::string& face, BYTE pitch_and_family);

// False only when fontconfig finds no font file at all.
bool MatchFontFile(const std::string& face, LONG weight, bool italic, BYTE pitch_and_family,
                   FontFile* out);

}  // namespace win
