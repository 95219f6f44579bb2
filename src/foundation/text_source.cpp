/*
 * Routes text requests through a replaceable pair of function pointers, which start as the
 * built-in ones. SetTextSource swaps null members for built-ins, so the lookups can call without a
 * check; passing its answer back restores the earlier pair.
 */
#include "foundation/text_source.h"

#include "foundation/format.h"

namespace pw::foundation {

namespace {

VString BuiltInErrorText(int code) {
    return Format("Error #%i", code);
}

VString BuiltInGeneralText(int) {
    return VString();
}

TextSource current{BuiltInErrorText, BuiltInGeneralText};

}  // namespace

TextSource SetTextSource(TextSource source) {
    TextSource previous = current;
    current.errorText = source.errorText ? source.errorText : BuiltInErrorText;
    current.generalText = source.generalText ? source.generalText : BuiltInGeneralText;
    return previous;
}

VString ErrorTextOf(int code) {
    return current.errorText(code);
}

VString GeneralText(int id) {
    return current.generalText(id);
}

}  // namespace pw::foundation
