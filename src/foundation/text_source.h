// Where the foundation gets the texts it shows: the error text of a Status
// code and the general text with a given id. The dictionary installs its
// lookups at load time; until then the built-in answers are used.
#pragma once

#include "foundation/vstring.h"

namespace pw::foundation {

using ErrorTextLookup = VString (*)(int code);
using GeneralTextLookup = VString (*)(int id);

struct TextSource {
    ErrorTextLookup errorText;
    GeneralTextLookup generalText;
};

// Installs the lookups (a null member restores that built-in answer) and
// answers the ones in use before.
TextSource SetTextSource(TextSource source);

// The error text of a code; built in: "Error #%i" with the code.
VString ErrorTextOf(int code);

// The general text with that id; built in: the empty text, as an empty
// dictionary answers.
VString GeneralText(int id);

}  // namespace pw::foundation
