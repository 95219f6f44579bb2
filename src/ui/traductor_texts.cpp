// The process-wide dictionary and its accessors by text type.
#include <cstring>
#include <string>

#include "foundation/format.h"
#include "foundation/text_source.h"
#include "ui/layer_namespace.h"
#include "ui/traductor.h"

namespace pw::ui {

namespace {

// Borrowed, not owned: nothing here deletes the dictionary, so it has to stay alive for as long as
// it is installed.
Traductor* current = nullptr;

VString ErrorTextForFoundation(int code) {
    return VString(ErrorText(code));
}

VString GeneralTextForFoundation(int id) {
    return VString(Text(id));
}

// Tests only whether a dictionary is installed, not whether it is loaded; an installed but empty
// one still gets the lookup.
const char* LookupIn(int tip, int id, int atm, int ctx) {
    return current ? current->Lookup(tip, id, atm, ctx, 0) : "";
}

// Copies text with every occurrence of find replaced; the replacement is not scanned again.
void ReplaceEvery(const char* text, const char* find, const char* replacement, VString& out) {
    const std::string source = text;
    const std::size_t findLength = std::strlen(find);
    std::string result;
    std::size_t pos = 0;
    // The search resumes behind each match in the source, so a replacement that itself contains
    // find cannot loop: "a@IDAb" with "X" gives "aX" here, and the tail "b" is added below.
    for (std::size_t match; (match = source.find(find, pos)) != std::string::npos;
         pos = match + findLength) {
        result.append(source, pos, match - pos);
        result.append(replacement);
    }
    result.append(source, pos, std::string::npos);
    out = result.c_str();
}

}  // namespace

Traductor* SetDictionary(Traductor* dictionary) {
    Traductor* previous = current;
    current = dictionary;
    if (dictionary) {
        SetTextSource({ErrorTextForFoundation, GeneralTextForFoundation});
    } else {
        SetTextSource({nullptr, nullptr});
    }
    return previous;
}

Traductor* Dictionary() {
    return current;
}

const char* Text(int id) {
    static VString replaced;
    const char* text = LookupIn(Traductor::kGeneral, id, 0, 0);
    if (!std::strstr(text, "@IDA")) return text;
    const VString identity(IdentityText(0));
    ReplaceEvery(text, "@IDA", identity, replaced);
    // Points into the static buffer, so the next Text call that replaces something overwrites this
    // answer.
    return replaced;
}

const char* Label(int id, int atm, int ctx) {
    return LookupIn(Traductor::kLabel, id, atm, ctx);
}

const char* ErrorText(int code) {
    static VString builtIn;
    // Unlike the other accessors this one also asks for a loaded file, so that code 12 still reads
    // "Error #12" when the dictionary could not be read.
    if (current && current->IsLoaded()) return current->Lookup(Traductor::kError, code, 0, 0, 0);
    builtIn = Format("Error #%i", code);
    return builtIn;
}

const char* ControlText(int id, int ctx) {
    return LookupIn(Traductor::kControl, id, 0, ctx);
}

const char* IdentityText(int id, int ctx) {
    return LookupIn(Traductor::kIdentity, id, 0, ctx);
}

}  // namespace pw::ui
