/*
 * Keeps one shared set of pens and brushes in a heap-allocated store that Make fills and Release
 * empties. The getters hand out plain pointers into that store, so a pointer fetched earlier is
 * dead after either call and must be fetched again. The table colour is held outside the store: it
 * survives Release and is read when Make builds the table brush.
 */
#include "graphics/standard_objects.h"

#include <cstdint>
#include <memory>

#include "graphics/brush.h"
#include "graphics/layer_namespace.h"
#include "graphics/pen.h"
#include "platform/user/system_info.h"

namespace pw::gfx {

namespace {

// Sole owner of the objects; a default-constructed set holds only null pointers, which is the
// state before Make and after Release.
struct Objects {
    std::unique_ptr<Pen> blackPen, whitePen, greyPen, darkGreyPen, lightGreyPen;
    std::unique_ptr<Brush> whiteBrush, blackBrush, lightGreyBrush, tableBrush, greyBrush,
        darkGreyBrush, buttonFaceBrush, nullBrush, checkerBrush, inverseCheckerBrush;
};

// Never destroyed at exit: the platform's object tables may be gone by then.
Objects& Store() {
    static Objects* objects = new Objects;
    return *objects;
}
win::COLORREF gTableColour = win::RGB(224, 224, 224);

// The two tables are complements, so each pattern sets the pixels the other leaves clear. Each of
// the 8 rows takes a 16-bit word, though the pattern is 8 pixels wide.
constexpr std::uint16_t kChecker[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr std::uint16_t kInverseChecker[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

std::unique_ptr<Pen> SolidPen(win::BYTE r, win::BYTE g, win::BYTE b) {
    return std::make_unique<Pen>(win::RGB(r, g, b));
}

std::unique_ptr<Brush> SolidBrush(win::COLORREF colour) {
    return std::make_unique<Brush>(colour);
}

std::unique_ptr<Brush> PatternBrush(const std::uint16_t* rows) {
    auto brush = std::make_unique<Brush>();
    brush->Pattern(rows, 8, 8);
    return brush;
}

}  // namespace

void StandardObjects::Make() {
    Release();
    Objects& o = Store();
    o.blackPen = SolidPen(0, 0, 0);
    o.whitePen = SolidPen(255, 255, 255);
    o.greyPen = SolidPen(128, 128, 128);
    o.darkGreyPen = SolidPen(96, 96, 96);
    o.lightGreyPen = SolidPen(192, 192, 192);
    o.whiteBrush = SolidBrush(win::RGB(255, 255, 255));
    o.blackBrush = SolidBrush(win::RGB(0, 0, 0));
    o.lightGreyBrush = SolidBrush(win::RGB(192, 192, 192));
    o.tableBrush = SolidBrush(gTableColour);
    o.greyBrush = SolidBrush(win::RGB(128, 128, 128));
    o.darkGreyBrush = SolidBrush(win::RGB(96, 96, 96));
    // The system colour is read anew at each Make, so a changed button colour shows up after the
    // next call.
    o.buttonFaceBrush = SolidBrush(win::GetSysColor(win::COLOR_BTNFACE));
    o.nullBrush = std::make_unique<Brush>();
    // A stock object belongs to the system, hence Adopt rather than a brush created here.
    o.nullBrush->Adopt(static_cast<win::HBRUSH>(win::GetStockObject(win::NULL_BRUSH)));
    o.checkerBrush = PatternBrush(kChecker);
    o.inverseCheckerBrush = PatternBrush(kInverseChecker);
}

// Assigning an empty set deletes the old objects through their unique pointers and leaves null in
// each place. Calling it twice, or before Make, does no harm.
void StandardObjects::Release() {
    Store() = Objects{};
}

Pen* StandardObjects::BlackPen() {
    return Store().blackPen.get();
}
Pen* StandardObjects::WhitePen() {
    return Store().whitePen.get();
}
Pen* StandardObjects::GreyPen() {
    return Store().greyPen.get();
}
Pen* StandardObjects::DarkGreyPen() {
    return Store().darkGreyPen.get();
}
Pen* StandardObjects::LightGreyPen() {
    return Store().lightGreyPen.get();
}
Brush* StandardObjects::WhiteBrush() {
    return Store().whiteBrush.get();
}
Brush* StandardObjects::BlackBrush() {
    return Store().blackBrush.get();
}
Brush* StandardObjects::LightGreyBrush() {
    return Store().lightGreyBrush.get();
}
Brush* StandardObjects::TableBrush() {
    return Store().tableBrush.get();
}
Brush* StandardObjects::GreyBrush() {
    return Store().greyBrush.get();
}
Brush* StandardObjects::DarkGreyBrush() {
    return Store().darkGreyBrush.get();
}
Brush* StandardObjects::ButtonFaceBrush() {
    return Store().buttonFaceBrush.get();
}
Brush* StandardObjects::NullBrush() {
    return Store().nullBrush.get();
}
Brush* StandardObjects::CheckerBrush() {
    return Store().checkerBrush.get();
}
Brush* StandardObjects::InverseCheckerBrush() {
    return Store().inverseCheckerBrush.get();
}

// Only the number changes here; an existing table brush keeps its old colour. Set the colour
// before calling Make to have both agree.
void StandardObjects::SetTableColour(win::COLORREF colour) {
    gTableColour = colour;
}

win::COLORREF StandardObjects::TableColour() {
    return gTableColour;
}

}  // namespace pw::gfx
