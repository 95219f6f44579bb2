/*
 * Checks which help file name is chosen for a language from the files in a folder, and where the
 * folder and language come from when none is passed. Each test fills a scratch folder, asks for
 * the path and compares it with the expected name. The name pwrg.hlp is the last resort and is
 * answered even for an empty folder.
 */
#include "play/help_file.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "../platform/scratch_folder.h"
#include "../ui/fixed_metrics.h"
#include "foundation/program_folder.h"
#include "platform/shell/win_help.h"

using namespace pw::play;

namespace {

class HelpFileTest : public testing::Test {
  protected:
    void Put(std::initializer_list<const char*> names) {
        for (const char* name : names)
            scratch_.Write(name, "<html></html>");
    }
    std::string Help(const char* language) {
        return HelpPath(scratch_.Root().c_str(), language).Data();
    }
    std::string In(const char* name) const { return scratch_.Path(name); }

    ScratchFolder scratch_;
};

TEST_F(HelpFileTest, LanguagesFallBackTowardsEnglishAndThenNoLanguage) {
    struct Case {
        std::initializer_list<const char*> files;
        const char* language;
        const char* expected;
    };
    // "cat" tries its own file, then "cas", then "eng". "cas" does not go back to "cat", and "fra"
    // skips "cas". An empty language gets the plain name even with the English file there.
    const Case cases[] = {
        {{"pwrgcat.hlp", "pwrgcas.hlp", "pwrgeng.hlp"}, "cat", "pwrgcat.hlp"},
        {{"pwrgcas.hlp", "pwrgeng.hlp"}, "cat", "pwrgcas.hlp"},
        {{"pwrgeng.hlp"}, "cat", "pwrgeng.hlp"},
        {{}, "cat", "pwrg.hlp"},
        {{"pwrgcat.hlp", "pwrgeng.hlp"}, "cas", "pwrgeng.hlp"},
        {{"pwrgcas.hlp"}, "fra", "pwrg.hlp"},
        {{"pwrgeng.hlp"}, "fra", "pwrgeng.hlp"},
        {{"pwrgcas.hlp"}, "eng", "pwrg.hlp"},
        {{"pwrgeng.hlp"}, "", "pwrg.hlp"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps the files of one from satisfying the next.
        ScratchFolder folder;
        for (const char* name : c.files)
            folder.Write(name, "x");
        EXPECT_EQ(std::string(HelpPath(folder.Root().c_str(), c.language)), folder.Path(c.expected))
            << c.language << " with " << c.files.size() << " files";
    }
}

TEST_F(HelpFileTest, TheHelpFolderAndTheDictionarysLanguageChooseTheFile) {
    Put({"pwrgcas.html"});
    ButtonDictionary dictionary;  // pweng.dix: English
    SetHelpFolder(scratch_.Root().c_str());
    EXPECT_EQ(std::string(HelpPath()), In("pwrg.hlp"));
    Put({"pwrgeng.html"});
    // The same call now answers differently, so the choice has to follow the folder's present
    // content.
    EXPECT_EQ(std::string(HelpPath()), In("pwrgeng.hlp"));
    // Null returns the search to the program's own folder.
    SetHelpFolder(nullptr);
    EXPECT_EQ(std::string(HelpPath()), std::string(ProgramFolder()) + "/pwrg.hlp");
}

TEST_F(HelpFileTest, AReadableDocumentStandsInForTheHelpFile) {
    Put({"pwrgcas.html", "pwrgeng.htm"});
    EXPECT_EQ(Help("cat"), In("pwrgcas.hlp"));
    EXPECT_EQ(Help("fra"), In("pwrgeng.hlp"));
    // HelpPath keeps the .hlp ending though only a document exists; HelpDocumentFor then leads
    // from that name to the document.
    EXPECT_EQ(win::HelpDocumentFor(Help("cat")), In("pwrgcas.html"));
}

}  // namespace
