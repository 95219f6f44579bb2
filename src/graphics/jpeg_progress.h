// Progress of a JPEG decode: the receiver the caller hands in, and the
// throttle that passes at most one report per 150 ms and never the same
// percentage twice in a row.
#pragma once

#include "graphics/layer_namespace.h"
#include "platform/kernel/win_types.h"

namespace pw::gfx {

class JpegProgress {
  public:
    virtual ~JpegProgress() = default;
    virtual void Progress(double percent) = 0;
};

class JpegProgressThrottle {
  public:
    static constexpr win::DWORD kInterval = 150;

    // Rows done of rows in total, as a truncated percentage, to receiver
    // (when there is one) unless it repeats the last one or comes within
    // kInterval ms of the last report; the clock starts at the first request.
    void Report(JpegProgress* receiver, double done, double total);

    // The one throttle of the process; it is never reset between pictures.
    static JpegProgressThrottle& Shared();

  private:
    int lastPercent_ = -1;
    bool started_ = false;
    win::DWORD lastTime_ = 0;
};

}  // namespace pw::gfx
