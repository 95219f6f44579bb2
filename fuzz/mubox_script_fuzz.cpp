// Drives the box script parser and both layout passes with arbitrary scripts, and the
// message script builder with arbitrary texts. A script either parses or fails with the
// script code; a parsed one lays out or fails with that code; every laid-out element
// fits the client coordinates' range and its lines lie inside its text; a message script
// built from any text and title always parses and lays out.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/error_reporter.h"
#include "foundation/status_codes.h"
#include "ui/dialog_layout.h"
#include "ui/message_script.h"

using namespace pw::ui;

namespace {

int IgnoreBox(const ErrorBox&) {
    return 1;
}

// Widths that differ by character, so that wrapping meets uneven words.
class ByteMetrics : public DialogMetrics {
  public:
    Extent TextExtent(const char* text, int count, TextFont font) const override {
        int width = 0;
        for (int i = 0; i < count; ++i)
            width += 3 + (static_cast<unsigned char>(text[i]) & 7);
        return Extent{width, font == TextFont::kThin ? 13 : 16};
    }
    Extent IconExtent(ScriptIcon) const override { return Extent{32, 32}; }
    Extent CheckMarkExtent() const override { return Extent{13, 13}; }
};

void CheckElements(const DialogLayout& layout) {
    for (const LayoutElement& element : layout.Elements()) {
        const Box& box = element.box;
        if (box.width < 0 || box.height < 0) std::abort();
        if (box.x < -32768 || box.End() > 32767 || box.y < -32768 || box.y + box.height > 32767) {
            std::abort();
        }
        for (const TextLine& line : element.lines) {
            if (line.start < 0 || line.count < 0 ||
                line.start + line.count > element.text.Length()) {
                std::abort();
            }
        }
    }
}

// Lays a parsed script out; answers whether it fits.
bool LayOut(const DialogScript& script, int helpContext) {
    const ByteMetrics metrics;
    DialogLayout layout(script, metrics, LayoutOptions{.helpContext = helpContext});
    Status measured = layout.Measure();
    if (measured.Failed()) {
        if (measured.Code() != kStatusBadScript) std::abort();
        measured.Dismiss();
        return false;
    }
    Status arranged = layout.Arrange();
    if (arranged.Failed()) {
        if (arranged.Code() != kStatusBadScript) std::abort();
        arranged.Dismiss();
        return false;
    }
    CheckElements(layout);
    if (layout.ClientWidth() > 32767 || layout.ClientHeight() > 32767) std::abort();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetErrorSink(IgnoreBox);
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string text = input.substr(0, input.find('\0'));

    DialogScript script;
    Status parsed = ParseDialogScript(text.c_str(), script);
    if (parsed.Failed()) {
        if (parsed.Code() != kStatusBadScript) std::abort();
        parsed.Dismiss();
    }
    LayOut(script, size % 2 ? 200 : 0);

    const size_t split = text.find('|');
    const std::string title = split == std::string::npos ? "" : text.substr(0, split);
    const std::string body = split == std::string::npos ? text : text.substr(split + 1);
    const VString message = BuildMessageScript(body.c_str(), title.c_str(), size & 0xFF);
    DialogScript messageScript;
    Status built = ParseDialogScript(message, messageScript);
    if (built.Failed()) std::abort();
    if (!LayOut(messageScript, 0) && body.size() < 1000) std::abort();
    return 0;
}
