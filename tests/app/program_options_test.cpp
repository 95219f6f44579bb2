/*
 * Turns lists of words into the argc and argv a program receives and checks what
 * ParseProgramOptions makes of them. Parse builds the array and bundles outcome, options and error
 * into one value for the tests to inspect. Refusals come in two kinds: some carry their reason in
 * error, others leave error empty and have the reason printed to stderr.
 */
#include "app/program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pw::app;

namespace {

struct Parsed {
    OptionsOutcome outcome;
    ProgramOptions options;
    std::string error;
};

// Takes the words by value, because argv points into their own characters. The program name goes
// in first: inserting after the pointers were taken could move the strings and leave the pointers
// dangling.
Parsed Parse(std::vector<std::string> words) {
    words.insert(words.begin(), "piecewrangler");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // argv ends with a null pointer that argc does not count: Parse({"--help"}) passes argc 2 with
    // three entries.
    argv.push_back(nullptr);
    Parsed parsed;
    parsed.outcome = ParseProgramOptions(static_cast<int>(words.size()), argv.data(),
                                         parsed.options, parsed.error);
    return parsed;
}

}  // namespace

TEST(ProgramOptionsTest, OwnAndPlatformOptionsAndTheCommandLine) {
    // The words starting with "@" or "/" are scattered among the options on purpose: they must be
    // gathered into commandLine in the order given, joined by single blanks. The "-" after
    // --script is its value, not an option.
    const Parsed p = Parse({"--headless", "--screen", "800x600", "@instalgift", "--language", "cat",
                            "--script", "-", "/sfxv:2.1", "/q", "--dump-state", "out.json",
                            "--depth", "8", "--show-startup"});
    ASSERT_EQ(p.outcome, OptionsOutcome::kRun) << p.error;
    EXPECT_TRUE(p.options.platform.headless);
    EXPECT_EQ(p.options.platform.headless_width, 800);
    EXPECT_EQ(p.options.platform.headless_height, 600);
    EXPECT_EQ(p.options.platform.depth, 8);
    EXPECT_EQ(p.options.language, "cat");
    EXPECT_EQ(p.options.script, "-");
    EXPECT_EQ(p.options.dumpState, "out.json");
    EXPECT_TRUE(p.options.showStartup);
    EXPECT_EQ(p.options.commandLine, "@instalgift /sfxv:2.1 /q");
}

TEST(ProgramOptionsTest, NothingGivenRunsOnTheRealScreen) {
    const Parsed p = Parse({});
    ASSERT_EQ(p.outcome, OptionsOutcome::kRun);
    EXPECT_FALSE(p.options.platform.headless);
    EXPECT_EQ(p.options.platform.window_width, 0);
    EXPECT_TRUE(p.options.language.empty());
    EXPECT_TRUE(p.options.commandLine.empty());
    const Parsed window = Parse({"--window", "640x480", "--dump-state", "s.json"});
    ASSERT_EQ(window.outcome, OptionsOutcome::kRun);
    EXPECT_EQ(window.options.platform.window_width, 640);
    EXPECT_EQ(window.options.dumpState, "s.json");
}

TEST(ProgramOptionsTest, HelpAndVersionWinOverEverythingElse) {
    EXPECT_EQ(Parse({"--help"}).outcome, OptionsOutcome::kHelp);
    // Help wins even when a bad option comes before it, so a parser may not give up at the first
    // unknown word.
    EXPECT_EQ(Parse({"--bogus", "--help"}).outcome, OptionsOutcome::kHelp);
    EXPECT_EQ(Parse({"--version", "--window", "x"}).outcome, OptionsOutcome::kVersion);
    EXPECT_NE(UsageText().find("--script FILE|-"), std::string::npos);
    EXPECT_EQ(VersionText(), "Piecewrangler 3.3\n");
}

TEST(ProgramOptionsTest, BadOptionsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> words;
        const char* says;  // null: the platform has said it
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-x", "--fast"}, "unknown option --fast"},
        {{"--language"}, "--language needs a value"},
        {{"--language", "fra"}, "--language takes eng, cas or cat, not \"fra\""},
        {{"--language", "ENG"}, "--language takes eng, cas or cat"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--dump-state"}, "--dump-state needs a value"},
        {{"--script", "play.txt"}, "--script plays on the headless screen only"},
        {{"--window", "big"}, nullptr},
        {{"--depth", "24"}, nullptr},
        {{"--screen"}, nullptr},
    };
    for (const Case& c : cases) {
        std::string words;
        for (const std::string& w : c.words)
            words += w + " ";
        // Captured for every case, since the platform's own refusals can be seen only on stderr.
        // It must start before Parse and be collected before the assertions read it.
        testing::internal::CaptureStderr();
        const Parsed p = Parse(c.words);
        const std::string printed = testing::internal::GetCapturedStderr();
        ASSERT_EQ(p.outcome, OptionsOutcome::kBad) << words;
        if (c.says != nullptr) {
            EXPECT_NE(p.error.find(c.says), std::string::npos) << words << ": " << p.error;
        } else {
            EXPECT_TRUE(p.error.empty()) << words;
            EXPECT_NE(printed.find("bad value for"), std::string::npos) << words << ": " << printed;
        }
    }
}
