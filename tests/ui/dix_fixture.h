// Small dictionaries written by a test: a source text compiled into a .dix file in a
// temporary folder that disappears with the fixture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"

class DixFolder {
  public:
    const std::string& Path() const { return folder_.Root(); }
    // Compiles source (the dixc text format) into the file name inside the folder and
    // answers its full path; a bad source fails the test.
    std::string Compile(const std::string& name, const std::string& source) const;
    // Writes raw bytes and answers the full path.
    std::string WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const;

  private:
    ScratchFolder folder_;
};

// The image of a compiled source.
std::vector<uint8_t> CompileImage(const std::string& source);
