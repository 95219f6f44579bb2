/*
 * Holds one detail text and a flag telling whether it was set, shared by all Status values.
 */
#include "foundation/status_detail.h"

namespace pw::foundation {

VString& StatusDetail::Shared() {
    // Created on first use, so Status objects built during static initialisation can already reach
    // it.
    static VString text;
    return text;
}

bool& StatusDetail::SetFlag() {
    static bool isSet = false;
    return isSet;
}

void StatusDetail::Set(const char* text) {
    Shared().Assign(text);
    SetFlag() = true;
}

void StatusDetail::Add(const char* text) {
    Shared().Append(text);
    SetFlag() = true;
}

void StatusDetail::Clear() {
    Shared().Clear();
    SetFlag() = false;
}

VString StatusDetail::Text() {
    return SetFlag() ? Shared() : VString();
}

bool StatusDetail::IsSet() {
    return SetFlag();
}

}  // namespace pw::foundation
