// The event codes of the window framework, the flags of an event record and
// the command ids the framework reserves. Every code is defined here once;
// the play interface adds its own codes (42, 200 and up) beside its users.
#pragma once

#include <cstdint>

#include "ui/layer_namespace.h"

namespace pw::ui {

using EventCode = std::uint16_t;

// ---- Window life ----
inline constexpr EventCode EV_CREATED = 2;     // posted once the system window exists
inline constexpr EventCode EV_DESTROYING = 3;  // first step of destruction, sent once
inline constexpr EventCode EV_SHOW = 4;        // request: show, hide, minimise ...
inline constexpr EventCode EV_MOVEWINDOW = 6;  // request: move to x, y
inline constexpr EventCode EV_RESIZE = 7;      // request: size to width, height
inline constexpr EventCode EV_GETRECT = 8;     // query: a rectangle of the window
inline constexpr EventCode EV_SIZED = 9;
inline constexpr EventCode EV_MOVED = 10;
inline constexpr EventCode EV_SHOWN = 11;
inline constexpr EventCode EV_MINMAX = 12;

// ---- Values and texts of framework-drawn controls ----
inline constexpr EventCode EV_GETVALUE = 13;
inline constexpr EventCode EV_SETVALUE = 15;
inline constexpr EventCode EV_SETTEXT = 16;

// ---- System notices ----
inline constexpr EventCode EV_TIMER = 18;
inline constexpr EventCode EV_CLIPBOARD = 19;
inline constexpr EventCode EV_DROPFILES = 20;
inline constexpr EventCode EV_HELP = 33;
inline constexpr EventCode EV_CONTEXTMENU = 37;
inline constexpr EventCode EV_DISPLAYCHANGE = 39;
inline constexpr EventCode EV_QUIT = 40;  // delivering it ends the process
inline constexpr EventCode EV_NCPAINT = 44;

// ---- Painting, commands, input ----
inline constexpr EventCode EV_PAINT = 100;
inline constexpr EventCode EV_ERASE = 101;
inline constexpr EventCode EV_PAINTDONE = 102;
inline constexpr EventCode EV_COMMAND = 103;
inline constexpr EventCode EV_MENUSELECT = 104;
inline constexpr EventCode EV_KEY = 105;
inline constexpr EventCode EV_MOUSE = 106;
inline constexpr EventCode EV_SCROLL = 107;
inline constexpr EventCode EV_POSCHANGING = 108;
inline constexpr EventCode EV_POSCHANGED = 109;
inline constexpr EventCode EV_FOCUS = 110;
inline constexpr EventCode EV_ACTIVATE = 111;
inline constexpr EventCode EV_MOUSEACTIVATE = 112;
inline constexpr EventCode EV_ENABLE = 113;
inline constexpr EventCode EV_APPACTIVATE = 114;
inline constexpr EventCode EV_PARENTCLOSING = 115;
inline constexpr EventCode EV_SETCURSOR = 116;
inline constexpr EventCode EV_COLOURS = 117;
inline constexpr EventCode EV_CTLCOLOUR = 118;
inline constexpr EventCode EV_PRETRANSLATE = 119;

// ---- Palettes ----
inline constexpr EventCode EV_PALETTECHANGING = 121;  // the system palette is about to change
inline constexpr EventCode EV_PALETTEREALIZE = 122;   // handled: no repaint needed
inline constexpr EventCode EV_PALETTEGONE = 123;      // the window's palette object goes

inline constexpr EventCode EV_ENTERIDLE = 124;
inline constexpr EventCode EV_NCBUTTON = 127;
inline constexpr EventCode EV_POPUPSTATE = 128;

// ---- Scripted message and dialog boxes ----
inline constexpr EventCode EV_DIALOGREQUEST = 129;
inline constexpr EventCode EV_DIALOGSHOWN = 130;
inline constexpr EventCode EV_DIALOGNOTIFY = 131;

inline constexpr EventCode EV_SYSCOMMAND = 132;
inline constexpr EventCode EV_SIZING = 133;
inline constexpr EventCode EV_MOVING = 134;
inline constexpr EventCode EV_TIPSTATE = 135;

// ---- Controls and tips ----
inline constexpr EventCode EV_DESCRIBECTL = 150;
inline constexpr EventCode EV_CTLNOTIFY = 151;
inline constexpr EventCode EV_CTLKIND = 153;
inline constexpr EventCode EV_MEASUREITEM = 154;
inline constexpr EventCode EV_DRAWITEM = 155;
inline constexpr EventCode EV_DESCRIBETIP = 156;

inline constexpr EventCode EV_RAWMESSAGE = 199;

// ---- Flags of an event record ----
inline constexpr std::uint8_t kEventAnswered = 0x01;  // a query's answer is present
inline constexpr std::uint8_t kEventHandled = 0x02;
inline constexpr std::uint8_t kEventVetoed = 0x04;  // refused: do not close, not a dialog key
inline constexpr std::uint8_t kEventQuery = 0x08;   // delivered by SendQuery
inline constexpr std::uint8_t kEventOnHeap = 0x10;  // allocated for Post, deleted after delivery
inline constexpr std::uint8_t kEventKeep = 0x40;    // stays queued after this delivery

// ---- Command ids the framework reserves ----
inline constexpr int kCommandOk = 1;         // Enter in a dialog
inline constexpr int kCommandCancel = 2;     // close message, Escape in a dialog
inline constexpr int kCommandMinimise = 10;  // system menu
inline constexpr int kCommandMaximise = 11;  // system menu
inline constexpr int kCommandRestore = 12;   // system menu
inline constexpr int kCommandClose = 13;     // system menu close, shutdown, log-off
inline constexpr int kCommandEnter = 100;    // Enter, resolved like kCommandOk
inline constexpr int kCommandHelp = 119;     // becomes EV_HELP

}  // namespace pw::ui
