// A picture of the resource tables as SVG: one rectangle for every run of a colour along a row,
// so the scalable icon is the very design of the pixel one.
#pragma once

#include "ResourceTypes.h"

#include <string>

class SvgPicture {
public:
    // A standalone SVG document of width x height pixel units; blanks and keys the palette
    // lacks stay transparent, as in the pixel picture.
    static std::string ToSvg(const PICTURE& picture);
};
