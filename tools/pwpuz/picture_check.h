// Whether a picture decodes completely with the game's own decoder, so that
// the authoring tool never writes a puzzle around a picture the game cannot
// show.
#pragma once

#include "puzzle/puzzle_file_picture.h"

// The decoder's answer.
pw::foundation::Status DecodePicture(const pw::puzzle::EncodedPicture& picture);
