/*
 * Counts the live ControlUpdate objects, so nested updates stay active until the last one ends.
 */
#include "ui/control_update.h"

#include "ui/layer_namespace.h"

namespace pw::ui {

namespace {

int gUpdating = 0;

}  // namespace

ControlUpdate::ControlUpdate() {
    ++gUpdating;
}

ControlUpdate::~ControlUpdate() {
    --gUpdating;
}

bool ControlUpdate::Active() {
    return gUpdating > 0;
}

}  // namespace pw::ui
