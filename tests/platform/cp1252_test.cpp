/*
 * These tests convert text between Windows-1252 bytes and UTF-8 in both directions. The strict
 * conversion back to bytes returns a success flag, and on failure it fills in a byte offset and a
 * description of the problem. The lossy one returns a string and puts a question mark where a
 * character has no byte.
 */
#include "platform/kernel/cp1252.h"

#include <gtest/gtest.h>

using namespace win;

namespace {

// ToUtf8 turns such a byte into a C1 control, as 0x81 into U+0081, but the strict way back refuses
// that control, so these five values cannot make the round trip.
bool IsUnassigned(int byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

TEST(Cp1252, EveryAssignedByteSurvivesUtf8AndBack) {
    // The counter is an int because a byte-sized one would wrap from 255 to 0 and never end the
    // loop.
    for (int byte = 1; byte < 256; ++byte) {
        if (IsUnassigned(byte)) continue;
        const std::string original(1, static_cast<char>(byte));
        std::string back;
        std::size_t offset = 0;
        std::string problem;
        ASSERT_TRUE(cp1252::FromUtf8(cp1252::ToUtf8(original), back, offset, problem))
            << "byte " << byte << ": " << problem;
        EXPECT_EQ(back, original) << "byte " << byte;
    }
}

TEST(Cp1252, MapsTheWesternCharacters) {
    // Some literals are split because a hex escape takes every hex digit after it: "\xE7" directly
    // followed by "a" would be read as the single escape 0xE7A.
    struct Case {
        const char* utf8;
        const char* bytes;
    } const cases[] = {
        {"\xE2\x82\xAC", "\x80"},  // euro sign
        {"pe\xC3\xA7"
         "a",
         "pe\xE7"
         "a"},                                             // peça
        {"bot\xC3\xB3", "bot\xF3"},                        // botó
        {"\xC5\x92\xE2\x80\x94\xC5\xB8", "\x8C\x97\x9F"},  // Œ — Ÿ
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        std::string out;
        std::size_t offset = 0;
        std::string problem;
        ASSERT_TRUE(cp1252::FromUtf8(c.utf8, out, offset, problem)) << c.utf8;
        EXPECT_EQ(out, c.bytes);
        EXPECT_EQ(cp1252::ToUtf8(c.bytes), c.utf8);
    }
}

TEST(Cp1252, RefusesWhatTheCodePageCannotHoldAndBrokenUtf8) {
    struct Case {
        const char* utf8;
        // Counts bytes up to the start of the bad sequence, not to where it breaks off: "ok" plus
        // two bytes of a three-byte character gives 2, not 4.
        std::size_t offset;
        const char* problem;
    } const cases[] = {
        {"ab\xE4\xB8\x80", 2, "U+4E00"},           // a CJK character
        {"\xC2\x81", 0, "U+0081"},                 // a C1 control (unassigned byte 0x81)
        {"x\xC0\x80", 1, "invalid UTF-8"},         // overlong NUL
        {"\x80", 0, "invalid UTF-8"},              // stray continuation byte
        {"ok\xE2\x82", 2, "invalid UTF-8"},        // cut short
        {"\xED\xA0\x80", 0, "invalid UTF-8"},      // surrogate
        {"\xF4\x90\x80\x80", 0, "invalid UTF-8"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        std::string out;
        // No case expects 99, so even an expected offset of 0 has to be written by the conversion.
        std::size_t offset = 99;
        std::string problem;
        EXPECT_FALSE(cp1252::FromUtf8(c.utf8, out, offset, problem)) << c.utf8;
        EXPECT_EQ(offset, c.offset) << c.utf8;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST(Cp1252, UnassignedBytesShowAsTheirC1Controls) {
    EXPECT_EQ(cp1252::ToUtf8("\x81"), "\xC2\x81");
    unsigned char byte = 0;
    EXPECT_FALSE(cp1252::FromUnicode(0x81, byte));
}

}  // namespace

namespace {

TEST(Cp1252, LossyConversionMarksWhatTheCodePageLacks) {
    struct Case {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xE9"},  // e acute, in Latin-1
        {"\xE2\x82\xAC"
         "5",
         "\x80"
         "5"},                  // the euro sign, in the high controls
        {"\xE4\xB8\xAD", "?"},  // a CJK character
        {"a\xFF"
         "b",
         "a?b"},        // a byte that starts no sequence
        {"\xC3", "?"},  // a sequence cut short
    };
    // A whole three-byte character costs one question mark, and a stray 0xFF does not swallow the
    // "b" after it.
    for (const Case& c : cases)
        EXPECT_EQ(cp1252::FromUtf8Lossy(c.utf8), c.expected) << c.utf8;
}

}  // namespace
