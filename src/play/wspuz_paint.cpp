// The table window's painting: the background, the start texts, the board at
// full and half strength, the pieces and the frame around the solved picture.
#include <cstring>

#include "foundation/format.h"
#include "graphics/bmp_blit.h"
#include "graphics/bmp_buf.h"
#include "graphics/brush.h"
#include "graphics/dc.h"
#include "graphics/dc_mem.h"
#include "graphics/drag_sprite.h"
#include "graphics/font.h"
#include "graphics/graphics_init.h"
#include "graphics/pal.h"
#include "graphics/picture_frame.h"
#include "graphics/raster_ops.h"
#include "graphics/standard_objects.h"
#include "platform/gdi/shape.h"
#include "platform/gdi/text.h"
#include "play/invalidate_piece.h"
#include "play/layer_namespace.h"
#include "play/puz.h"
#include "play/table_background.h"
#include "play/wspuz.h"
#include "puzzle/puzzle_file.h"
#include "ui/application.h"
#include "ui/traductor.h"

namespace pw::play {

namespace {

// The paint rectangle grows by this much, so that pieces on its edge are whole.
constexpr int kClipGrowth = 2;
// The start texts lie this far from the left and bottom edges.
constexpr int kStartTextMargin = 4;
constexpr int kVersionText = 26;
constexpr win::COLORREF kWhiteText = 0xFFFFFF;
// The frame around the solved picture: its rings and its profile.
constexpr int kSolvedFrameRings = 12;
// The board at half strength without direct pixels: destination AND pattern, then
// destination OR (source AND NOT pattern).
constexpr win::DWORD kAndPattern = 0xA000C9;
constexpr win::DWORD kOrSourceAndNotPattern = 0xAE0B06;

// "3.3" for version 330: the minor part is the version modulo 100, a tenth of it
// when it ends in 0.
VString VersionNumber(int version) {
    int minor = version % 100;
    if (minor % 10 == 0) minor /= 10;
    return Format("%d.%d", version / 100, minor);
}

Rect Shrunk(const Rect& r, int by) {
    return MakeRect(r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by);
}

bool Meets(const Rect& a, const Rect& b) {
    Rect meet{};
    return meet.Intersect(a, b);
}

}  // namespace

void WSPuz::SelectPalette(DC& dc) {
    if (palette_ != nullptr) palette_->Select(dc);
}

void WSPuz::OnPaint(PaintEvent& event) {
    fullRepaintPending_ = false;
    DC& dc = *event.dc;
    Rect clip = dc.PaintRect();
    if (clip.IsEmpty()) clip = MakeRect(0, 0, ClientWidth(), ClientHeight());
    clip.width = static_cast<std::int16_t>(clip.width + kClipGrowth);
    clip.height = static_cast<std::int16_t>(clip.height + kClipGrowth);
    PaintBackground(dc, 0, &clip);
    ArmBusyCursor(kPaintBusyDelayMs);
    BmpBuf* target =
        event.surface != nullptr && event.surface->HasDirectPixels() ? event.surface : nullptr;
    PaintPieces(dc, clip, target);
    Link().Paint(dc);
    event.SetHandled();
}

// From the bottom of the stacking order to the top; the dragged group floats in
// its sprite.
void WSPuz::PaintPieces(DC& dc, const Rect& clip, BmpBuf* target) {
    if (controller_ == nullptr || !controller_->HasPieceImages()) return;
    const Puzzle& puzzle = controller_->GetPuzzle();
    const PieceRenderer& renderer = controller_->Renderer();
    for (auto it = puzzle.stackingOrder.rbegin(); it != puzzle.stackingOrder.rend(); ++it) {
        const SPuz& piece = puzzle.pieces[*it];
        if ((piece.flags & kPieceInDraggedGroup) != 0) continue;
        if (Meets(piece.cellTableRect, clip)) renderer.DrawPiece(piece, dc, target);
    }
}

void WSPuz::PaintBackground(DC& dc, int, const Rect* clip) {
    if (background_ != nullptr) background_->PaintTableBackground(dc, *this, clip);
    if (!HasPuzzlePieces()) PaintStartText(dc);
    PaintBoard(dc, clip != nullptr ? *clip : dc.PaintRect());
    PaintSolvedFrame(dc);
}

// The product name above the version line, in the bottom-left corner.
void WSPuz::PaintStartText(DC& dc) {
    Application* app = Application::Current();
    Font* font = app != nullptr ? &app->NormalFont() : nullptr;
    Font* previous = font != nullptr ? SelectFont(dc, font) : nullptr;
    const int oldMode = win::SetBkMode(dc.Handle(), win::TRANSPARENT);
    const win::COLORREF oldColour = win::SetTextColor(dc.Handle(), kWhiteText);
    VString version = Format("%s %s", Text(kVersionText), VersionNumber(kProgramVersion).c_str());
    if (!packageVersion_.IsBlank())
        version = Format("%s-%s", version.c_str(), packageVersion_.c_str());
    win::SIZE size{0, 0};
    win::GetTextExtentPoint32A(dc.Handle(), version.c_str(), version.Length(), &size);
    const int versionY = ClientHeight() - kStartTextMargin - size.cy;
    win::TextOutA(dc.Handle(), kStartTextMargin, versionY, version.c_str(), version.Length());
    const char* name = kProductName;
    win::TextOutA(dc.Handle(), kStartTextMargin, versionY - size.cy, name,
                  static_cast<int>(std::strlen(name)));
    win::SetTextColor(dc.Handle(), oldColour);
    win::SetBkMode(dc.Handle(), oldMode);
    if (font != nullptr) SelectFont(dc, previous);
}

void WSPuz::PaintBoard(DC& dc, const Rect& clip) {
    if (!BoardShown() || boardLifted_ || !HasPuzzlePieces()) return;
    BmpBuf* half = controller_->HalfPicture();
    const Rect board = BoardRect();
    if (half == nullptr || !Meets(board, clip)) return;
    const win::RECT outline = ToWinRect(board);
    if (Brush* white = StandardObjects::WhiteBrush())
        win::FrameRect(dc.Handle(), &outline, white->Handle());
    const Rect inner = Shrunk(board, kBoardOutline);
    if (piecesOverBoard_ == 0) {
        win::BitBlt(dc.Handle(), inner.x, inner.y, inner.width, inner.height,
                    half->Context()->Handle(), 0, 0, win::SRCCOPY);
        return;
    }
    PaintBoardAtHalfStrength(dc, inner);
}

// Blended with the table colour where pixels are direct, else every other pixel
// shows the picture and the others the table.
void WSPuz::PaintBoardAtHalfStrength(DC& dc, const Rect& inner) {
    BmpBuf* half = controller_->HalfPicture();
    CheckerArea::Clear();
    if (DirectMode()) {
        BmpBlit blit;
        blit.destDC = &dc;
        blit.destX = inner.x;
        blit.destY = inner.y;
        blit.width = inner.width;
        blit.height = inner.height;
        blit.src = half;
        blit.Tint(background_ != nullptr ? background_->Colour1() : 0);
        return;
    }
    win::POINT origin{0, 0};
    win::GetWindowOrgEx(dc.Handle(), &origin);
    const bool odd = ((origin.x + origin.y) & 1) != 0;
    Brush* pattern = odd ? StandardObjects::InverseCheckerBrush() : StandardObjects::CheckerBrush();
    if (pattern == nullptr) return;
    const win::COLORREF oldText = win::SetTextColor(dc.Handle(), 0x000000);
    const win::COLORREF oldBack = win::SetBkColor(dc.Handle(), 0xFFFFFF);
    const win::HGDIOBJ oldBrush = win::SelectObject(dc.Handle(), pattern->Handle());
    win::PatBlt(dc.Handle(), inner.x, inner.y, inner.width, inner.height, kAndPattern);
    win::BitBlt(dc.Handle(), inner.x, inner.y, inner.width, inner.height, half->Context()->Handle(),
                0, 0, kOrSourceAndNotPattern);
    win::SelectObject(dc.Handle(), oldBrush);
    win::SetBkColor(dc.Handle(), oldBack);
    win::SetTextColor(dc.Handle(), oldText);
    CheckerArea::Set(inner);
}

// The frame runs from the first piece's corner to the last piece's far edges, 12
// pixels outside the picture.
void WSPuz::PaintSolvedFrame(DC& dc) {
    if (!HasPuzzlePieces()) return;
    const Puzzle& puzzle = controller_->GetPuzzle();
    const SPuz& first = puzzle.pieces.front();
    if (!puzzle.IsSolved() || first.rotation != 0 || first.tableIndex != kMainTable) return;
    const SPuz& last = puzzle.pieces.back();
    const int right = last.bodyTablePosition.x + last.body.width;
    const int bottom = last.bodyTablePosition.y + last.body.height;
    const Rect frame = MakeRect(first.bodyTablePosition.x - kSolvedFrameWidth,
                                first.bodyTablePosition.y - kSolvedFrameWidth,
                                right - first.bodyTablePosition.x + 2 * kSolvedFrameWidth,
                                bottom - first.bodyTablePosition.y + 2 * kSolvedFrameWidth);
    SelectPalette(dc);
    PictureFrame(dc, frame, kSolvedFrameRings, controller_->FrameColour(), kFrameProfileFlatMiddle,
                 true);
}

}  // namespace pw::play
