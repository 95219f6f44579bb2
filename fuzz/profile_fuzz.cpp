// Profile files are outside data (WIN.INI is written by other programs too):
// any content must read without faults, and a written entry must read back.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/profile.h"

namespace {

// The path is made on the first call and kept for the life of the process, so each input
// overwrites the same file. mkdtemp fills in the X characters in place, which is why the pattern
// is a writable array.
const std::string& ProfilePath() {
    static const std::string path = [] {
        char folder[] = "/tmp/pw-profile-fuzz-XXXXXX";
        if (mkdtemp(folder) == nullptr) std::abort();
        return std::string(folder) + "/fuzz.ini";
    }();
    return path;
}

// A null section asks for the section names; a section with a null key asks for its keys. The
// names come back as one run of zero-terminated strings.
std::vector<std::string> Names(const char* section, const char* file) {
    std::vector<char> buffer(4096);
    win::DWORD length = win::GetPrivateProfileStringA(section, nullptr, "", buffer.data(),
                                                      static_cast<win::DWORD>(buffer.size()), file);
    std::vector<std::string> names;
    for (win::DWORD i = 0; i < length;) {
        names.emplace_back(buffer.data() + i);
        // Steps over the name and its zero: "ab" moves i by 3. An empty name still moves it by 1,
        // so the loop ends.
        i += static_cast<win::DWORD>(names.back().size()) + 1;
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* file = ProfilePath().c_str();
    FILE* out = std::fopen(file, "wb");
    if (out == nullptr) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    for (const std::string& section : Names(nullptr, file)) {
        for (const std::string& key : Names(section.c_str(), file)) {
            // Eight bytes hold seven characters and the zero, so longer values meet the cut-off
            // path.
            char small[8];
            win::GetPrivateProfileStringA(section.c_str(), key.c_str(), "", small, sizeof small,
                                          file);
            win::GetPrivateProfileIntA(section.c_str(), key.c_str(), 0, file);
        }
    }
    // The entry is added to the fuzzed content, not to a fresh file, so the lookup below has to
    // find it among whatever the input left there. A refused write is accepted; only a wrong
    // read-back aborts.
    if (!win::WritePrivateProfileStringA("PwFuzzSection", "PwFuzzKey", "value42", file)) return 0;
    char back[16];
    win::GetPrivateProfileStringA("PwFuzzSection", "PwFuzzKey", "", back, sizeof back, file);
    if (std::strcmp(back, "value42") != 0) std::abort();
    return 0;
}
