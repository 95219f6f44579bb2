// Where the program finds its data: beside itself in a staged or gifted
// folder, in share/piecewrangler of its installation otherwise.
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"

using namespace pw::app;

namespace {

struct LayoutCase {
    const char* name;
    std::vector<const char*> files;    // made below the scratch folder
    std::vector<const char*> folders;  // likewise
    const char* program;               // the program's folder
    const char* expected;              // the answer, relative to the scratch folder
};

class DataFolderTest : public ::testing::TestWithParam<LayoutCase> {
  protected:
    std::string Path(const char* relative) const { return scratch_.Root() + "/" + relative; }

    ScratchFolder scratch_;
};

TEST_P(DataFolderTest, FindsTheDataOfTheLayout) {
    const LayoutCase& c = GetParam();
    for (const char* folder : c.folders)
        std::filesystem::create_directories(Path(folder));
    for (const char* file : c.files) {
        std::filesystem::create_directories(std::filesystem::path(Path(file)).parent_path());
        std::ofstream(Path(file)) << "data";
    }
    EXPECT_STREQ(DataFolder(Path(c.program).c_str()).Data(), Path(c.expected).c_str());
}

const LayoutCase kLayouts[] = {
    {"Installed",
     {"usr/share/piecewrangler/pweng.dix"},
     {"usr/bin"},
     "usr/bin",
     "usr/share/piecewrangler"},
    {"InstalledWithoutDataYet",
     {},
     {"usr/bin", "usr/share/piecewrangler"},
     "usr/bin",
     "usr/share/piecewrangler"},
    {"ProgramFolderWithATrailingSlash",
     {},
     {"usr/bin", "usr/share/piecewrangler"},
     "usr/bin/",
     "usr/share/piecewrangler"},
    {"StagedDictionaryBeside", {"stage/pweng.dix"}, {}, "stage", "stage"},
    {"GiftPuzzleBeside", {"gift/present.PUZ"}, {}, "gift", "gift"},
    // Data beside the program wins over an installation around it.
    {"BesideWinsOverInstalled",
     {"usr/bin/mine.puz", "usr/share/piecewrangler/sample.puz"},
     {},
     "usr/bin",
     "usr/bin"},
    // Other files beside the program are not data.
    {"OtherFilesBesideAreNotData",
     {"usr/bin/readme.txt"},
     {"usr/share/piecewrangler"},
     "usr/bin",
     "usr/share/piecewrangler"},
    {"NeitherStaysBeside", {"lonely/readme.txt"}, {}, "lonely", "lonely"},
    // A file of the installed data folder's name is no folder.
    {"InstalledNameIsAFile", {"opt/share/piecewrangler"}, {"opt/bin"}, "opt/bin", "opt/bin"},
};

INSTANTIATE_TEST_SUITE_P(Layouts, DataFolderTest, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
