/*
 * Writes profile values and reads them back, checking that the result is complete even when the
 * first buffer is too small, and empty when the value is absent. A null file name selects the
 * general profile, a path selects a private file.
 */
#include "foundation/read_profile_string.h"

#include <gtest/gtest.h>

#include <string>

#include "../platform/scratch_folder.h"
#include "platform/kernel/profile.h"

using namespace pw::foundation;

namespace {

TEST(ReadProfileString, ReadsWholeValuesWhateverTheFirstBuffer) {
    ScratchFolder scratch;
    // Eleven characters and the terminator exactly fill the buffer of 12 used below; twelve
    // characters no longer fit.
    const std::string lengths[] = {std::string(5, 'a'), std::string(11, 'b'), std::string(12, 'c'),
                                   std::string(267, 'd'), std::string(2000, 'e')};
    for (const std::string& value : lengths) {
        ASSERT_TRUE(win::WriteProfileStringA("PiecewranglerSetup", "DonePack", value.c_str()));
        EXPECT_STREQ(ReadProfileString(nullptr, "PiecewranglerSetup", "DonePack", 12),
                     value.c_str())
            << value.size();
        EXPECT_STREQ(ReadProfileString(nullptr, "PiecewranglerSetup", "DonePack"), value.c_str());
    }
}

TEST(ReadProfileString, AbsentValuesAreEmptyAndPrivateFilesWork) {
    ScratchFolder scratch;
    EXPECT_STREQ(ReadProfileString(nullptr, "Nothing", "Here"), "");
    std::string file = scratch.Path("game.ini");
    ASSERT_TRUE(win::WritePrivateProfileStringA("S", "K", "42", file.c_str()));
    EXPECT_STREQ(ReadProfileString(file.c_str(), "S", "K"), "42");
    // The value was written to the private file alone, so the general profile must not show it.
    EXPECT_STREQ(ReadProfileString(nullptr, "S", "K"), "");
}

}  // namespace
