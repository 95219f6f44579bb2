// StubTable: a TableWindow that does nothing and answers the plain defaults, for
// tests and benchmarks that need a table but only some of what it does; each
// overrides the members it cares about.
#pragma once

#include <vector>

#include "play/table_window.h"

namespace play_test {

using namespace pw::play;

class StubTable : public TableWindow {
  public:
    // PauseLock.
    bool Take(win::DWORD) override { return true; }
    void Release() override {}

    // PlayTable.
    int ClientWidth() const override { return width; }
    int ClientHeight() const override { return height; }
    Point BoardOrigin() const override { return Point{0, 0}; }
    void ExcludedAreas(std::vector<Rect>&, int) const override {}
    void InvalidatePiece(const SPuz&) override {}
    void InvalidateArea(const Rect&) override {}
    bool FullRepaintPending() const override { return false; }
    void UpdateNow() override {}
    void RepaintAll() override {}
    void RecountBoard(SPuz&) override {}
    bool HasDragSprite() const override { return false; }
    void MoveDragSprite(const SPuz&) override {}
    void BeginGlide(SPuz&, Point) override {}
    void EndGlide(SPuz&) override {}
    Status TurnPiece(SPuz&, int, const Point*) override { return StatusOk; }
    void AnimateTurn(const Rect&, Point, int) override {}
    void RedrawJoinedBevel(SPuz&, int) override {}
    void BeginScatterDrawing() override {}
    void DrawPieceNow(const SPuz&) override {}
    void EndScatterDrawing() override {}
    void ArmBusyCursor(int) override {}
    void RefreshCursor() override {}

    // TableWindow.
    win::HWND SystemWindow() const override { return window; }
    int ColourDepth() const override { return depth; }
    Pal* FramePalette() const override { return nullptr; }
    bool HasController() const override { return true; }
    bool IsMainTable() const override { return mainTable; }
    bool FramedPreviewArea(Rect&) const override { return false; }

    win::HWND window = nullptr;
    int width = 1024;
    int height = 768;
    int depth = 32;
    bool mainTable = true;
};

}  // namespace play_test
