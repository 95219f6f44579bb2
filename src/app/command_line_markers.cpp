/*
 * Fills one result from two separate searches of the same text, so either marker may appear
 * without the other.
 */
#include "app/command_line_markers.h"

namespace pw::app {
namespace {

constexpr std::string_view kInstallGift = kInstallGiftMarker;
constexpr std::string_view kPackageVersion = kPackageVersionMarker;
constexpr std::string_view kNextSwitch = " /";

}  // namespace

CommandLineMarkers ReadCommandLineMarkers(std::string_view commandLine) {
    CommandLineMarkers markers;
    markers.installGift = commandLine.find(kInstallGift) != std::string_view::npos;
    const std::size_t marker = commandLine.find(kPackageVersion);
    if (marker != std::string_view::npos) {
        const std::string_view rest = commandLine.substr(marker + kPackageVersion.size());
        markers.hasPackageVersion = true;
        // "/sfxv:1.2 /x" gives "1.2"; without a following " /" the rest is taken. A marker at the
        // very end gives an empty version.
        markers.packageVersion = std::string(rest.substr(0, rest.find(kNextSwitch)));
    }
    return markers;
}

}  // namespace pw::app
