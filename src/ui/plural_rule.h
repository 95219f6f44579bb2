// The plural of a dictionary word built by rule, for the languages whose dictionaries may
// leave plurals out. Texts are Windows-1252.
#pragma once

#include "foundation/vstring.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// Spanish ("cas"): a final vowel takes "s", anything else "es". Catalan ("cat"): a final
// a or e becomes "es", a final o or u takes "ns"; anything else takes "s". Other languages
// keep the singular.
void BuildPlural(const char* language, const char* singular, VString& plural);

}  // namespace pw::ui
