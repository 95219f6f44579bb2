// The token scanner: cuts a text into tokens at any of a set of delimiter
// characters, continuing where the last call stopped. The position can be
// saved and restored on a stack of 30, so that code scanning a text of its own
// while an outer scan runs brackets its work with PushScan and PopScan.
//
// Tokens answered as copies live in the text ring shared with TrimmedCopy and
// stay valid until six further uses of the ring. The scanner points into the
// caller's text, which must outlive the scan.
#pragma once

#include "foundation/vstring.h"

namespace pw::foundation {

class TokenScanner {
  public:
    static constexpr int kStackDepth = 30;

    // With a text the scan starts on it, otherwise it continues. The token runs
    // up to the first delimiter (stored in found, 0 at the end of the text) and
    // offset receives where that delimiter lies in the scanned text. Without
    // delimiters the answer is the rest of the text itself, not a copy. Null
    // once nothing is left.
    const char* Next(const char* text, const char* delimiters, char* found = nullptr,
                     int* offset = nullptr);

    // As Next, with the token stored in target; at the end target becomes empty
    // and the answer is null.
    const char* NextInto(VString& target, const char* text, const char* delimiters,
                         char* found = nullptr, int* offset = nullptr);

    // Saves the position; answers the depth before the push, or -1 (with the box
    // "Token Stack Ovflw") when the stack is full.
    int Push();

    // Restores the last saved position; at depth 0 shows "Token Stack UndrFlw".
    void Pop();

    int Depth() const { return depth_; }

  private:
    struct Mark {
        const char* position;
        int offset;
    };

    const char* TakeRest(int* offset);
    const char* TakeToken(VString& slot, const char* delimiters, char* found, int* offset);
    void Advance(int count);

    const char* position_ = nullptr;
    int offset_ = 0;
    Mark stack_[kStackDepth] = {};
    int depth_ = 0;
};

// The one scanner of the process.
TokenScanner& ProcessTokenScanner();

const char* NextToken(const char* text, const char* delimiters, char* found = nullptr,
                      int* offset = nullptr);
const char* NextTokenInto(VString& target, const char* text, const char* delimiters,
                          char* found = nullptr, int* offset = nullptr);
int PushScan();
void PopScan();

}  // namespace pw::foundation
