// Writes the generated resources as one C++ source file: the data as byte
// arrays and a function that registers them with the program's resource
// table.
#pragma once

#include <string>
#include <vector>

#include "resource_dib.h"

struct GeneratedResource {
    const char* typeName;  // the platform's RT_ constant, or a number
    int id;
    ResourceBytes data;
};

// Defines `void pw::ui::RegisterFrameworkResources()` (declared in
// ui/framework_resources.h). False with a message on stderr when the file
// cannot be written.
bool WriteResourceSource(const std::string& path, const std::vector<GeneratedResource>& resources);
