/*
 * Moves blocks of pixels between surfaces under a ternary raster operation. The exported calls
 * turn device contexts and coordinates into one request, and Blit picks the cheapest route for it:
 * a straight byte copy, a fill without source, a row by row copy, or a stretch that drops or
 * combines pixels. Each route walks the clip rectangles of the destination, brings source rows
 * into the target's pixel values and merges them in. The touched area is then reported as screen
 * damage. A source that is also the target is copied first, so later steps can treat the two as
 * separate surfaces.
 */
#include "platform/gdi/blit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/paint.h"
#include "platform/gdi/pixel_converter.h"
#include "platform/gdi/raster_row.h"
#include "platform/gdi/rop.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// A copy of part of a surface, for copies whose source and destination
// overlap in one surface.
std::shared_ptr<Surface> Snapshot(const Surface& source, const RECT& rect) {
    // The copy has the source's format and colours, so raw pixel values can be moved across
    // without conversion. The rectangle must lie inside the source; Blit cuts it to the source
    // bounds first.
    SurfaceFormat format = source.Format();
    format.top_down = true;
    auto copy = Surface::Create(rect.right - rect.left, rect.bottom - rect.top, format,
                                source.SharedColours());
    // A failed allocation is passed on as null, and Blit then returns FALSE before it has drawn
    // anything.
    if (!copy) return nullptr;
    std::vector<DWORD> row(static_cast<std::size_t>(copy->Width()));
    for (LONG y = rect.top; y < rect.bottom; ++y) {
        source.ReadRow(rect.left, y, copy->Width(), row.data());
        copy->WriteRow(0, y - rect.top, copy->Width(), row.data());
    }
    return copy;
}

// The rectangles have their left and top edges first, so the signs of the requested extents
// survive only in the mirror flags.
struct Geometry {
    RECT dest;    // surface coordinates, normalised
    RECT source;  // source surface coordinates, normalised
    bool mirror_x = false;
    bool mirror_y = false;
    bool stretch = false;
};

Geometry MakeGeometry(const DeviceContext& dc, const BlitRequest& r) {
    Geometry g;
    // Only the corner goes through the coordinate mapping. The extents are added to it unscaled
    // and with their signs, so a width of -10 at x 50 normalises to 40..50.
    const POINT p = dc.ToSurface(POINT{r.x, r.y});
    g.dest = NormalizedRect(RECT{p.x, p.y, p.x + r.width, p.y + r.height});
    g.source =
        NormalizedRect(RECT{r.src_x, r.src_y, r.src_x + r.src_width, r.src_y + r.src_height});
    // Two negative extents cancel out: -10 onto -10 is a plain copy, while -10 onto 10 is
    // mirrored.
    g.mirror_x = (r.width < 0) != (r.src_width < 0);
    g.mirror_y = (r.height < 0) != (r.src_height < 0);
    // A mirrored copy of equal size counts as a stretch too, because the unstretched route can
    // only shift pixels by a fixed offset.
    g.stretch = g.mirror_x || g.mirror_y || std::abs(r.width) != std::abs(r.src_width) ||
                std::abs(r.height) != std::abs(r.src_height);
    return g;
}

// Source coordinate of destination offset i along one axis.
LONG MapAxis(LONG i, LONG dest_len, LONG src_start, LONG src_len, bool mirror) {
    // The 64-bit product keeps large extents from overflowing. Shrinking 8 to 4 maps offsets 0, 1,
    // 2, 3 to 0, 2, 4, 6; enlarging 2 to 4 gives 0, 0, 1, 1. dest_len must not be zero, which Blit
    // ensures by leaving early on an empty destination.
    LONG j = static_cast<LONG>((static_cast<long long>(i) * src_len) / dest_len);
    // Counts from the far end instead: with src_len 8, offset 2 becomes 5.
    if (mirror) j = src_len - 1 - j;
    return src_start + j;
}

// Uses the bounding box of the clip, not its single rectangles, so the reported area can be larger
// than what was painted.
void ReportDamage(const DeviceContext& dc, const RECT& rect) {
    ReportScreenDamage(dc, IntersectRects(rect, dc.EffectiveClip().Box()));
}

// SRCCOPY between surfaces of one format of whole bytes per pixel: rows of
// bytes.
void CopyBytes(DeviceContext& dc, const RECT& dest, const Surface& source, LONG dx, LONG dy) {
    // There are no bounds checks here: the caller must have cut dest to where the source has
    // pixels. The surfaces must also be distinct, since memcpy does not allow overlapping memory.
    Surface& target = *dc.surface;
    const std::size_t bytes_per_pixel = static_cast<std::size_t>(source.Bits() / 8);
    // The steps are signed and taken from each surface separately, so the two may store their rows
    // in opposite directions.
    const std::ptrdiff_t to_step = target.RowStep();
    const std::ptrdiff_t from_step = source.RowStep();
    ForEachClipRect(dc, dest, [&](const RECT& r) {
        const std::size_t n = static_cast<std::size_t>(r.right - r.left) * bytes_per_pixel;
        BYTE* to = target.Row(r.top) + r.left * bytes_per_pixel;
        // dx and dy are destination minus source, so subtracting them leads back to the source
        // pixel. With dx 13, destination column 15 reads source column 2.
        const BYTE* from = source.Row(r.top - dy) + (r.left - dx) * bytes_per_pixel;
        for (LONG i = 0; i < r.bottom - r.top; ++i)
            std::memcpy(to + i * to_step, from + i * from_step, n);
    });
}

// A SRCCOPY of equal extents from another surface of the same format with
// whole bytes per pixel needs no pattern, no conversion and no snapshot.
bool IsPlainCopy(const DeviceContext& dc, const BlitRequest& r) {
    // Pixels of less than 8 bits share bytes and cannot be moved this way. Zero and negative
    // extents are left to the general route, which normalises them.
    return Rop3Index(r.rop) == 0xCC && r.source != nullptr && r.source != dc.surface.get() &&
           r.width > 0 && r.height > 0 && r.width == r.src_width && r.height == r.src_height &&
           r.source->Bits() >= 8 && r.source->SameFormat(*dc.surface);
}

BOOL PlainCopy(DeviceContext& dc, const BlitRequest& r) {
    const POINT p = dc.ToSurface(POINT{r.x, r.y});
    // The offset comes from the uncut corners, so cutting the rectangle afterwards does not shift
    // the picture.
    const LONG dx = p.x - r.src_x, dy = p.y - r.src_y;
    const RECT wanted{p.x, p.y, p.x + r.width, p.y + r.height};
    // Destination pixels without a source pixel stay untouched. For x 10, src_x -3 and width 8, dx
    // is 13 and the cut rectangle starts at 13, so columns 10 to 12 are left alone.
    const RECT dest = IntersectRects(wanted, OffsetRectBy(r.source->Bounds(), dx, dy));
    // A copy that lies wholly outside the source counts as success, not as an error.
    if (RectEmpty(dest)) return TRUE;
    CopyBytes(dc, dest, *r.source, dx, dy);
    ReportDamage(dc, dest);
    return TRUE;
}

// Pixel-for-pixel copy; `dest` is already cut to where the source exists.
void CopyRows(DeviceContext& dc, const RECT& dest, const Surface& source, LONG dx, LONG dy,
              const PixelConverter& converter, BYTE rop, const Pattern* pattern) {
    Surface& target = *dc.surface;
    // With values that need no conversion and whole bytes per pixel, a plain source copy needs no
    // row buffers. Blit's snapshots reach this shortcut as well, since IsPlainCopy turns down a
    // source that is the target.
    if (rop == 0xCC && converter.Identity() && source.Bits() == target.Bits() &&
        source.Bits() >= 8) {
        CopyBytes(dc, dest, source, dx, dy);
        return;
    }
    RowBuffers buffers;
    ForEachClipRect(dc, dest, [&](const RECT& r) {
        const int n = r.right - r.left;
        buffers.Reserve(n);
        for (LONG y = r.top; y < r.bottom; ++y) {
            // Where the values need no conversion the row may be usable in place. A null result
            // falls back to reading the row into the buffer, which also serves the converted case.
            const DWORD* src =
                converter.Identity() ? DirectRow(source, r.left - dx, y - dy) : nullptr;
            if (src == nullptr) {
                source.ReadRow(r.left - dx, y - dy, n, buffers.source.data());
                // Converts in place, so the buffer holds source values before this call and target
                // values after it.
                converter.Convert(buffers.source.data(), buffers.source.data(), n);
                src = buffers.source.data();
            }
            RopSurfaceRow(target, r.left, y, n, rop, src, pattern, buffers);
        }
    });
}

// Source column of every destination column of the operation (or -1 where
// the source surface has none).
std::vector<LONG> ColumnMap(const Geometry& g, const Surface& source) {
    // The result is indexed by the offset from the left edge of the unclipped destination, not by
    // surface column. Clipped drawing must subtract that edge, or the picture would slide with the
    // clip.
    const LONG dest_w = g.dest.right - g.dest.left, src_w = g.source.right - g.source.left;
    std::vector<LONG> columns(static_cast<std::size_t>(dest_w));
    for (LONG i = 0; i < dest_w; ++i) {
        const LONG sx = MapAxis(i, dest_w, g.source.left, src_w, g.mirror_x);
        columns[i] = sx >= 0 && sx < source.Width() ? sx : -1;
    }
    return columns;
}

// Narrows the destination columns [first, last) to those with a source
// column; false when none has one. The mapping is monotonic, so they are one run.
bool SourcedColumns(const std::vector<LONG>& columns, LONG dest_left, LONG& first, LONG& last) {
    // first and last come in as surface columns and are narrowed in place from both ends. Once
    // this returns true, each column between them has a valid source column.
    while (first < last && columns[first - dest_left] < 0)
        ++first;
    while (last > first && columns[last - 1 - dest_left] < 0)
        --last;
    return first < last;
}

void StretchRows(DeviceContext& dc, const Geometry& g, const Surface& source,
                 const PixelConverter& converter, BYTE rop, const Pattern* pattern) {
    Surface& target = *dc.surface;
    const LONG dest_h = g.dest.bottom - g.dest.top, src_h = g.source.bottom - g.source.top;
    // The column map is worked out once for the whole operation and shared by all clip rectangles
    // and rows.
    const std::vector<LONG> columns = ColumnMap(g, source);
    std::vector<DWORD> source_row(static_cast<std::size_t>(source.Width()));
    RowBuffers buffers;
    ForEachClipRect(dc, g.dest, [&](const RECT& r) {
        LONG first = r.left, last = r.right;
        if (!SourcedColumns(columns, g.dest.left, first, last)) return;
        // A mirrored map runs downwards, so either end can hold the smallest column. Columns 7, 5,
        // 3 give low 3 and count 5, and just that slice of the row is read and converted.
        const LONG a = columns[first - g.dest.left], b = columns[last - 1 - g.dest.left];
        const LONG low = std::min(a, b), count = std::max(a, b) - low + 1;
        buffers.Reserve(last - first);
        DWORD* values = buffers.source.data();
        for (LONG y = r.top; y < r.bottom; ++y) {
            const LONG sy = MapAxis(y - g.dest.top, dest_h, g.source.top, src_h, g.mirror_y);
            // A row with no source leaves the destination row as it was; it is not filled.
            if (sy < 0 || sy >= source.Height()) continue;
            source.ReadRow(low, sy, count, source_row.data());
            converter.Convert(source_row.data(), source_row.data(), count);
            // source_row starts at column low, hence the subtraction.
            for (LONG x = first; x < last; ++x)
                values[x - first] = source_row[columns[x - g.dest.left] - low];
            RopSurfaceRow(target, first, y, last - first, rop, values, pattern, buffers);
        }
    });
}

// Source offsets [first, last) that destination offset i stands for along
// one axis: one when enlarging, every eliminated one too when shrinking.
struct SourceSpan {
    LONG first;
    LONG last;
};

// Neighbouring spans meet without gaps or overlap when shrinking. For 10 source pixels onto 4 they
// are 0..2, 2..5, 5..7 and 7..10, with the end left out.
SourceSpan SpanOf(LONG i, LONG dest_len, LONG src_len) {
    const LONG a = static_cast<LONG>((static_cast<long long>(i) * src_len) / dest_len);
    LONG b = static_cast<LONG>((static_cast<long long>(i + 1) * src_len) / dest_len);
    // When enlarging, both ends can round to the same offset. The span is then widened to one
    // pixel, so it is not empty.
    if (b <= a) b = a + 1;
    return SourceSpan{a, b};
}

// Source coordinate of offset j (counted in drawing order) along one axis.
LONG SourceAt(LONG j, LONG src_start, LONG src_len, bool mirror) {
    // Applies the same mirroring as MapAxis, so the first offset of a span leads to the very
    // column that ColumnMap holds.
    return src_start + (mirror ? src_len - 1 - j : j);
}

// The BLACKONWHITE and WHITEONBLACK modes: pixels a shrinking copy
// eliminates are combined with the kept ones by AND (black wins) or OR
// (white wins) instead of being dropped.
void StretchRowsCombining(DeviceContext& dc, const Geometry& g, const Surface& source,
                          const PixelConverter& converter, BYTE rop, const Pattern* pattern,
                          bool with_and) {
    Surface& target = *dc.surface;
    const LONG dest_w = g.dest.right - g.dest.left, dest_h = g.dest.bottom - g.dest.top;
    const LONG src_w = g.source.right - g.source.left, src_h = g.source.bottom - g.source.top;
    const std::vector<LONG> columns = ColumnMap(g, source);
    // Works on values already converted for the target, not on the source's own pixel values.
    const auto combine = [with_and](DWORD a, DWORD b) { return with_and ? a & b : a | b; };
    std::vector<DWORD> row(static_cast<std::size_t>(source.Width()));
    std::vector<DWORD> merged(static_cast<std::size_t>(source.Width()));
    RowBuffers buffers;
    ForEachClipRect(dc, g.dest, [&](const RECT& r) {
        LONG first = r.left, last = r.right;
        if (!SourcedColumns(columns, g.dest.left, first, last)) return;
        buffers.Reserve(last - first);
        DWORD* values = buffers.source.data();
        for (LONG y = r.top; y < r.bottom; ++y) {
            const SourceSpan rows = SpanOf(y - g.dest.top, dest_h, src_h);
            // Set by the first row of the span that exists in the source. That row initialises
            // merged and later ones are combined into it; testing for the first offset instead
            // would fail when that row lies outside the source.
            bool any = false;
            for (LONG k = rows.first; k < rows.last; ++k) {
                const LONG sy = SourceAt(k, g.source.top, src_h, g.mirror_y);
                if (sy < 0 || sy >= source.Height()) continue;
                // Reads the full width, so merged can be indexed directly by source column.
                source.ReadRow(0, sy, source.Width(), row.data());
                converter.Convert(row.data(), row.data(), source.Width());
                for (int x = 0; x < source.Width(); ++x) {
                    merged[x] = any ? combine(merged[x], row[x]) : row[x];
                }
                any = true;
            }
            if (!any) continue;
            for (LONG x = first; x < last; ++x) {
                const SourceSpan cols = SpanOf(x - g.dest.left, dest_w, src_w);
                // SourcedColumns has removed the -1 entries, so this index is valid. The loop
                // below starts one past cols.first because that pixel is already in value.
                DWORD value = merged[columns[x - g.dest.left]];
                for (LONG k = cols.first + 1; k < cols.last; ++k) {
                    const LONG sx = SourceAt(k, g.source.left, src_w, g.mirror_x);
                    if (sx >= 0 && sx < source.Width()) value = combine(value, merged[sx]);
                }
                values[x - first] = value;
            }
            RopSurfaceRow(target, first, y, last - first, rop, values, pattern, buffers);
        }
    });
}

// One shrinking axis is enough. The spans of an axis that does not shrink hold one pixel each, so
// combining changes nothing along it.
bool Shrinks(const Geometry& g) {
    return g.source.right - g.source.left > g.dest.right - g.dest.left ||
           g.source.bottom - g.source.top > g.dest.bottom - g.dest.top;
}

}  // namespace

BOOL Blit(DeviceContext& dc, const BlitRequest& request) {
    if (!dc.surface) return FALSE;
    if (IsPlainCopy(dc, request)) return PlainCopy(dc, request);
    const BYTE rop = Rop3Index(request.rop);
    const bool uses_source = RopUsesSource(rop);
    Pattern pattern;
    if (RopUsesPattern(rop)) {
        pattern = PatternForBrush(dc, dc.state.brush);
        if (pattern.null) return TRUE;  // a hollow brush paints nothing
    }
    // A null pointer tells the row routines that the operation has no pattern.
    const Pattern* used_pattern = RopUsesPattern(rop) ? &pattern : nullptr;
    Geometry g = MakeGeometry(dc, request);
    // Zero extents end here as success. This also keeps the divisions in MapAxis and SpanOf from
    // dividing by zero.
    if (RectEmpty(g.dest)) return TRUE;
    // Operations that use neither source nor pattern come this way too, with the pattern left at
    // its defaults.
    if (!uses_source) {
        PaintRect(dc, g.dest, pattern, rop);
        ReportDamage(dc, g.dest);
        return TRUE;
    }
    if (request.source == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (RectEmpty(g.source)) return TRUE;

    std::shared_ptr<Surface> snapshot;
    const Surface* source = request.source;
    if (source == dc.surface.get()) {
        // Read the overlapping source before any of it is overwritten.
        const RECT needed = IntersectRects(g.source, source->Bounds());
        if (RectEmpty(needed)) return TRUE;
        snapshot = Snapshot(*source, needed);
        if (!snapshot) return FALSE;
        // The local shared pointer keeps the copy alive until all rows are drawn.
        source = snapshot.get();
        // Rebases the source onto the copy without cutting it, so the scale stays the same. For
        // source columns 20..60 on a surface 50 wide, the copy holds 30 columns and the rectangle
        // becomes 0..40; the last ten have no source and are skipped.
        g.source = OffsetRectBy(g.source, -needed.left, -needed.top);
    }
    const PixelConverter converter(dc, *source, request.source_dc);
    if (g.stretch) {
        const int mode = dc.state.stretch_mode;
        // The combining modes matter just when pixels are lost. Enlarging and the other modes pick
        // the nearest pixel.
        if ((mode == BLACKONWHITE || mode == WHITEONBLACK) && Shrinks(g)) {
            StretchRowsCombining(dc, g, *source, converter, rop, used_pattern,
                                 mode == BLACKONWHITE);
        } else {
            StretchRows(dc, g, *source, converter, rop, used_pattern);
        }
        ReportDamage(dc, g.dest);
        return TRUE;
    }
    const LONG dx = g.dest.left - g.source.left, dy = g.dest.top - g.source.top;
    const RECT dest = IntersectRects(g.dest, OffsetRectBy(source->Bounds(), dx, dy));
    if (RectEmpty(dest)) return TRUE;
    CopyRows(dc, dest, *source, dx, dy, converter, rop, used_pattern);
    ReportDamage(dc, dest);
    return TRUE;
}

namespace {

BOOL BlitBetween(HDC dest, int x, int y, int width, int height, HDC src, int src_x, int src_y,
                 int src_width, int src_height, DWORD rop) {
    // For a DC that is not a memory DC this object holds the screen lock until the function
    // returns, so the surface cannot be exchanged halfway through the drawing.
    const DrawingDC target = LookupDrawingDC(dest);
    if (target == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    BlitRequest request;
    request.x = x;
    request.y = y;
    request.width = width;
    request.height = height;
    request.rop = rop;
    // The source handle is not looked at when the operation has no use for it, so a null or stale
    // one does no harm here.
    if (!RopUsesSource(Rop3Index(rop))) return Blit(*target, request);
    const DrawingDC source = LookupDrawingDC(src);
    if (source == nullptr || !source->surface) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // The corner is converted here because Blit expects source positions in surface coordinates.
    // The extents keep their signs for the mirror test.
    const POINT p = source->ToSurface(POINT{src_x, src_y});
    // The request borrows both pointers; the local source keeps the DC alive during the call.
    request.source = source->surface.get();
    request.source_dc = source.get();
    request.src_x = p.x;
    request.src_y = p.y;
    request.src_width = src_width;
    request.src_height = src_height;
    return Blit(*target, request);
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int src_x, int src_y,
            DWORD rop) {
    if (width < 0 || height < 0) {
        // A negative extent reaches back from (x, y), as a rectangle would.
        if (width < 0) {
            // The shift must come before the sign is flipped. With x 50 and width -20 the copy
            // covers 30..50, and src_x moves back by the same 20, so the picture is not mirrored.
            x += width;
            src_x += width;
            width = -width;
        }
        if (height < 0) {
            y += height;
            src_y += height;
            height = -height;
        }
    }
    return BlitBetween(dest, x, y, width, height, src, src_x, src_y, width, height, rop);
}

// Negative extents are passed on as they are, since opposite signs are how a caller asks for a
// mirrored picture.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int src_x, int src_y,
                int src_width, int src_height, DWORD rop) {
    return BlitBetween(dest, x, y, width, height, src, src_x, src_y, src_width, src_height, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    const BYTE index = Rop3Index(rop);
    // An operation that needs a source is refused up front, since there is no source handle to
    // pass on.
    if (RopUsesSource(index)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return BlitBetween(hdc, x, y, width, height, nullptr, 0, 0, 0, 0, rop);
}

}  // namespace win
