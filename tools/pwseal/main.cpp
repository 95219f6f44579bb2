// pwseal: seals the built program after linking, and checks a seal.
//   pwseal PROGRAM           stores the digest of PROGRAM in its seal slot
//   pwseal --check PROGRAM   answers 0 when PROGRAM carries its seal, else 1
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/program_seal.h"

using namespace pw::app;

namespace {

int Usage(std::FILE* out, int code) {
    std::fputs("usage: pwseal PROGRAM | pwseal --check PROGRAM\n", out);
    return code;
}

int Seal(const char* path) {
    std::vector<std::uint8_t> image;
    Status status = ReadWholeFile(path, image);
    if (status.Failed()) {
        std::fprintf(stderr, "pwseal: cannot read %s: %s\n", path, status.Text());
        return 1;
    }
    if (!SealImage(image)) {
        std::fprintf(stderr, "pwseal: %s has no seal slot, or more than one\n", path);
        return 1;
    }
    status = WriteSealValue(path, image);
    if (status.Failed()) {
        std::fprintf(stderr, "pwseal: cannot write %s: %s\n", path, status.Text());
        return 1;
    }
    return 0;
}

int Check(const char* path) {
    Status status = CheckProgramSeal(path);
    if (status.Ok()) {
        std::printf("pwseal: %s carries its seal\n", path);
        return 0;
    }
    if (status == kStatusDamagedProgram) {
        status.Dismiss();
        std::printf("pwseal: %s does not carry its seal\n", path);
    } else {
        std::fprintf(stderr, "pwseal: cannot read %s: %s\n", path, status.Text());
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) return Usage(stdout, 0);
    if (argc == 2 && argv[1][0] != '-') return Seal(argv[1]);
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return Check(argv[2]);
    return Usage(stderr, 2);
}
