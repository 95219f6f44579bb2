/*
 * Feeds a libjpeg decoder from a file stream through callbacks that refill one 64 KB buffer. The
 * decoder holds just a pointer to the embedded manager; the callbacks cast it back to the whole
 * source, which works because the manager is its first member.
 */
#include "graphics/jpeg_source.h"

#include "foundation/file_stream.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

constexpr long kBufferSize = 65536;

JpegStreamSource& SourceOf(j_decompress_ptr cinfo) {
    return *reinterpret_cast<JpegStreamSource*>(cinfo->src);
}

void InitSource(j_decompress_ptr cinfo) {
    SourceOf(cinfo).startOfFile = true;
}

boolean FillInputBuffer(j_decompress_ptr cinfo) {
    JpegStreamSource& source = SourceOf(cinfo);
    long got = source.stream->Read(source.buffer, kBufferSize);
    if (got <= 0) {
        if (source.startOfFile) ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        // The two marker bytes also keep a skip past the end moving until its count runs out.
        source.buffer[0] = 0xFF;
        source.buffer[1] = JPEG_EOI;
        got = 2;
    }
    source.manager.next_input_byte = source.buffer;
    source.manager.bytes_in_buffer = static_cast<std::size_t>(got);
    source.startOfFile = false;
    return kJpegTrue;
}

void SkipInputData(j_decompress_ptr cinfo, long count) {
    if (count <= 0) return;
    jpeg_source_mgr& manager = SourceOf(cinfo).manager;
    // A skip of 250 with 100 bytes buffered takes off 100, refills, then steps 150 into the new
    // data.
    while (count > static_cast<long>(manager.bytes_in_buffer)) {
        count -= static_cast<long>(manager.bytes_in_buffer);
        FillInputBuffer(cinfo);
    }
    manager.next_input_byte += count;
    manager.bytes_in_buffer -= static_cast<std::size_t>(count);
}

void TermSource(j_decompress_ptr) {}

}  // namespace

void InstallJpegStreamSource(j_decompress_ptr cinfo, JpegStreamSource& source, FileStream& stream) {
    source.stream = &stream;
    source.buffer = static_cast<JOCTET*>((*cinfo->mem->alloc_small)(
        reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, kBufferSize));
    source.startOfFile = true;
    source.manager.init_source = InitSource;
    source.manager.fill_input_buffer = FillInputBuffer;
    source.manager.skip_input_data = SkipInputData;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = TermSource;
    // Starting empty makes the decoder's first read call FillInputBuffer.
    source.manager.bytes_in_buffer = 0;
    source.manager.next_input_byte = nullptr;
    cinfo->src = &source.manager;
}

}  // namespace pw::gfx
