// Code of this layer sees the layers below it without qualification.
#pragma once

namespace pw::foundation {}
namespace pw::gfx {}
namespace pw::ui {}
namespace pw::puzzle {}
namespace pw::play {}

namespace pw::app {
using namespace pw::foundation;
using namespace pw::gfx;
using namespace pw::ui;
using namespace pw::puzzle;
using namespace pw::play;
}  // namespace pw::app
