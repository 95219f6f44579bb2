/*
 * Walks through a caller's text with a pointer and a matching offset, which Advance moves
 * together. Next cuts at a delimiter or hands out the rest, and NextInto copies its answer into a
 * caller's VString. Push and Pop save and restore the pair, and the free functions work on one
 * shared scanner.
 */
#include "foundation/token_scanner.h"

#include <cstring>

#include "foundation/error_reporter.h"
#include "foundation/text_ring.h"

namespace pw::foundation {

namespace {

void ShowScanError(const char* text) {
    ShowErrorBox(DefaultOwner(), text, "Error", win::MB_OK | win::MB_ICONHAND);
}

void StoreToken(VString& slot, const char* token, int length) {
    // Assign reads a count of 0 as "everything", so an empty token is set apart.
    if (length == 0) {
        // This keeps the buffer for reuse; a slot without one is already empty.
        slot.SetLength(0);
    } else {
        slot.Assign(token, 0, length);
    }
}

}  // namespace

const char* TokenScanner::Next(const char* text, const char* delimiters, char* found, int* offset) {
    // The ring moves on with every call, even when the answer is null or the uncopied rest.
    VString& slot = TextRing::NextSlot();
    if (text) {
        position_ = text;
        offset_ = 0;
    }
    // Both outputs are set before the early returns, so they hold defined values at the end of the
    // text too.
    if (found) *found = 0;
    if (offset) *offset = offset_;
    if (!position_ || !*position_) return nullptr;
    if (!delimiters || !*delimiters) return TakeRest(offset);
    return TakeToken(slot, delimiters, found, offset);
}

const char* TokenScanner::TakeToken(VString& slot, const char* delimiters, char* found,
                                    int* offset) {
    const int length = static_cast<int>(std::strcspn(position_, delimiters));
    StoreToken(slot, position_, length);
    const char ender = position_[length];
    if (found) *found = ender;
    if (offset) *offset = offset_ + length;
    // The delimiter is skipped but the terminator is not. In "ab,c" the first token ends at offset
    // 2 and the next starts at 3; "a,,b" gives an empty middle token, while "a," gives just "a".
    Advance(ender ? length + 1 : length);
    return slot.Data();
}

const char* TokenScanner::TakeRest(int* offset) {
    const char* rest = position_;
    Advance(static_cast<int>(std::strlen(position_)));
    // Read after Advance, so the offset is that of the text's end.
    if (offset) *offset = offset_;
    return rest;
}

void TokenScanner::Advance(int count) {
    position_ += count;
    offset_ += count;
}

const char* TokenScanner::NextInto(VString& target, const char* text, const char* delimiters,
                                   char* found, int* offset) {
    const char* token = Next(text, delimiters, found, offset);
    if (!token) {
        target.SetLength(0);
        return nullptr;
    }
    StoreToken(target, token, static_cast<int>(std::strlen(token)));
    return target.Data();
}

int TokenScanner::Push() {
    if (depth_ == kStackDepth) {
        ShowScanError("Token Stack Ovflw");
        return -1;
    }
    // The mark holds a pointer, not a copy, so the text must still exist when Pop returns to it.
    stack_[depth_] = Mark{position_, offset_};
    return depth_++;
}

void TokenScanner::Pop() {
    if (depth_ == 0) {
        ShowScanError("Token Stack UndrFlw");
        return;
    }
    // depth_ is the index of the next free mark, so it drops before the read.
    --depth_;
    position_ = stack_[depth_].position;
    offset_ = stack_[depth_].offset;
}

TokenScanner& ProcessTokenScanner() {
    static TokenScanner scanner;
    return scanner;
}

const char* NextToken(const char* text, const char* delimiters, char* found, int* offset) {
    return ProcessTokenScanner().Next(text, delimiters, found, offset);
}

const char* NextTokenInto(VString& target, const char* text, const char* delimiters, char* found,
                          int* offset) {
    return ProcessTokenScanner().NextInto(target, text, delimiters, found, offset);
}

int PushScan() {
    return ProcessTokenScanner().Push();
}

void PopScan() {
    ProcessTokenScanner().Pop();
}

}  // namespace pw::foundation
