// Code of this layer sees the layers below it without qualification.
#pragma once

namespace pw::foundation {}
namespace pw::gfx {}
namespace pw::ui {}

namespace pw::puzzle {
using namespace pw::foundation;
using namespace pw::gfx;
using namespace pw::ui;
}  // namespace pw::puzzle
