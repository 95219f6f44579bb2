/*
 * Checks the two ways a ScriptReader gets its lines. LoadFile reads a whole file and refuses it at
 * once if a line is bad, while Follow takes a stream one line at a time and meets a bad line only
 * on reaching it. Next returns false both at the end and on an error; an empty error string marks
 * the plain end.
 */
#include "app/script_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../platform/scratch_folder.h"

using namespace pw::app;

TEST(ScriptReaderTest, FileGivesItsCommandsWithTheirLineNumbers) {
    ScratchFolder folder;
    const std::string path =
        folder.Write("play.txt", "# a script\nmove 1 2\n\nclick left\r\n  # done\nquit");
    ScriptReader reader;
    std::string error;
    ASSERT_TRUE(reader.LoadFile(path.c_str(), error)) << error;
    ScriptStep step;
    ASSERT_TRUE(reader.Next(step, error));
    EXPECT_EQ(step.line, 2);
    EXPECT_EQ(step.command.verb, ScriptVerb::kMove);
    ASSERT_TRUE(reader.Next(step, error));
    EXPECT_EQ(step.line, 4);
    EXPECT_EQ(step.command.verb, ScriptVerb::kClick);
    ASSERT_TRUE(reader.Next(step, error));
    EXPECT_EQ(step.line, 6);
    EXPECT_EQ(step.command.verb, ScriptVerb::kQuit);
    EXPECT_FALSE(reader.Next(step, error));
    EXPECT_TRUE(error.empty());
}

TEST(ScriptReaderTest, FileWithABadLineIsRefusedWhole) {
    ScratchFolder folder;
    const std::string path = folder.Write("bad.txt", "move 1 2\nclick left\n\nhop\nquit\n");
    ScriptReader reader;
    std::string error;
    EXPECT_FALSE(reader.LoadFile(path.c_str(), error));
    EXPECT_EQ(error, "script:4: unknown command \"hop\"");
}

TEST(ScriptReaderTest, MissingFileSaysSo) {
    ScratchFolder folder;
    const std::string path = folder.Path("none.txt");
    ScriptReader reader;
    std::string error;
    EXPECT_FALSE(reader.LoadFile(path.c_str(), error));
    EXPECT_EQ(error.rfind("script: cannot read " + path + ": ", 0), 0u) << error;
}

TEST(ScriptReaderTest, StreamIsReadLineByLineUpToABadLine) {
    // "wait 10" and its newline take eight bytes, so the stream must stand at 8 after the first
    // command. Reading ahead would make a live sender's next line vanish into the reader early.
    std::istringstream input("wait 10\n# note\nkey f5\nwiggle\nquit\n");
    ScriptReader reader;
    reader.Follow(input);
    ScriptStep step;
    std::string error;
    ASSERT_TRUE(reader.Next(step, error));
    EXPECT_EQ(step.line, 1);
    EXPECT_EQ(step.command.milliseconds, 10u);
    // Nothing beyond the line asked for has been taken.
    EXPECT_EQ(input.tellg(), std::streampos(8));
    ASSERT_TRUE(reader.Next(step, error));
    EXPECT_EQ(step.line, 3);
    EXPECT_FALSE(reader.Next(step, error));
    EXPECT_EQ(error, "script:4: unknown command \"wiggle\"");
}

TEST(ScriptReaderTest, EmptyReaderHasNoCommands) {
    ScriptReader reader;
    ScriptStep step;
    std::string error;
    EXPECT_FALSE(reader.Next(step, error));
    EXPECT_TRUE(error.empty());
}
