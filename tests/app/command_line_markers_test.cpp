/*
 * Runs a table of command lines through ReadCommandLineMarkers and compares both flags and the
 * version text with the expected ones. The checks do not stop the loop, so one failing row leaves
 * the later rows tested.
 */
#include "app/command_line_markers.h"

#include <gtest/gtest.h>

using namespace pw::app;

TEST(CommandLineMarkersTest, FindsTheMarkersAnywhereAndCaseSensitively) {
    struct Case {
        const char* line;
        bool installGift;
        bool hasVersion;
        const char* version;
    };
    // The version runs from the colon to the next blank with a slash, or to the end of the line:
    // "/sfxv:2.1 /other" gives "2.1", but "/sfxv:2.1/x" gives "2.1/x". Of two version markers the
    // first one counts.
    const Case cases[] = {
        {"", false, false, ""},
        {"@instalgift", true, false, ""},
        {"C:\\x.puz @instalgift @C:\\gift\\pwg.puz", true, false, ""},
        {"word@instalgiftword", true, false, ""},
        {"@InstalGift", false, false, ""},
        {"@instalgif", false, false, ""},
        {"/sfxv:2.1 /other", false, true, "2.1"},
        {"/sfxv:2.1", false, true, "2.1"},
        {"before /sfxv:2.1", false, true, "2.1"},
        {"/sfxv:2.1 and more /x", false, true, "2.1 and more"},
        {"/sfxv:2.1/x", false, true, "2.1/x"},
        {"/sfxv: /x", false, true, ""},
        {"/sfxv:", false, true, ""},
        {"/SFXV:2.1", false, false, ""},
        {"/sfxv:3.0 @instalgift @pwg.puz", true, true, "3.0 @instalgift @pwg.puz"},
        {"@instalgift /sfxv:3.0 /q", true, true, "3.0"},
        {"/sfxv:1 /sfxv:2", false, true, "1"},
    };
    for (const Case& c : cases) {
        const CommandLineMarkers markers = ReadCommandLineMarkers(c.line);
        EXPECT_EQ(markers.installGift, c.installGift) << "[" << c.line << "]";
        EXPECT_EQ(markers.hasPackageVersion, c.hasVersion) << "[" << c.line << "]";
        EXPECT_EQ(markers.packageVersion, c.version) << "[" << c.line << "]";
    }
}
