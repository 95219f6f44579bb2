// A fixture for the picture file tests: the headless screen, a screen
// context for the pictures, a private folder for their files and a capture
// of the error boxes.
#pragma once

#include <memory>

#include "foundation/error_capture.h"
#include "graphics/dc_screen.h"
#include "headless_fixture.h"
#include "jpeg_fixture.h"

using namespace pw::gfx;

namespace graphics_test {

class PictureFileFixture : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        screen_ = std::make_unique<DCScreen>();
    }
    void TearDown() override {
        screen_.reset();
        HeadlessFixture::TearDown();
    }

    picture_test::ScratchFiles files_;
    ErrorCapture boxes_;
    std::unique_ptr<DCScreen> screen_;
};

}  // namespace graphics_test
