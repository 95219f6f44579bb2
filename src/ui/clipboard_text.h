// Text on the clipboard. Every clipboard operation is owned by the application's
// utility window; the clipboard is opened once and kept open by nested users, so that
// an operation run while the caller holds it open leaves it open.
//
//     const int opened = ClipboardOpen();
//     if (opened >= 0) { ...; ClipboardClose(opened == 1); }
#pragma once

#include "foundation/vstring.h"
#include "platform/user/clipboard.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// -1 when the clipboard cannot be opened, 1 when this call opened it, 0 when it was open.
int ClipboardOpen();
// Closes the clipboard when the matching ClipboardOpen opened it.
void ClipboardClose(bool openedNow);
// The text of that format on the clipboard; empty when there is none or the clipboard
// cannot be opened.
VString ClipboardGetText(unsigned format = win::CF_TEXT);
// Empties the clipboard and puts the text there; plain text also goes as Unicode text on
// systems of the NT family. False when the clipboard cannot be opened or takes no data.
bool ClipboardSetText(const char* text, unsigned format = win::CF_TEXT);
void ClipboardEmpty();

}  // namespace pw::ui
