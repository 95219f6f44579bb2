// The JPEG decoder's data source: reads the compressed bytes from one of our
// file streams, from its current position on. A stream that ends early gets
// an end-of-image marker, so the decoder finishes the picture with what it
// has; a stream with no data at all is the decoder's "empty input" error.
#pragma once

#include "graphics/jpeg_lib.h"
#include "graphics/layer_namespace.h"

namespace pw::foundation {
class FileStream;
}

namespace pw::gfx {

struct JpegStreamSource {
    jpeg_source_mgr manager;  // first: the decoder sees only this part
    FileStream* stream;
    JOCTET* buffer;
    bool startOfFile;
};

// Makes source the data source of cinfo; its buffer comes from the
// decoder's permanent pool.
void InstallJpegStreamSource(j_decompress_ptr cinfo, JpegStreamSource& source, FileStream& stream);

}  // namespace pw::gfx
