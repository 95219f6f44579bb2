// Graphics start-up: finds out the display's pixel format and whether the
// program may write the pixels of bitmap sections itself (direct mode), makes
// the standard pens and brushes, decides the table colour and drops the
// shared scratch images so that they are made again in the new format.
// Called at program start and each time a puzzle is opened; surfaces made
// before keep their old format.
#pragma once
#include "graphics/layer_namespace.h"

namespace pw::gfx {

// Runs the display probe and sets gPixelFormat (pack_colour.h).
void GraphicsInit();

// Asks the screen's context whether the device is palette-based and stores
// the answer; PaletteDisplay answers the stored value.
bool IsPaletteDisplay();
bool PaletteDisplay();

// True when the last GraphicsInit chose direct mode.
bool DirectMode();

// Owners of shared scratch images (the table drawing's bitmap, the drag
// sprite's surface) register how to release them; every GraphicsInit calls
// each registered function once. Registering the same function twice has no
// further effect.
using ScratchRelease = void (*)();
void AddScratchRelease(ScratchRelease release);

}  // namespace pw::gfx
