/*
 * Routes error boxes through a replaceable sink and looks up a default owner through a replaceable
 * source. Both pointers are atomic, so they can be exchanged while another thread shows a box.
 */
#include "foundation/error_reporter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace pw::foundation {

namespace {

int WriteToStandardError(const ErrorBox& box) {
    std::fprintf(stderr, "[%s] %s\n", *box.caption != '\0' ? box.caption : "Error", box.text);
    std::fflush(stderr);
    return win::DefaultButtonOf(box.type);
}

// Boxes may come from any thread (a worker's failed allocation).
std::atomic<ErrorSink> currentSink{WriteToStandardError};
std::atomic<OwnerSource> currentOwnerSource{nullptr};

void HandleFailedNew() {
    OutOfMemory();
}

}  // namespace

ErrorSink SetErrorSink(ErrorSink sink) {
    return currentSink.exchange(sink ? sink : WriteToStandardError);
}

OwnerSource SetDefaultOwnerSource(OwnerSource source) {
    return currentOwnerSource.exchange(source);
}

int ShowErrorBox(win::HWND owner, const char* text, const char* caption, win::UINT type) {
    // Null texts become empty ones, so sinks can read both without checking. The owner is passed
    // on as given; callers wanting the default one pass DefaultOwner().
    return currentSink.load()(ErrorBox{owner, text ? text : "", caption ? caption : "", type});
}

win::HWND DefaultOwner() {
    const OwnerSource source = currentOwnerSource.load();
    return source ? source() : nullptr;
}

void OutOfMemory() {
    ShowErrorBox(nullptr, "Memory allocation failed", "",
                 win::MB_OK | win::MB_ICONHAND | win::MB_SYSTEMMODAL);
    // A new-handler that returned without freeing memory would be called again by operator new,
    // endlessly.
    std::exit(-1);
}

void InstallOutOfMemoryHandler() {
    std::set_new_handler(HandleFailedNew);
}

}  // namespace pw::foundation
