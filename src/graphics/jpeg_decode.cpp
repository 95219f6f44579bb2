/*
 * Decodes a JPEG stream either into a Dib or into a BMP file, and can read just the picture's
 * size. DecodeJpeg fills a DecodeJob and chooses the colour map, then RunDecode sets the jump
 * point, reads the header, sets the output options, starts the decoder and moves the rows. Dib
 * rows go straight to their final place, while file rows pass through a virtual array because BMP
 * wants the bottom row first. Failures destroy the decoder, leave their number in lastError and
 * jump back to RunDecode or RunHeader.
 */
#include "graphics/jpeg_decode.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "foundation/file_stream.h"
#include "graphics/bmp_file_header.h"
#include "graphics/dib.h"
#include "graphics/jpeg_progress.h"
#include "graphics/jpeg_source.h"
#include "graphics/layer_namespace.h"
#include "graphics/pal.h"
#include "graphics/pal_entries.h"

namespace pw::gfx {

// The decoder leaves through its error exit with longjmp. Every function
// that calls into the decoder (or can reach it) keeps no object with a
// destructor alive across such a call: all decode state is plain data in the
// DecodeJob, which lives in DecodeJpeg's frame outside the jump.

namespace {

constexpr int kReducedColours = 235;
constexpr int kMaxMapEntries = 256;
// Also the height of the inkRows buffer, so ReadRows must not be asked for more rows than this at
// once.
constexpr int kRowBatch = 16;
constexpr int kDotsPerCentimetre = 2;

// The colour map of the 16-colour case, red, green, blue.
constexpr JSAMPLE kTwentyColours[20][3] = {
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0},
    {128, 0, 128},   {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255},
    {0, 255, 0},     {0, 255, 255},   {255, 0, 0},     {255, 0, 255},   {255, 255, 0},
    {255, 255, 255}, {192, 220, 192}, {240, 202, 166}, {240, 251, 255}, {164, 160, 160},
};

// Shared by all decodes and the sole sign of failure callers get, since the entry points return
// nothing. A successful decode does not reset it, so ClearJpegError has to be called before a
// decode whose result matters.
JpegError lastError;

// The decoder hands back a pointer to manager; ExitDecode casts it to the whole struct to reach
// exitPoint, which works because manager is the first member.
struct ErrorManager {
    jpeg_error_mgr manager;  // first: the decoder sees only this part
    std::jmp_buf exitPoint;
};

// tooLarge postpones the failure: the map is chosen before a jump point exists, so Fail cannot be
// called yet.
struct ColourMap {
    int count;
    bool tooLarge;
    JSAMPLE rgb[kMaxMapEntries][3];
};

// Created with make_unique, which zeroes it. The code relies on that: a map count of 0 means no
// map, and a null inkRows means the buffer is not allocated yet.
struct DecodeJob {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    JpegStreamSource source;
    ColourMap map;  // the system palette or the palette argument
    const JpegRequest* request;
    FileStream* in;
    Dib* dib;
    FileStream* out;
    double weight;
    std::size_t rowBytes;
    int tableEntries;
    int bitCount;
    jvirt_sarray_ptr image;  // the rows of a BMP file output, top row first
    bool inkPicture;         // CMYK or YCCK data, delivered as CMYK and made RGB here
    bool invertedInk;        // Adobe's files store the ink values inverted
    JSAMPARRAY inkRows;      // the decoder's CMYK rows of an ink picture
};

j_common_ptr Common(DecodeJob& job) {
    return reinterpret_cast<j_common_ptr>(&job.cinfo);
}

// Replaces the decoder's standard error exit, which would end the program. The decoder's memory is
// freed before the jump, so code reached through exitPoint has nothing left to release.
[[noreturn]] void ExitDecode(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (cinfo->err->msg_code == JERR_OUT_OF_MEMORY) {
        lastError = JpegError{kJpegOutOfMemory, true};
    } else {
        lastError = JpegError{cinfo->err->msg_code, false};
    }
    jpeg_destroy(cinfo);
    std::longjmp(errors->exitPoint, 1);
}

// Our own failures leave the same way, with our own numbers.
[[noreturn]] void Fail(DecodeJob& job, int number) {
    lastError = JpegError{number, number == kJpegOutOfMemory};
    jpeg_destroy(Common(job));
    std::longjmp(job.errors.exitPoint, 1);
}

// Warnings about damaged data arrive here too, so they neither stop a decode nor reach lastError.
void IgnoreMessage(j_common_ptr, int) {}
void IgnoreOutput(j_common_ptr) {}

// Has to run before jpeg_create_decompress, which can itself fail; that call clears the rest of
// cinfo but keeps err.
void InstallErrorManager(DecodeJob& job) {
    job.cinfo.err = jpeg_std_error(&job.errors.manager);
    job.errors.manager.error_exit = ExitDecode;
    job.errors.manager.emit_message = IgnoreMessage;
    job.errors.manager.output_message = IgnoreOutput;
}

void Report(DecodeJob& job, double done, double total) {
    JpegProgressThrottle::Shared().Report(job.request->progress, done, total);
}

// A palette larger than the map can hold counts as no palette display, so ChooseColourMap falls
// back to the request's palette.
bool PaletteDisplay() {
    win::HDC screen = win::GetDC(nullptr);
    const bool palette = (win::GetDeviceCaps(screen, win::RASTERCAPS) & win::RC_PALETTE) != 0 &&
                         win::GetDeviceCaps(screen, win::SIZEPALETTE) <= kMaxMapEntries;
    win::ReleaseDC(nullptr, screen);
    return palette;
}

// Chosen before decoding starts, since reading palettes makes objects with
// destructors: the system palette's colours, or the palette argument's.
void ChooseColourMap(DecodeJob& job) {
    const JpegRequest& request = *job.request;
    PalEntries entries;
    // The system palette wins only on a palette display; elsewhere the flag has no effect and the
    // palette argument is used. With neither, entries stays empty and no map is imposed.
    if ((request.flags & kJpegSystemPalette) != 0 && PaletteDisplay()) {
        entries = PalEntries::SystemEntries(nullptr);
    } else if (request.palette != nullptr) {
        entries = PalEntries::FromPal(*request.palette);
    }
    if (entries.Count() > kMaxMapEntries) {
        job.map.tooLarge = true;
        return;
    }
    job.map.count = entries.Count();
    for (int i = 0; i < job.map.count; ++i) {
        const win::PALETTEENTRY& e = entries.Entries()[i];
        job.map.rgb[i][0] = e.peRed;
        job.map.rgb[i][1] = e.peGreen;
        job.map.rgb[i][2] = e.peBlue;
    }
}

// Asks the decoder to work out its own map of up to 235 colours. SetSecondOptions may still
// replace it with a fixed map or drop it for an ink picture.
void SetFirstOptions(DecodeJob& job) {
    if (job.request->colours == kJpegReduced) {
        job.cinfo.quantize_colors = kJpegTrue;
        job.cinfo.desired_number_of_colors = kReducedColours;
    }
}

// Makes the decoder match pixels to a given map instead of computing one, which requires the map
// to be in place before jpeg_start_decompress. The map has one row per channel and lives in the
// image pool, so it goes away with the decoder.
void UseColourMap(DecodeJob& job, const JSAMPLE (*rgb)[3], int count) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    cinfo.quantize_colors = kJpegTrue;
    cinfo.colormap =
        (*cinfo.mem->alloc_sarray)(Common(job), JPOOL_IMAGE, static_cast<JDIMENSION>(count), 3);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c)
            cinfo.colormap[c][i] = rgb[i][c];
    }
    cinfo.actual_number_of_colors = count;
    // The decoder accepts a supplied map only with three output components, so a greyscale picture
    // must come out as RGB here too.
    cinfo.out_color_space = JCS_RGB;
}

// Print software writes CMYK or YCCK data; the decoder hands it over as CMYK
// and the rows are made blue, green, red here. Such a picture is always kept
// in full colour, since the decoder's quantizer knows no ink.
bool UseInkOutput(DecodeJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    if (cinfo.jpeg_color_space != JCS_CMYK && cinfo.jpeg_color_space != JCS_YCCK) return false;
    job.inkPicture = true;
    job.invertedInk = cinfo.saw_Adobe_marker != 0;
    cinfo.out_color_space = JCS_CMYK;
    // Undoes the request for reduced colours that SetFirstOptions may have made.
    cinfo.quantize_colors = kJpegFalse;
    if ((job.request->flags & kJpegFastTransform) != 0) cinfo.dct_method = JDCT_IFAST;
    return true;
}

// Needs the picture size from the header, and must come before PrepareOutput, which computes the
// scaled dimensions. Without a target the picture keeps its full size.
void ChooseScale(DecodeJob& job) {
    const Rect* target = job.request->target;
    if (target == nullptr) return;
    jpeg_decompress_struct& cinfo = job.cinfo;
    cinfo.scale_num = 1;
    cinfo.scale_denom = static_cast<unsigned>(JpegScaleFor(
        static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height), *target));
}

void SetSecondOptions(DecodeJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    // Ink pictures leave before the map checks, so an oversized palette does not make them fail.
    if (UseInkOutput(job)) return;
    if (job.map.tooLarge) Fail(job, kJpegMapTooLarge);
    if (job.map.count > 0) UseColourMap(job, job.map.rgb, job.map.count);
    // Comes after the palette's map and so replaces it when both are asked for.
    if (job.request->colours == kJpegSixteen) UseColourMap(job, kTwentyColours, 20);
    if ((job.request->flags & kJpegFastTransform) != 0) cinfo.dct_method = JDCT_IFAST;
    // Full-colour rows are stored blue, green, red: the decoder delivers
    // them in that order itself.
    if (!cinfo.quantize_colors && cinfo.out_color_space == JCS_RGB) {
        cinfo.out_color_space = JCS_EXT_BGR;
    }
}

bool GreyOutput(const DecodeJob& job) {
    return job.cinfo.out_color_space == JCS_GRAYSCALE;
}

// The bytes per pixel of the rows we keep: an ink picture's are blue, green, red.
int OutputComponents(const DecodeJob& job) {
    return job.inkPicture ? 3 : job.cinfo.output_components;
}

// Plain CMYK: value 0 is no ink. Adobe's inverted CMYK: 255 is no ink.
void InkRowToBgr(const JSAMPLE* ink, JDIMENSION width, bool inverted, win::BYTE* bgr) {
    for (JDIMENSION x = 0; x < width; ++x, ink += 4, bgr += 3) {
        // Both storage forms are turned into brightness, 255 meaning no ink. Plain CMYK 0, 255,
        // 255, 0 gives k = 255 and paper values 255, 0, 0, which is pure red.
        const unsigned k = inverted ? ink[3] : 255u - ink[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned paper = inverted ? ink[c] : 255u - ink[c];
            // Adding 127 rounds the division: 100 * 130 = 13000 gives 51 instead of 50. Index 2 -
            // c turns red, green, blue into the stored blue, green, red.
            bgr[2 - c] = static_cast<win::BYTE>((paper * k + 127) / 255);
        }
    }
}

// Reads up to count rows into to[], through the ink rows for an ink picture.
JDIMENSION ReadRows(DecodeJob& job, JSAMPROW* to, JDIMENSION count) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    if (!job.inkPicture) return jpeg_read_scanlines(&cinfo, to, count);
    if (job.inkRows == nullptr) {
        job.inkRows =
            (*cinfo.mem->alloc_sarray)(Common(job), JPOOL_IMAGE, cinfo.output_width * 4, kRowBatch);
    }
    const JDIMENSION got = jpeg_read_scanlines(&cinfo, job.inkRows, count);
    for (JDIMENSION k = 0; k < got; ++k)
        InkRowToBgr(job.inkRows[k], cinfo.output_width, job.invertedInk, to[k]);
    return got;
}

// Runs before jpeg_start_decompress because that call is what gives requested virtual arrays their
// memory. The options must be final by now, since the output size and bytes per pixel follow from
// them.
void PrepareOutput(DecodeJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    jpeg_calc_output_dimensions(&cinfo);
    const J_COLOR_SPACE space = cinfo.out_color_space;
    const bool ink = job.inkPicture && space == JCS_CMYK && cinfo.output_components == 4;
    if (space != JCS_GRAYSCALE && space != JCS_RGB && space != JCS_EXT_BGR && !ink) {
        Fail(job, kJpegBadColourSpace);
    }
    const std::size_t rowData = std::size_t{cinfo.output_width} * OutputComponents(job);
    // Rows are padded to a multiple of 4 bytes as bitmaps require: 5 pixels of 3 bytes make 15,
    // stored as 16.
    job.rowBytes = (rowData + 3) / 4 * 4;
    const std::size_t total = job.rowBytes * cinfo.output_height;
    if (total > Dib::kMaxBitsSize) Fail(job, JERR_IMAGE_TOO_BIG);
    if (job.dib != nullptr) {
        if (job.dib->AllocateBits(total) == nullptr) Fail(job, kJpegOutOfMemory);
    } else {
        job.image = (*cinfo.mem->request_virt_sarray)(Common(job), JPOOL_IMAGE, kJpegFalse,
                                                      static_cast<JDIMENSION>(job.rowBytes),
                                                      cinfo.output_height, 1);
    }
}

// Also records bitCount and tableEntries in the job, which the header writers and FillColourTable
// read afterwards. Grey is tested first, so a quantized grey picture still gets 256 entries.
win::BITMAPINFOHEADER MakeInfoHeader(DecodeJob& job) {
    const jpeg_decompress_struct& cinfo = job.cinfo;
    if (GreyOutput(job)) {
        job.bitCount = 8;
        job.tableEntries = 256;
    } else if (cinfo.quantize_colors) {
        job.bitCount = 8;
        job.tableEntries = cinfo.actual_number_of_colors;
    } else {
        job.bitCount = 24;
        job.tableEntries = 0;
    }
    win::BITMAPINFOHEADER info{};
    info.biSize = kBmpInfoHeaderSize;
    info.biWidth = static_cast<win::LONG>(cinfo.output_width);
    // A positive height declares the rows bottom-up, the order in which both outputs store them.
    info.biHeight = static_cast<win::LONG>(cinfo.output_height);
    info.biPlanes = 1;
    info.biBitCount = static_cast<win::WORD>(job.bitCount);
    info.biCompression = win::BI_RGB;
    // Converts dots per centimetre to dots per metre, 72 becoming 7200. Other density units leave
    // both fields 0.
    if (cinfo.saw_JFIF_marker && cinfo.density_unit == kDotsPerCentimetre) {
        info.biXPelsPerMeter = cinfo.X_density * 100;
        info.biYPelsPerMeter = cinfo.Y_density * 100;
    }
    info.biClrUsed = static_cast<win::DWORD>(job.tableEntries);
    return info;
}

// The colour table; entries after the map's last stay as the caller zeroed them.
void FillColourTable(DecodeJob& job, win::RGBQUAD* table) {
    const jpeg_decompress_struct& cinfo = job.cinfo;
    if (cinfo.quantize_colors && cinfo.colormap != nullptr) {
        if (cinfo.actual_number_of_colors > job.tableEntries) Fail(job, kJpegMapTooLarge);
        // A grey map has a single row, so reading colormap[1] or [2] would run past it.
        const bool grey = cinfo.out_color_components == 1;
        for (int i = 0; i < cinfo.actual_number_of_colors; ++i) {
            const JSAMPLE red = cinfo.colormap[0][i];
            table[i].rgbRed = red;
            table[i].rgbGreen = grey ? red : cinfo.colormap[1][i];
            table[i].rgbBlue = grey ? red : cinfo.colormap[2][i];
        }
    } else if (GreyOutput(job)) {
        for (int i = 0; i < job.tableEntries; ++i) {
            const auto level = static_cast<win::BYTE>(i);
            table[i] = win::RGBQUAD{level, level, level, 0};
        }
    }
}

void WriteDibHeader(DecodeJob& job, const win::BITMAPINFOHEADER& info) {
    const std::size_t size = kBmpInfoHeaderSize + 4 * std::size_t(job.tableEntries);
    win::BITMAPINFOHEADER* header = job.dib->AllocateHeader(size);
    if (header == nullptr) Fail(job, kJpegOutOfMemory);
    *header = info;
    FillColourTable(job, job.dib->ColourTable());
    job.dib->MakePalette();
}

// A write whose failure is this decode's kJpegWriteFailed rather than a report.
bool WriteAll(FileStream& out, const void* data, std::size_t count) {
    Status written = out.Write(data, static_cast<long>(count));
    written.Dismiss();
    return written.Ok();
}

void WriteFileHeaders(DecodeJob& job, const win::BITMAPINFOHEADER& info) {
    // With 20 colours the pixels start at 14 + 40 + 80 = 134; a 24-bit picture has no table and
    // starts at 54.
    const std::uint32_t bitsOffset =
        kBmpFileHeaderSize + kBmpInfoHeaderSize + 4 * static_cast<std::uint32_t>(job.tableEntries);
    const std::uint32_t fileSize =
        bitsOffset + static_cast<std::uint32_t>(job.rowBytes * job.cinfo.output_height);
    std::uint8_t headers[kBmpFileHeaderSize + kBmpInfoHeaderSize];
    PackBmpFileHeader(fileSize, bitsOffset, headers);
    PackBmpInfoHeader(info, headers + kBmpFileHeaderSize);
    win::RGBQUAD table[kMaxMapEntries] = {};
    FillColourTable(job, table);
    if (!WriteAll(*job.out, headers, sizeof headers) ||
        !WriteAll(*job.out, table, 4 * std::size_t(job.tableEntries))) {
        Fail(job, kJpegWriteFailed);
    }
}

void WriteHeader(DecodeJob& job) {
    const win::BITMAPINFOHEADER info = MakeInfoHeader(job);
    if (job.dib != nullptr) {
        WriteDibHeader(job, info);
    } else {
        WriteFileHeaders(job, info);
    }
}

// Points the decoder directly at the final rows, counted from the end of the bits: in a picture
// 100 rows high, decoded row 0 goes to row 99.
void ReadRowsIntoDib(DecodeJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    const JDIMENSION height = cinfo.output_height;
    win::BYTE* bits = job.dib->Bits();
    JSAMPROW rows[kRowBatch];
    while (cinfo.output_scanline < height) {
        const JDIMENSION first = cinfo.output_scanline;
        const JDIMENSION batch = std::min<JDIMENSION>(kRowBatch, height - first);
        for (JDIMENSION k = 0; k < batch; ++k) {
            rows[k] = bits + std::size_t{height - 1 - (first + k)} * job.rowBytes;
        }
        const JDIMENSION got = ReadRows(job, rows, batch);
        // No progress would loop forever. After an early return jpeg_finish_decompress raises an
        // error for the missing rows.
        if (got == 0) return;
        for (JDIMENSION k = 1; k <= got; ++k)
            Report(job, (first + k) * job.weight, height);
    }
}

void ReadRowsIntoImage(DecodeJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    const JDIMENSION height = cinfo.output_height;
    const std::size_t rowData = std::size_t{cinfo.output_width} * OutputComponents(job);
    while (cinfo.output_scanline < height) {
        const JDIMENSION index = cinfo.output_scanline;
        JSAMPARRAY row =
            (*cinfo.mem->access_virt_sarray)(Common(job), job.image, index, 1, kJpegTrue);
        if (ReadRows(job, row, 1) == 0) return;
        // The virtual array was requested without zeroing, so the padding would otherwise carry
        // leftover memory into the file.
        std::memset(row[0] + rowData, 0, job.rowBytes - rowData);
        Report(job, (index + 1) * job.weight, height);
    }
}

// The BMP rows, bottom row first.
void WriteRows(DecodeJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    const JDIMENSION n = cinfo.output_height;
    const double decoded = static_cast<double>(static_cast<long long>(n * job.weight));
    for (JDIMENSION i = 0; i < n; ++i) {
        JSAMPARRAY row =
            (*cinfo.mem->access_virt_sarray)(Common(job), job.image, n - 1 - i, 1, kJpegFalse);
        if (!WriteAll(*job.out, row[0], job.rowBytes)) Fail(job, kJpegWriteFailed);
        Report(job, static_cast<long long>(decoded + (1 - job.weight) * i), n);
    }
    Report(job, 100, 100);
}

// Called after the error exit's jump point is set: the decoder leaves from here
// straight to it.
void ReadHeader(DecodeJob& job) {
    jpeg_create_decompress(&job.cinfo);
    InstallJpegStreamSource(&job.cinfo, job.source, *job.in);
    jpeg_read_header(&job.cinfo, kJpegTrue);
}

// On failure width and height keep the caller's values, because they are assigned after the last
// call that can jump.
bool RunHeader(DecodeJob& job, int& width, int& height) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    InstallErrorManager(job);
    if (setjmp(job.errors.exitPoint) != 0) return false;
    ReadHeader(job);
    width = static_cast<int>(cinfo.image_width);
    height = static_cast<int>(cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// The order of steps matters: options need the header, PrepareOutput needs the options, and
// jpeg_start_decompress needs both. After a failure setjmp returns a second time, with the decoder
// already destroyed.
bool RunDecode(DecodeJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    InstallErrorManager(job);
    if (setjmp(job.errors.exitPoint) != 0) return false;
    ReadHeader(job);
    // Reading the header resets the output options to their defaults.
    SetFirstOptions(job);
    ChooseScale(job);
    SetSecondOptions(job);
    PrepareOutput(job);
    jpeg_start_decompress(&cinfo);
    // Waits for jpeg_start_decompress because a map computed by the decoder, and its number of
    // colours, are known only from then on.
    WriteHeader(job);
    if (job.dib != nullptr) {
        ReadRowsIntoDib(job);
    } else {
        ReadRowsIntoImage(job);
        WriteRows(job);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

// A non-null d selects the Dib output and out is not used; with a null d, out must be given, since
// the file writers dereference it.
void DecodeJpeg(FileStream& in, Dib* d, FileStream* out, const JpegRequest& request) {
    auto job = std::make_unique<DecodeJob>();
    job->request = &request;
    job->in = &in;
    job->dib = d;
    job->out = out;
    if (d != nullptr) {
        job->weight = 1.0;
    } else {
        // The share of the progress given to decoding; WriteRows takes the rest.
        job->weight = request.colours == kJpegReduced ? 0.75 : 0.5;
    }
    ChooseColourMap(*job);
    RunDecode(*job);
}

void ReadJpegHeader(FileStream& in, int& width, int& height) {
    const JpegRequest request;
    auto job = std::make_unique<DecodeJob>();
    job->request = &request;
    job->in = &in;
    // Zeroed first, so a header that cannot be read leaves 0 x 0.
    width = 0;
    height = 0;
    RunHeader(*job, width, height);
}

// Rounds up as the decoder does for its scaled output: 1001 at 1/8 gives 1008 / 8 = 126.
int ScaledJpegSide(int fullSide, int denominator) {
    return (fullSide + denominator - 1) / denominator;
}

// Tries the strongest reduction first and takes the first that still covers the target on both
// sides. For 1600 x 1200 and a 500 x 300 target, 1/8 gives 200 x 150 and 1/4 gives 400 x 300, both
// too narrow, so the answer is 2. A picture smaller than the target gets 1.
int JpegScaleFor(int width, int height, const Rect& target) {
    for (int denominator : {8, 4, 2}) {
        if (ScaledJpegSide(width, denominator) >= target.width &&
            ScaledJpegSide(height, denominator) >= target.height) {
            return denominator;
        }
    }
    return 1;
}

void ClearJpegError() {
    lastError = JpegError{};
}

// The reference is to the shared record, so a later failure or ClearJpegError changes what it
// shows; copy it to keep it.
const JpegError& JpegLastError() {
    return lastError;
}

}  // namespace pw::gfx
