// How the command-line tools speak to people: every message goes to standard
// error as "TOOL: ...". An error that comes as a Status shows what it is
// about, its code and the text the game would show for it (from the English
// dictionary); the boxes the libraries would show become such lines too.
#pragma once

#include <string>

#include "foundation/status.h"

// Names the tool in every message, turns boxes into messages and loads the
// English dictionary. Call once, first thing.
void StartToolMessages(const char* tool);

// "TOOL: message"; answers 1, the exit code of a failure.
int ToolFailure(const std::string& message);

// "TOOL: what (code N): TEXT", where what names the file ("cannot read
// lake.puz"); settles the status and answers 1.
int ToolFailure(const std::string& what, pw::foundation::Status& status);

// Whether an argument asks for the usage ("--help" or "-h").
bool IsHelpRequest(const char* argument);
