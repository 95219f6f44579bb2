#include "dixc_commands.h"

#include <algorithm>
#include <cstdio>

#include "foundation/file_stream.h"
#include "foundation/status_codes.h"
#include "platform/kernel/cp1252.h"
#include "tool_messages.h"
#include "ui/dix_source.h"
#include "ui/dix_writer.h"
#include "ui/traductor.h"

using namespace pw::ui;

namespace {

// The whole file, read with the game's file stream so that a failure reads as
// the game would show it.
Status ReadWholeFile(const std::string& path, std::string& text) {
    FileStream stream(path.c_str());
    Status status = stream.Open(FileStream::kReadOnly);
    if (status.Failed()) return status;
    text.resize(static_cast<std::size_t>(std::max(stream.Size(), 0L)));
    const long got = stream.Read(text.data(), static_cast<long>(text.size()));
    Status closed = stream.Close();
    if (closed.Failed()) return closed;
    if (got != static_cast<long>(text.size())) return Status(kStatusSystemError, path.c_str());
    return StatusOk;
}

// A file that could not be written whole is removed again.
Status WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FileStream stream(path.c_str());
    Status status = stream.Open(FileStream::kCreate);
    if (status.Failed()) return status;
    status = stream.Write(bytes.data(), static_cast<long>(bytes.size()));
    Status closed = stream.Close();
    if (status.Ok()) status = closed;
    closed.Dismiss();
    if (status.Failed()) stream.Delete().Dismiss();
    return status;
}

}  // namespace

int CompileCommand(const std::string& sourcePath, const std::string& outputPath) {
    std::string text;
    Status status = ReadWholeFile(sourcePath, text);
    if (status.Failed()) return ToolFailure("cannot read " + sourcePath, status);
    DixSource source;
    std::string error;
    if (!ParseDixSource(text, sourcePath, source, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    status = WriteWholeFile(outputPath, BuildDixImage(source));
    if (status.Failed()) return ToolFailure("cannot write " + outputPath, status);
    return 0;
}

int DumpCommand(const std::string& dixPath) {
    Traductor dictionary;
    Status status = dictionary.Read(dixPath.c_str());
    if (status.Failed()) return ToolFailure("cannot read " + dixPath, status);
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
    Status status = dictionary.Read(dixPath.c_str());
    if (status.Failed()) return ToolFailure("cannot read " + dixPath, status);
    const std::string text = win::cp1252::ToUtf8(dictionary.Lookup(tip, id, atm, ctx)) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
