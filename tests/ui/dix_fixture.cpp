/*
 * Compiles a source text to dictionary bytes in memory and, for tests that need a file, writes
 * those bytes into the scratch folder and hands back the path.
 */
#include "dix_fixture.h"

#include <gtest/gtest.h>

#include "ui/dix_source.h"
#include "ui/dix_writer.h"

using namespace pw::ui;

std::vector<uint8_t> CompileImage(const std::string& source) {
    DixSource parsed;
    std::string error;
    EXPECT_TRUE(ParseDixSource(source, "test", parsed, error)) << error;
    return BuildDixImage(parsed);
}

std::string DixFolder::Compile(const std::string& name, const std::string& source) const {
    return WriteBytes(name, CompileImage(source));
}

std::string DixFolder::WriteBytes(const std::string& name,
                                  const std::vector<uint8_t>& bytes) const {
    const std::string path = folder_.Write(name, std::string(bytes.begin(), bytes.end()));
    // Reads the file back, so a write that loses or adds bytes fails here and not later in a
    // loader.
    EXPECT_EQ(ScratchFolder::Contents(path).size(), bytes.size()) << path;
    return path;
}
