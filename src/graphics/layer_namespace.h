// Code of this layer sees the layers below it without qualification.
#pragma once

namespace pw::foundation {}

namespace pw::gfx {
using namespace pw::foundation;
}  // namespace pw::gfx
