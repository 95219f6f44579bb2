/*
 * Builds texts from printf formats and from dictionary texts. Format and FormatText gather their
 * arguments for FormatArgs, which prints into a fixed buffer. SubstituteText and HasTextPlace walk
 * the text themselves and must agree on how "%%" and "%s" are read.
 */
#include "foundation/format.h"

#include <cstdio>

#include "foundation/error_reporter.h"
#include "foundation/text_source.h"

namespace pw::foundation {

namespace {

void ReportOverflow() {
    ShowErrorBox(DefaultOwner(), "VString owflw", "Error", win::MB_OK | win::MB_ICONHAND);
}

}  // namespace

VString FormatArgs(const char* format, va_list args) {
    if (!format) return VString();
    char buffer[kFormatBufferSize];
    const int wanted = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (wanted < 0) return VString();
    // vsnprintf answers the length it wanted without the terminating 0, so 2047 characters still
    // fit and 2048 do not.
    if (wanted >= kFormatBufferSize) ReportOverflow();
    return VString(buffer);
}

VString SubstituteText(const char* base, const char* text) {
    VString result;
    bool substituted = false;
    for (const char* p = base ? base : ""; *p; ++p) {
        // Tested before "%s", so "%%s" comes out as a literal "%s".
        if (p[0] == '%' && p[1] == '%') {
            result.Append('%');
            ++p;
        } else if (p[0] == '%' && p[1] == 's' && !substituted) {
            // Later places are copied unchanged: "%s, %s" with "a" gives "a, %s".
            result.Append(text ? text : "");
            substituted = true;
            ++p;
        } else {
            result.Append(*p);
        }
    }
    return result;
}

bool HasTextPlace(const char* text) {
    for (const char* p = text ? text : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == '%') {
            ++p;
        } else if (p[0] == '%' && p[1] == 's') {
            return true;
        }
    }
    return false;
}

VString Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    VString result = FormatArgs(format, args);
    va_end(args);
    return result;
}

VString FormatText(int textId, ...) {
    // The arguments must match the places in the dictionary text; the compiler cannot check them
    // here as it does for Format.
    const VString format = GeneralText(textId);
    va_list args;
    va_start(args, textId);
    VString result = FormatArgs(format, args);
    va_end(args);
    return result;
}

VString NumberText(double value, int decimals) {
    if (decimals < 0) return Format("%lf", value);
    return Format("%.*lf", decimals, value);
}

}  // namespace pw::foundation
