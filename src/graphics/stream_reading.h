// The frame of every picture reader: a stream that is not open is opened for
// reading (its failure is the answer) and closed again after the read.
#pragma once

#include "foundation/file_stream.h"
#include "foundation/status.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

template <typename Read>
Status ReadFromStream(FileStream& s, Read read) {
    const bool openedHere = !s.IsOpen();
    if (openedHere) {
        Status opened = s.Open(FileStream::kReadOnly);
        if (opened.Failed()) return opened;
    }
    Status result = read();
    if (openedHere) s.CloseReporting();
    return result;
}

}  // namespace pw::gfx
