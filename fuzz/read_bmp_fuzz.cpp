// BMP data is outside data: any file must read without faults; what reads
// must hold the rows its header describes, draw, and write back unchanged.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "graphics/bmp_file.h"
#include "graphics/dc.h"
#include "graphics/dib.h"
#include "graphics/dib_draw.h"
#include "platform/gdi/gdi.h"

using namespace pw::gfx;

namespace {

// 1,048,576 bytes of picture bits; larger pictures are still drawn but skip the write and read
// back.
constexpr std::size_t kMaxRewrite = 1 << 20;

int Quiet(const ErrorBox&) {
    return 1;
}

const std::string& Folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/pw-bmp-fuzz-XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        return std::string(pattern);
    }();
    return folder;
}

bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    return true;
}

// Draws into a 16 by 16 memory bitmap, once at its own size and once stretched to fill the target.
void Draw(Dib& d) {
    win::HDC memory = win::CreateCompatibleDC(nullptr);
    win::HBITMAP target = win::CreateCompatibleBitmap(memory, 16, 16);
    win::HGDIOBJ old = win::SelectObject(memory, target);
    {
        // The inner block ends the wrapper's life before the handle it was built on is deleted.
        DC dc(memory);
        // The negative origin puts the picture's first columns and rows outside the target, so
        // clipping is exercised too.
        DrawDib(d, dc, -3, -2);
        StretchDibTo(d, dc, 0, 0, 16, 16);
    }
    // GDI does not delete a bitmap that is still selected into a device context, so the old one
    // goes back first.
    win::SelectObject(memory, old);
    win::DeleteObject(target);
    win::DeleteDC(memory);
}

void CheckRewrite(Dib& d) {
    if (d.BitsSize() > kMaxRewrite) return;
    const std::string path = Folder() + "/back.bmp";
    // Three bytes ahead of the picture match the 3 passed to WriteBmp and ReadBmp, so a position
    // wrongly counted from the file's start would show up.
    const std::uint8_t filler[3] = {1, 2, 3};
    if (!WriteFile(path, filler, sizeof filler)) return;
    FileStream out(path.c_str());
    Status written = WriteBmp(d, out, 3);
    if (written.Failed()) std::abort();
    Dib back;
    Status read = ReadBmp(back, out, 3);
    if (read.Failed()) std::abort();
    // The size comes first, because the comparison below reads that many bytes from the second
    // picture.
    if (back.BitsSize() < d.RowBytes() * d.Rows()) std::abort();
    if (std::memcmp(back.Bits(), d.Bits(), d.RowBytes() * d.Rows()) != 0) std::abort();
}

}  // namespace

// libFuzzer calls this once before the first input, so the sink is in place for every run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetErrorSink(Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = Folder() + "/in.bmp";
    if (!WriteFile(path, data, size)) return 0;
    FileStream in(path.c_str());
    Dib d;
    Status status = ReadBmp(d, in, 0);
    if (status.Ok()) {
        // Checked before drawing and rewriting, since CheckRewrite reads RowBytes times Rows bytes
        // from the picture.
        if (d.BitsSize() < d.RowBytes() * d.Rows()) std::abort();
        Draw(d);
        CheckRewrite(d);
    } else if (d.Header() != nullptr || d.Bits() != nullptr) {
        std::abort();
    }
    status.Text();
    return 0;
}
