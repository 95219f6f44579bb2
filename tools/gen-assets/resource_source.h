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

// Where the registering function lives: `void <space>::<function>()`,
// declared in the header.
struct ResourceSourceTarget {
    const char* what;  // for the file's comment: "the framework's cursors, ..."
    const char* header;
    const char* space;
    const char* function;
};

// Defines the target's function. False with a message on stderr when the
// file cannot be written.
bool WriteResourceSource(const std::string& path, const ResourceSourceTarget& target,
                         const std::vector<GeneratedResource>& resources);
