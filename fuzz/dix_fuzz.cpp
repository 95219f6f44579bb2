// Feeds arbitrary bytes to the dictionary loader as a .dix file, then reads every entry and
// walks the fallback chain, so that a bad count, size or offset shows as a read outside
// the loaded tables.
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/error_reporter.h"
#include "ui/traductor.h"

using namespace pw::ui;

namespace {

int IgnoreBox(const ErrorBox&) {
    return 1;
}

const std::string& InputPath() {
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/dixfuzz-XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0) std::abort();
        close(fd);
        std::atexit([] { std::remove(InputPath().c_str()); });
        return pattern;
    }();
    return path;
}

void WriteInput(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(InputPath().c_str(), "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetErrorSink(IgnoreBox);
    WriteInput(data, size);
    Traductor dictionary;
    if (!dictionary.Load(InputPath().c_str())) return 0;
    for (int slot = 0; slot < dictionary.EntryCount(); ++slot)
        dictionary.EntryText(slot);
    const int contexts[] = {0, 16, 32, 48, 64, 80};
    for (int tip = 1; tip <= 5; ++tip) {
        for (int ctx : contexts) {
            dictionary.Lookup(tip, 1, 0, ctx);
            dictionary.Lookup(tip, 30000, 1, ctx);
        }
    }
    SetDictionary(&dictionary);
    Text(1);
    SetDictionary(nullptr);
    return 0;
}
