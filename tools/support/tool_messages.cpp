/*
 * Sends the tools' failures and the libraries' error boxes to standard error under one shared tool
 * name. StartToolMessages sets that name, which is "tool" until then.
 */
#include "tool_messages.h"

#include <cstdio>
#include <cstring>

#include "foundation/error_reporter.h"
#include "platform/user/message_box.h"
#include "tool_dictionary.h"

using namespace pw::foundation;

namespace {

std::string& ToolName() {
    static std::string name = "tool";
    return name;
}

int PrintBox(const ErrorBox& box) {
    std::fprintf(stderr, "%s: %s\n", ToolName().c_str(), box.text);
    // Nobody can press a button here, so the caller gets the box's default one as the answer.
    return win::DefaultButtonOf(box.type);
}

}  // namespace

void StartToolMessages(const char* tool) {
    ToolName() = tool;
    // The sink is set before the dictionary loads, so a box raised by the load is printed too.
    SetErrorSink(PrintBox);
    LoadToolDictionary();
}

int ToolFailure(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", ToolName().c_str(), message.c_str());
    return 1;
}

int ToolFailure(const std::string& what, Status& status) {
    const unsigned code = status.Code();
    const char* text = status.Text();
    return ToolFailure(what + " (code " + std::to_string(code) + "): " + (text ? text : ""));
}

bool IsHelpRequest(const char* argument) {
    return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0;
}
