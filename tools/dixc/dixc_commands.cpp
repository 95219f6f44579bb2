#include "dixc_commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/kernel/cp1252.h"
#include "ui/dix_source.h"
#include "ui/dix_writer.h"
#include "ui/traductor.h"

using namespace pw::ui;

namespace {

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    std::remove(path.c_str());
    return false;
}

}  // namespace

int CompileCommand(const std::string& sourcePath, const std::string& outputPath) {
    std::string text;
    if (!ReadWholeFile(sourcePath, text)) {
        std::fprintf(stderr, "%s: error: cannot read: %s\n", sourcePath.c_str(),
                     std::strerror(errno));
        return 1;
    }
    DixSource source;
    std::string error;
    if (!ParseDixSource(text, sourcePath, source, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!WriteWholeFile(outputPath, BuildDixImage(source))) {
        std::fprintf(stderr, "%s: error: cannot write: %s\n", outputPath.c_str(),
                     std::strerror(errno));
        return 1;
    }
    return 0;
}

int DumpCommand(const std::string& dixPath) {
    Traductor dictionary;
    if (!dictionary.Load(dixPath.c_str())) return 1;
    std::string out = "@version " + std::to_string(dictionary.FileVersion()) + "\n";
    for (int slot = 0; slot < dictionary.EntryCount(); ++slot) {
        DixEntry entry = DixAddressOfKey(dictionary.EntryKey(slot));
        entry.text = dictionary.EntryText(slot);
        out += FormatDixEntry(entry);
        out.push_back('\n');
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

int LookupCommand(const std::string& dixPath, int tip, int id, int atm, int ctx) {
    Traductor dictionary;
    if (!dictionary.Load(dixPath.c_str())) return 1;
    const std::string text = win::cp1252::ToUtf8(dictionary.Lookup(tip, id, atm, ctx)) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
