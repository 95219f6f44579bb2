/*
 * Shows the error box for ArrayP's failed removals, outside the template.
 */
#include "foundation/array_p.h"

namespace pw::foundation {

void ReportMissingPointer() {
    ShowErrorBox(nullptr, "ArrayP Delete CL * ??", "Error", win::MB_OK | win::MB_ICONHAND);
}

}  // namespace pw::foundation
