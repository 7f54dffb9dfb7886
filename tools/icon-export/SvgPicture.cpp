/*
 * Turns a palette picture into SVG text, one rectangle of height 1 for each horizontal run of
 * equal keys. ToSvg walks the rows, asks ColourOf for the run's palette entry and HexColour for
 * its fill. A run without an entry is stepped over.
 */
#include "SvgPicture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

const PALETTEENTRY* ColourOf(const PICTURE& picture, char key)
{
    // Tested before the palette, so a blank stays transparent even if an entry uses it as key.
    if (key == ' ')
        return nullptr;
    for (const PALETTEENTRY& entry : picture.palette)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

std::string HexColour(COLORREF colour)
{
    // Room for '#', six digits and the closing zero; red 255, green 128, blue 0 gives "#ff8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

} // namespace

std::string SvgPicture::ToSvg(const PICTURE& picture)
{
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.width << "\" height=\""
        << picture.height << "\" viewBox=\"0 0 " << picture.width << ' ' << picture.height
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < picture.height && y < static_cast<int>(picture.rows.size()); ++y) {
        const char* row = picture.rows[static_cast<std::size_t>(y)];
        const int length = std::min(picture.width, static_cast<int>(std::strlen(row)));
        for (int x = 0; x < length;) {
            // For the row "aab", end stops at 2, giving a rectangle of width 2 at x 0, then one of
            // width 1 at x 2.
            int end = x + 1;
            while (end < length && row[end] == row[x])
                ++end;
            if (const PALETTEENTRY* entry = ColourOf(picture, row[x]))
                svg << "  <rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << HexColour(entry->colour) << "\"/>\n";
            x = end;
        }
    }
    svg << "</svg>\n";
    return svg.str();
}
