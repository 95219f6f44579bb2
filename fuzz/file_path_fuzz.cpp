// Path texts come from outside (command line, registry, folder listings):
// splitting any text must hold, and the parts must join back to a path that
// splits the same way.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/file_path.h"

using namespace pw::foundation;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();  // up to the first zero byte
    if (text.size() > 1000) return 0;
    FilePath path(text.c_str());
    VString joined = path.PathText();
    FilePath again(joined.c_str());
    if (std::strcmp(again.PathText().c_str(), joined.c_str()) != 0) std::abort();
    for (unsigned parts = 0; parts < 16; ++parts)
        path.PathText(parts);
    return 0;
}
