#include "dix_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ui/dix_source.h"
#include "ui/dix_writer.h"

DixFolder::DixFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/dixtest-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
    EXPECT_FALSE(path_.empty()) << "cannot make a temporary folder";
}

DixFolder::~DixFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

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
    const std::string path = path_ + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << path;
    return path;
}
