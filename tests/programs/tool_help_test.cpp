// Every tool answers --help with its usage on standard output and exit 0, and
// says what went wrong in the game's words, with the code and the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/scratch_folder.h"
#include "tool_run.h"

using namespace tool_test;

namespace {

// One command line and the text its answer must begin with. A row that leaves folder out holds a
// null pointer there, which the test turns into the empty text that ToolPath reads as "same as the
// tool's name".
struct HelpCase {
    const char* tool;
    std::vector<std::string> args;
    const char* usage;     // the start of the answer
    const char* folder{};  // below BUILD/tools, when not the tool's name
};

TEST(ToolHelpTest, EveryToolAnswersHelpOnStandardOutput) {
    const HelpCase kCases[] = {
        {"pwpuz", {"--help"}, "usage:\n  pwpuz grid "},
        {"pwpuz", {"-h"}, "usage:\n  pwpuz grid "},
        {"pwpuz", {"render", "--help"}, "usage: pwpuz render FILE.puz --out DIR"},
        {"pwpuz", {"make", "out.puz", "--help"}, "usage: pwpuz make OUT.puz --picture"},
        {"dixc", {"--help"}, "usage: dixc SOURCE.txt -o OUT.dix"},
        {"gen-assets", {"--help"}, "usage: gen-assets OUTDIR"},
        {"platform-demo", {"--help"}, "usage: platform-demo [--headless]"},
        {"ui-demo", {"--help"}, "usage: ui-demo [--headless]"},
        {"gen-resources", {"--help"}, "usage: gen-resources FILE", "gen-assets"},
        {"pwseal", {"--help"}, "usage: pwseal PROGRAM"},
    };
    for (const HelpCase& c : kCases) {
        // gen-resources is looked for as tools/gen-assets/gen-resources; the rows without a folder
        // resolve to tools/NAME/NAME.
        const std::string tool = ToolPath(c.tool, c.folder ? c.folder : "");
        // A tool that is not built is passed over, not failed, so a partial build can still run
        // this test. A misspelt name in the table would be skipped just as quietly.
        if (tool.empty()) continue;
        const ToolRun run = RunTool(tool, c.args);
        const std::string shown = std::string(c.tool) + " " + CommandLine(c.args);
        EXPECT_EQ(run.exitCode, 0) << shown << "\n" << run.err;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: 0 when the output begins with the usage, npos otherwise. What follows the
        // prefix is free to change.
        EXPECT_EQ(run.out.rfind(c.usage, 0), 0u) << shown << "\n" << run.out;
        EXPECT_EQ(run.err, "") << shown;
    }
}

TEST(ToolHelpTest, ErrorsOfTheDictionaryCompilerAndTheAssetMakerSayWhatAndWhere) {
    ScratchFolder scratch;
    // Only named here, never written, so opening it has to fail with code 3.
    const std::string missing = scratch.Path("missing.txt");
    const std::string junk = scratch.Write("junk.dix", "not a dictionary at all");
    const std::string source = scratch.Write("one.txt", "1 1 = one\n");
    // An ordinary file standing where the tools expect a folder: a path such as blocked/out.dix
    // cannot be created, which dixc has to report as code 11.
    const std::string blocked = scratch.Write("blocked", "a file, not a folder");
    const struct {
        const char* tool;
        std::vector<std::string> args;
        std::vector<std::string> says;
    } kCases[] = {
        {"dixc",
         {missing, "-o", scratch.Path("out.dix")},
         {"dixc: cannot read " + missing + " (code 3): File not found."}},
        {"dixc", {"--dump", missing}, {"(code 3): File not found.", missing}},
        {"dixc",
         {"--lookup", junk, "1", "1"},
         {"dixc: cannot read " + junk + " (code 20)",
          "The file is not a puzzle or picture that this program can read."}},
        {"dixc",
         {source, "-o", blocked + "/out.dix"},
         {"dixc: cannot write " + blocked + "/out.dix (code 11): Folder not found."}},
        {"gen-assets", {blocked}, {"gen-assets: cannot write " + blocked + "/"}},
        {"pwseal", {missing}, {"pwseal: cannot read " + missing + " (code 3): File not found."}},
        {"pwseal", {junk}, {"pwseal: " + junk + " has no seal slot, or more than one"}},
    };
    for (const auto& c : kCases) {
        const std::string tool = ToolPath(c.tool);
        if (tool.empty()) continue;
        const ToolRun run = RunTool(tool, c.args);
        // Exactly 1, not just nonzero: RunTool answers -1 for a tool that did not start or died by
        // a signal, and that must not pass as a reported error.
        EXPECT_EQ(run.exitCode, 1) << c.tool << " " << CommandLine(c.args);
        // The parts are searched for separately, so their order is open. The --dump row uses this
        // to ask for both the code and the file name without fixing which comes first.
        for (const std::string& part : c.says)
            EXPECT_NE(run.err.find(part), std::string::npos) << part << "\n" << run.err;
    }
}

}  // namespace
