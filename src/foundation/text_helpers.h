// Free functions on zero-terminated texts: tests, conversions and the helpers
// that answer texts held in static buffers.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace pw::foundation {

// Null gives 0; "0x"/"0X" starts a hexadecimal integer; anything else is read
// as a decimal number, leading blanks allowed, up to the first misfit.
double ParseNumber(const char* text);

// True for null, the empty text and texts of blanks only (tabs are not blanks).
bool IsBlankText(const char* text);

// True when the text contains no alphabetic character.
bool HasNoLetters(const char* text);

// A lower-cased copy, valid until the next call.
const char* LowerCopy(const char* text);

// Lower-cases the text in place.
void Lower(char* text);

// The text without trailing blanks and tabs, in the next slot of the text ring
// (valid until six further uses of the ring); null or empty gives the shared
// empty text.
const char* TrimmedCopy(const char* text);

// The concatenation of up to nine texts, stopping at the first null, in a
// static buffer valid until the next call.
const char* JoinTextList(std::initializer_list<const char*> texts);

template <typename... Texts>
const char* JoinTexts(Texts... texts) {
    static_assert(sizeof...(texts) <= 10, "JoinTexts joins at most nine texts");
    return JoinTextList({static_cast<const char*>(texts)...});
}

// "x,y": both halves read with ParseNumber into x and y (limited to the 16-bit
// range); a text without a comma leaves them unchanged. Answers whether a comma
// was found.
bool ParsePoint(const char* text, std::int16_t& x, std::int16_t& y);

}  // namespace pw::foundation
