/*
 * Translates between virtual keys, scan codes and characters by searching two constant tables from
 * the top, so where several rows fit, the first one decides. One table pairs keys with scan codes
 * and is read in both directions; the other pairs keys with their plain and shifted characters and
 * serves both typing a key and finding the key for a character. Letters and keypad digits are
 * computed instead of listed. Nothing is modified after start-up, so calls need no particular
 * order.
 */
#include "platform/backend/key_mapping.h"

#include "platform/backend/virtual_keys.h"

namespace win {
namespace {

struct ScanEntry {
    UINT vk;
    UINT scan;
    bool extended;
};

// Row order matters where non-extended rows share a scan code. VK_SHIFT, VK_CONTROL and VK_MENU
// stand before their left-hand variants, and VK_NUMLOCK before VK_PAUSE (both 0x45), so
// KeyOfScanCode answers the former. Moving the later rows up would change its results.
constexpr ScanEntry kScanCodes[] = {
    {VK_ESCAPE, 0x01, false},     {'1', 0x02, false},         {'2', 0x03, false},
    {'3', 0x04, false},           {'4', 0x05, false},         {'5', 0x06, false},
    {'6', 0x07, false},           {'7', 0x08, false},         {'8', 0x09, false},
    {'9', 0x0A, false},           {'0', 0x0B, false},         {VK_OEM_MINUS, 0x0C, false},
    {VK_OEM_PLUS, 0x0D, false},   {VK_BACK, 0x0E, false},     {VK_TAB, 0x0F, false},
    {'Q', 0x10, false},           {'W', 0x11, false},         {'E', 0x12, false},
    {'R', 0x13, false},           {'T', 0x14, false},         {'Y', 0x15, false},
    {'U', 0x16, false},           {'I', 0x17, false},         {'O', 0x18, false},
    {'P', 0x19, false},           {VK_OEM_4, 0x1A, false},    {VK_OEM_6, 0x1B, false},
    {VK_RETURN, 0x1C, false},     {VK_CONTROL, 0x1D, false},  {'A', 0x1E, false},
    {'S', 0x1F, false},           {'D', 0x20, false},         {'F', 0x21, false},
    {'G', 0x22, false},           {'H', 0x23, false},         {'J', 0x24, false},
    {'K', 0x25, false},           {'L', 0x26, false},         {VK_OEM_1, 0x27, false},
    {VK_OEM_7, 0x28, false},      {VK_OEM_3, 0x29, false},    {VK_SHIFT, 0x2A, false},
    {VK_OEM_5, 0x2B, false},      {'Z', 0x2C, false},         {'X', 0x2D, false},
    {'C', 0x2E, false},           {'V', 0x2F, false},         {'B', 0x30, false},
    {'N', 0x31, false},           {'M', 0x32, false},         {VK_OEM_COMMA, 0x33, false},
    {VK_OEM_PERIOD, 0x34, false}, {VK_OEM_2, 0x35, false},    {VK_RSHIFT, 0x36, false},
    {VK_MULTIPLY, 0x37, false},   {VK_MENU, 0x38, false},     {VK_SPACE, 0x39, false},
    {VK_CAPITAL, 0x3A, false},    {VK_F1, 0x3B, false},       {VK_F2, 0x3C, false},
    {VK_F3, 0x3D, false},         {VK_F4, 0x3E, false},       {VK_F5, 0x3F, false},
    {VK_F6, 0x40, false},         {VK_F7, 0x41, false},       {VK_F8, 0x42, false},
    {VK_F9, 0x43, false},         {VK_F10, 0x44, false},      {VK_NUMLOCK, 0x45, false},
    {VK_SCROLL, 0x46, false},     {VK_NUMPAD7, 0x47, false},  {VK_NUMPAD8, 0x48, false},
    {VK_NUMPAD9, 0x49, false},    {VK_SUBTRACT, 0x4A, false}, {VK_NUMPAD4, 0x4B, false},
    {VK_NUMPAD5, 0x4C, false},    {VK_NUMPAD6, 0x4D, false},  {VK_ADD, 0x4E, false},
    {VK_NUMPAD1, 0x4F, false},    {VK_NUMPAD2, 0x50, false},  {VK_NUMPAD3, 0x51, false},
    {VK_NUMPAD0, 0x52, false},    {VK_DECIMAL, 0x53, false},  {VK_OEM_102, 0x56, false},
    {VK_F11, 0x57, false},        {VK_F12, 0x58, false},      {VK_SEPARATOR, 0x7E, false},
    {VK_DIVIDE, 0x35, true},      {VK_SNAPSHOT, 0x37, true},  {VK_PAUSE, 0x45, false},
    {VK_HOME, 0x47, true},        {VK_UP, 0x48, true},        {VK_PRIOR, 0x49, true},
    {VK_LEFT, 0x4B, true},        {VK_RIGHT, 0x4D, true},     {VK_END, 0x4F, true},
    {VK_DOWN, 0x50, true},        {VK_NEXT, 0x51, true},      {VK_INSERT, 0x52, true},
    {VK_DELETE, 0x53, true},      {VK_LWIN, 0x5B, true},      {VK_RWIN, 0x5C, true},
    {VK_APPS, 0x5D, true},        {VK_LSHIFT, 0x2A, false},   {VK_LCONTROL, 0x1D, false},
    {VK_RCONTROL, 0x1D, true},    {VK_LMENU, 0x38, false},    {VK_RMENU, 0x38, true},
};

struct CharEntry {
    UINT vk;
    char plain;
    char shifted;
};

// Letters and keypad digits have no rows here because CharOfKey works them out by arithmetic. Keys
// that ignore Shift repeat the same character in both columns.
constexpr CharEntry kChars[] = {
    {'1', '1', '!'},          {'2', '2', '@'},
    {'3', '3', '#'},          {'4', '4', '$'},
    {'5', '5', '%'},          {'6', '6', '^'},
    {'7', '7', '&'},          {'8', '8', '*'},
    {'9', '9', '('},          {'0', '0', ')'},
    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PLUS, '=', '+'},
    {VK_OEM_4, '[', '{'},     {VK_OEM_6, ']', '}'},
    {VK_OEM_1, ';', ':'},     {VK_OEM_7, '\'', '"'},
    {VK_OEM_3, '`', '~'},     {VK_OEM_5, '\\', '|'},
    {VK_OEM_COMMA, ',', '<'}, {VK_OEM_PERIOD, '.', '>'},
    {VK_OEM_2, '/', '?'},     {VK_SPACE, ' ', ' '},
    {VK_RETURN, '\r', '\r'},  {VK_BACK, '\b', '\b'},
    {VK_TAB, '\t', '\t'},     {VK_ESCAPE, '\x1b', '\x1b'},
    {VK_MULTIPLY, '*', '*'},  {VK_ADD, '+', '+'},
    {VK_SUBTRACT, '-', '-'},  {VK_DECIMAL, '.', '.'},
    {VK_DIVIDE, '/', '/'},    {VK_SEPARATOR, ',', ','},
};

}  // namespace

// `extended` may be null when the caller doesn't need it; otherwise it is written on every path,
// false for an unknown key.
UINT ScanCodeOfKey(UINT vk, bool* extended) {
    for (const ScanEntry& e : kScanCodes) {
        if (e.vk == vk) {
            if (extended != nullptr) *extended = e.extended;
            return e.scan;
        }
    }
    if (extended != nullptr) *extended = false;
    return 0;
}

UINT KeyOfScanCode(UINT scan) {
    for (const ScanEntry& e : kScanCodes) {
        // Extended rows are passed over, so 0x47 gives VK_NUMPAD7, not VK_HOME, and a code with
        // only an extended row, such as 0x5B, gives 0.
        if (e.scan == scan && !e.extended) return e.vk;
    }
    return 0;
}

char CharOfKey(UINT vk, bool shift, bool caps, bool ctrl) {
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl wins over Shift and Caps Lock: 'C' gives 3 either way.
        if (ctrl) return static_cast<char>(vk - 'A' + 1);
        // Shift and Caps Lock cancel each other out: with both on, 'A' types 'a'.
        const bool upper = shift != caps;
        return static_cast<char>(upper ? vk : vk - 'A' + 'a');
    }
    // Tested before Ctrl, so a keypad digit still makes its character while Ctrl is held.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char>('0' + (vk - VK_NUMPAD0));
    if (ctrl) return 0;
    // Caps Lock plays no part from here on; it affects letters only.
    for (const CharEntry& e : kChars) {
        if (e.vk == vk) return shift ? e.shifted : e.plain;
    }
    return 0;
}

// Both pointers must be valid, and they are left untouched when the answer is false. The Shift
// answer for letters assumes Caps Lock is off.
bool KeyOfChar(char c, UINT* vk, bool* shift) {
    if (c >= 'a' && c <= 'z') {
        *vk = static_cast<UINT>(c - 'a' + 'A');
        *shift = false;
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        *vk = static_cast<UINT>(c);
        *shift = true;
        return true;
    }
    for (const CharEntry& e : kChars) {
        // Keypad operators type characters that main keys type too; skipping them makes '*' come
        // out as Shift with '8' wherever their rows stand.
        if (e.vk >= VK_MULTIPLY && e.vk <= VK_DIVIDE) continue;
        // Shift is asked for only if the plain column differs: '!' gives '1' with Shift, while a
        // space matches both columns and needs none.
        if (e.plain == c || e.shifted == c) {
            *vk = e.vk;
            *shift = e.plain != c;
            return true;
        }
    }
    return false;
}

}  // namespace win
