// PictureScale: the size a puzzle's picture is assembled at on a table window.
// Half the window's area (all of it with "ImgFull") at the picture's proportions,
// kept inside the window and never enlarged; a picture that fills most of the
// window asks for its pieces to be scattered over the preview area as well.
#pragma once

#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

struct PictureScale {
    int width = 0;  // the assembled picture
    int height = 0;
    float scale = 1.0f;
    bool scatterFull = false;  // it covers at least 70 % of the client area
};

// The picture is w x h, the table window's client area cw x ch; maxScale is the
// largest scale allowed (1: never enlarged).
PictureScale ScalePicture(int w, int h, int cw, int ch, bool imgFull, float maxScale = 1.0f);

}  // namespace pw::puzzle
