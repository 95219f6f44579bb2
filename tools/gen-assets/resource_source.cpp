/*
 * Writes C++ text that holds each resource as a numbered byte array, followed by one function that
 * registers them in the same order. The text goes to a temporary file first and takes the final
 * name only when complete, so a failed write does not leave a half-written source at the path.
 */
#include "resource_source.h"

#include <cstdio>

namespace {

constexpr int kBytesPerLine = 16;

// The index is part of the array's name and must match the one used in the registering call. The
// data must hold at least one byte, since C++ has no empty array of unknown size.
void WriteArray(std::FILE* file, const GeneratedResource& r, int index) {
    std::fprintf(file, "alignas(4) const unsigned char kData%d[] = {", index);
    for (size_t i = 0; i < r.data.size(); ++i) {
        std::fprintf(file, "%s0x%02x,", i % kBytesPerLine == 0 ? "\n    " : " ", r.data[i]);
    }
    std::fprintf(file, "\n};\n\n");
}

}  // namespace

bool WriteResourceSource(const std::string& path, const ResourceSourceTarget& target,
                         const std::vector<GeneratedResource>& resources) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "gen-resources: cannot write %s\n", temporary.c_str());
        return false;
    }
    std::fprintf(file,
                 "// Made by gen-resources at build time: %s.\n"
                 "#include \"platform/gdi/resource.h\"\n"
                 "#include \"%s\"\n\n"
                 "namespace %s {\n\nnamespace {\n\n",
                 target.what, target.header, target.space);
    for (size_t i = 0; i < resources.size(); ++i)
        WriteArray(file, resources[i], static_cast<int>(i));
    std::fprintf(file, "}  // namespace\n\nvoid %s() {\n", target.function);
    for (size_t i = 0; i < resources.size(); ++i) {
        std::fprintf(file,
                     "    win::RegisterResource(%s, win::MAKEINTRESOURCEA(%d), kData%zu, "
                     "sizeof kData%zu);\n",
                     resources[i].typeName, resources[i].id, i, i);
    }
    std::fprintf(file, "}\n\n}  // namespace %s\n", target.space);
    const bool written = std::ferror(file) == 0;
    // Closing writes out what is still buffered and can fail too, so the rename waits for it.
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "gen-resources: cannot write %s\n", path.c_str());
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
