// Whether a picture file decodes completely, so that the authoring tool never writes a
// puzzle around a picture the game cannot show.
#pragma once

#include <string>

// True when the JPEG or BMP file at path decodes; otherwise false with the decoder's
// message in why.
bool PictureDecodes(const char* path, bool bmp, std::string& why);
