#include "graphics/dc_screen.h"

DCScreen::DCScreen() : DC(nullptr, nullptr, kScreenWhenNoWindow) {}

// The base class puts the objects back and releases the screen's context.
DCScreen::~DCScreen() = default;
