// The tests' private folder: its own place, the environment pointed into it
// and put back, and no fallback onto a shared folder it would then empty.
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "(unset)";
}

TEST(ScratchFolderTest, LivesApartAndTakesItsFilesAndTheEnvironmentBackWithIt) {
    const std::string tmpdir = Env("TMPDIR");
    const std::string config = Env("XDG_CONFIG_HOME");
    std::string root;
    {
        ScratchFolder scratch;
        root = scratch.Root();
        EXPECT_EQ(Env("TMPDIR"), scratch.TempDir());
        EXPECT_EQ(Env("XDG_CONFIG_HOME"), scratch.ConfigDir());
        const std::string path = scratch.Write("a.bin", std::string("x\0y", 3));
        EXPECT_EQ(ScratchFolder::Contents(path), std::string("x\0y", 3));
        EXPECT_EQ(ScratchFolder::Contents(scratch.Path("missing")), "");
    }
    EXPECT_FALSE(std::filesystem::exists(root));
    EXPECT_EQ(Env("TMPDIR"), tmpdir);
    EXPECT_EQ(Env("XDG_CONFIG_HOME"), config);
}

TEST(ScratchFolderDeathTest, AFolderThatCannotBeMadeStopsTheTestInsteadOfUsingTheBase) {
    EXPECT_DEATH(
        {
            setenv("TMPDIR", "/nonexistent-pw-scratch-base", 1);
            ScratchFolder scratch;
        },
        "cannot make a scratch folder in /nonexistent-pw-scratch-base");
}

}  // namespace
