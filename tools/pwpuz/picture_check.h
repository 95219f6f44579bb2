// Whether a picture decodes completely with the game's own decoder, so that
// the authoring tool never writes a puzzle around a picture the game cannot
// show.
#pragma once

#include <string>

#include "puzzle/puzzle_file_picture.h"

// True when the picture decodes; otherwise false with the decoder's message
// in why.
bool PictureDecodes(const pw::puzzle::EncodedPicture& picture, std::string& why);
