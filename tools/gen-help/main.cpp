// gen-help SOURCE OUTPUT: writes the help page of a help source (see
// help_markup.h) as HTML.
// gen-help --outline SOURCE: prints the page's structure, one block a line.
// Both exit 1 naming SOURCE:LINE at a fault of the source, 2 on a wrong call.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "help_markup.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: gen-help SOURCE OUTPUT | gen-help --outline SOURCE\n");
    return 2;
}

bool Convert(const char* path, std::string& html, std::string& outline) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "gen-help: cannot read %s\n", path);
        return false;
    }
    const std::string source((std::istreambuf_iterator<char>(in)), {});
    HelpError error;
    if (HelpToHtml(source, html, error, &outline)) return true;
    std::fprintf(stderr, "gen-help: %s:%d: %s\n", path, error.line, error.message.c_str());
    return false;
}

// Written beside the target and renamed, so that a failed run leaves no half page.
bool WritePage(const char* path, const std::string& html) {
    const std::string part = std::string(path) + ".part";
    bool written = false;
    {
        std::ofstream out(part, std::ios::binary);
        written = static_cast<bool>(out << html) && static_cast<bool>(out.flush());
    }
    if (written && std::rename(part.c_str(), path) == 0) return true;
    std::fprintf(stderr, "gen-help: cannot write %s\n", path);
    std::remove(part.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    const bool outlineOnly = std::string(argv[1]) == "--outline";
    const char* source = outlineOnly ? argv[2] : argv[1];
    std::string html;
    std::string outline;
    if (!Convert(source, html, outline)) return 1;
    if (outlineOnly) {
        std::fputs(outline.c_str(), stdout);
        return 0;
    }
    return WritePage(argv[2], html) ? 0 : 1;
}
