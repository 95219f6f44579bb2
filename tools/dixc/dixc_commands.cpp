/*
 * Carries out the three dixc commands, each running straight from input to output and stopping at
 * its first failure. Compiling takes the whole source text through the parser into a DixSource and
 * from there to the bytes of the image. Dumping and looking up load a finished dictionary into a
 * Traductor and print from it.
 */
#include "dixc_commands.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/whole_file.h"
#include "platform/kernel/cp1252.h"
#include "tool_messages.h"
#include "ui/dix_source.h"
#include "ui/dix_writer.h"
#include "ui/traductor.h"

using namespace pw::ui;

int CompileCommand(const std::string& sourcePath, const std::string& outputPath) {
    std::vector<std::uint8_t> bytes;
    Status status = ReadWholeFile(sourcePath.c_str(), bytes);
    if (status.Failed()) return ToolFailure("cannot read " + sourcePath, status);
    const std::string text(bytes.begin(), bytes.end());
    DixSource source;
    std::string error;
    if (!ParseDixSource(text, sourcePath, source, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The output is written only after the whole source has parsed, so a source with errors leaves
    // an existing dictionary as it was.
    status = WriteWholeFile(outputPath.c_str(), BuildDixImage(source));
    if (status.Failed()) return ToolFailure("cannot write " + outputPath, status);
    return 0;
}

int DumpCommand(const std::string& dixPath) {
    Traductor dictionary;
    Status status = dictionary.Read(dixPath.c_str());
    if (status.Failed()) return ToolFailure("cannot read " + dixPath, status);
    std::string out = "@version " + std::to_string(dictionary.FileVersion()) + "\n";
    for (int slot = 0; slot < dictionary.EntryCount(); ++slot) {
        // The slot's key holds the entry's address; the text is stored apart and joined to it
        // here.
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
    Status status = dictionary.Read(dixPath.c_str());
    if (status.Failed()) return ToolFailure("cannot read " + dixPath, status);
    // The dictionary's text is Windows-1252 and is converted to UTF-8 for printing.
    const std::string text = win::cp1252::ToUtf8(dictionary.Lookup(tip, id, atm, ctx)) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
