// pwseal: seals the built program after linking, and checks a seal.
//   pwseal PROGRAM           stores the digest of PROGRAM in its seal slot
//   pwseal --check PROGRAM   answers 0 when PROGRAM carries its seal, else 1
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/program_seal.h"
#include "foundation/whole_file.h"
#include "tool_messages.h"

using namespace pw::app;

namespace {

constexpr const char* kUsage = "usage: pwseal PROGRAM | pwseal --check PROGRAM\n";

int Seal(const char* path) {
    std::vector<std::uint8_t> image;
    Status status = ReadWholeFile(path, image);
    if (status.Failed()) return ToolFailure(std::string("cannot read ") + path, status);
    if (!SealImage(image)) {
        return ToolFailure(std::string(path) + " has no seal slot, or more than one");
    }
    status = WriteSealValue(path, image);
    if (status.Failed()) return ToolFailure(std::string("cannot write ") + path, status);
    return 0;
}

int Check(const char* path) {
    Status status = CheckProgramSeal(path);
    if (status.Ok()) {
        std::printf("pwseal: %s carries its seal\n", path);
        return 0;
    }
    if (status != kStatusDamagedProgram) {
        return ToolFailure(std::string("cannot read ") + path, status);
    }
    status.Dismiss();
    std::printf("pwseal: %s does not carry its seal\n", path);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && IsHelpRequest(argv[1])) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    StartToolMessages("pwseal");
    if (argc == 2 && argv[1][0] != '-') return Seal(argv[1]);
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return Check(argv[2]);
    std::fputs(kUsage, stderr);
    return 2;
}
