// Icons and bitmaps of the resource tables as Qt images; an HICON is one loaded icon, kept for
// the rest of the run.
#pragma once

#include "ResourceTypes.h"

#include <QIcon>
#include <QImage>

struct HICON__ {
    QImage large;
    QImage small;
};

class PictureImages {
public:
    // Colours by the picture's key; a blank, or a key the palette lacks, is transparent.
    static QImage ToImage(const PICTURE& picture);
    // nullptr when there is no such icon.
    static HICON LoadIcon(UINT id);
    static QImage LoadBitmap(UINT id);
    // The icon drawn size by size pixels: up to 16 from its small picture, above that from its
    // large one, every pixel the source pixel under its centre (no blur).
    static QImage IconAtSize(HICON icon, int size);
    // The icon at each of the sizes desktops ask for: the small icon up to its own size, the big
    // one above (either serves alone when the other is missing); made once a pair, for the run.
    static QIcon ToQIcon(HICON big, HICON small = nullptr);
};
