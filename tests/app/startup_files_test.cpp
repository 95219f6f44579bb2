/*
 * Checks how a dictionary and a puzzle are chosen from the names in a folder. The first test hands
 * plain name lists to ChooseDictionary and ChooseLast and compares the index each answers, with -1
 * for no match. The other two run StartupFiles::Find on real folders made below a ScratchFolder
 * and compare the paths it gives, which are empty when nothing fits.
 */
#include "app/startup_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"

using namespace pw::app;

TEST(StartupFilesTest, ChoiceAmongNames) {
    struct Case {
        std::vector<std::string> names;  // in name order
        const char* language;
        int dictionary;
        int puzzle;
    };
    // A dictionary whose name ends in the language wins, and of several the last one: "cas" takes
    // zcas.dix at 1. Without one the last .dix is taken, so "eng" gets pwcat.dix at 1. Letter case
    // does not matter, and only the part after the last dot counts: d.puz.bak is no puzzle,
    // x.dix.puz is one but no dictionary, and a bare "dix" has no extension.
    const Case cases[] = {
        {{}, "eng", -1, -1},
        {{"readme.txt", "xoc.wav"}, "eng", -1, -1},
        {{"pwcas.dix"}, "eng", 0, -1},
        {{"pwcas.dix", "pwcat.dix", "pweng.dix"}, "cas", 0, -1},
        {{"pwcas.dix", "pwcat.dix", "pweng.dix"}, "cat", 1, -1},
        {{"pwcas.dix", "pwcat.dix", "pweng.dix"}, "eng", 2, -1},
        {{"PWCAS.DIX", "pweng.Dix"}, "cas", 0, -1},
        {{"pwcas.dix", "pwcat.dix"}, "eng", 1, -1},
        {{"acas.dix", "zcas.dix", "zeng.dix"}, "cas", 1, -1},
        {{"a.puz", "b.puz"}, "eng", -1, 1},
        {{"a.PUZ", "b.puz", "c.puzzle", "d.puz.bak"}, "eng", -1, 1},
        {{"cas.dix", "pw.puz"}, "cas", 0, 1},
        {{"dix", "puz", "x.dix.puz"}, "eng", -1, 2},
    };
    for (const Case& c : cases) {
        std::string names;
        // The joined names serve only to show the failing row in the message.
        for (const std::string& n : c.names)
            names += n + " ";
        EXPECT_EQ(ChooseDictionary(c.names, c.language), c.dictionary) << names << c.language;
        EXPECT_EQ(ChooseLast(c.names, "puz"), c.puzzle) << names;
    }
}

TEST(StartupFilesTest, FindListsTheFolderInNameOrder) {
    ScratchFolder folder;
    const std::string dir = folder.Path("game");
    std::filesystem::create_directories(dir + "/z.puz");  // a folder is not a file
    // Made in the opposite of name order, so that the order of making does not decide.
    for (const char* name :
         {"zebra.puz", "pweng.dix", "pwcat.dix", "pwcas.dix", "apple.puz", "notes.txt"}) {
        folder.Write(std::string("game/") + name, "x");
    }
    struct Case {
        const char* language;
        const char* dictionary;
    };
    for (const Case& c :
         {Case{"eng", "pweng.dix"}, Case{"cas", "pwcas.dix"}, Case{"cat", "pwcat.dix"}}) {
        const StartupFiles files = StartupFiles::Find(dir.c_str(), c.language);
        EXPECT_STREQ(files.dictionary, (dir + "/" + c.dictionary).c_str()) << c.language;
        EXPECT_STREQ(files.puzzle, (dir + "/zebra.puz").c_str()) << c.language;
    }
}

TEST(StartupFilesTest, EmptyOrMissingFolderFindsNothing) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder.Path("empty"));
    // The second folder is never created, so Find has to treat a folder it cannot list like an
    // empty one.
    for (const std::string& dir : {folder.Path("empty"), folder.Path("missing")}) {
        const StartupFiles files = StartupFiles::Find(dir.c_str(), "eng");
        EXPECT_EQ(files.dictionary.Length(), 0) << dir;
        EXPECT_EQ(files.puzzle.Length(), 0) << dir;
    }
}
