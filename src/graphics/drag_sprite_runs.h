// MaskRuns: the rows of an Alpha mask cut into runs of one kind each, so
// that a composition repeated with the same mask (every move of a drag
// sprite) copies the runs that take one surface whole and blends only the
// rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/bmp_blit_lanes.h"
#include "graphics/layer_namespace.h"
#include "graphics/pack_colour.h"

namespace pw::gfx {

class BmpBufDIB;

class MaskRuns {
  public:
    // What Alpha does with a pixel for its mask value.
    using Kind = RunKind;
    using Run = PixelRun;

    // Cuts rows 0 .. height - 1, pixels 0 .. width - 1, of mask into runs.
    // A blend run shorter than minBlend pixels is widened to that (as far as
    // the row allows) over its neighbours: blending gives their pixels too,
    // and the vector loops take only runs at least one vector wide.
    void Build(const BmpBufDIB& mask, int width, int height, const PixelFormat& format,
               int minBlend = 1);
    void Clear();
    bool IsBuilt() const { return built_; }

    // The runs of row y, left to right, covering the row.
    const Run* RowBegin(int y) const { return runs_.data() + rowStarts_[y]; }
    const Run* RowEnd(int y) const { return runs_.data() + rowStarts_[y + 1]; }
    // All runs, row after row; row y's start at RowStarts()[y].
    const Run* AllRuns() const { return runs_.data(); }
    const std::size_t* RowStarts() const { return rowStarts_.data(); }

  private:
    void AddRow(const std::vector<Kind>& kinds);

    std::vector<Run> runs_;
    std::vector<std::size_t> rowStarts_;
    bool built_ = false;
};

}  // namespace pw::gfx
