// The markers a gift package leaves on the program's command line, searched
// case-sensitively anywhere in the text (also inside other words):
//
//   "@instalgift"  the program was started to take over a gifted puzzle; the
//                  left-over gift folders are not removed
//   "/sfxv:"       the version of the package that started the program: the
//                  text after it up to the next " /" or the end
//
// Everything else on the command line is ignored.
#pragma once

#include <string>
#include <string_view>

#include "app/layer_namespace.h"

namespace pw::app {

inline constexpr char kInstallGiftMarker[] = "@instalgift";
inline constexpr char kPackageVersionMarker[] = "/sfxv:";

struct CommandLineMarkers {
    bool installGift = false;
    bool hasPackageVersion = false;
    std::string packageVersion;
};

CommandLineMarkers ReadCommandLineMarkers(std::string_view commandLine);

}  // namespace pw::app
