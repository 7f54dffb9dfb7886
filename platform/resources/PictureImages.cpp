#include "PictureImages.h"

#include "CResourceTable.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

QImage PictureImages::ToImage(const PICTURE& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < picture.height && y < static_cast<int>(picture.rows.size()); ++y) {
        const char* row = picture.rows[static_cast<std::size_t>(y)];
        const int length = static_cast<int>(std::strlen(row));
        for (int x = 0; x < picture.width && x < length; ++x) {
            for (const PALETTEENTRY& entry : picture.palette) {
                if (entry.key == row[x] && row[x] != ' ') {
                    image.setPixel(x, y, qRgb(GetRValue(entry.colour), GetGValue(entry.colour),
                                              GetBValue(entry.colour)));
                    break;
                }
            }
        }
    }
    return image;
}

HICON PictureImages::LoadIcon(UINT id)
{
    static std::map<UINT, std::unique_ptr<HICON__>> loaded;
    auto found = loaded.find(id);
    if (found != loaded.end())
        return found->second.get();
    const ICONRESOURCE* resource = CResourceTable::FindIcon(id);
    if (!resource)
        return nullptr;
    auto icon = std::make_unique<HICON__>();
    icon->large = ToImage(resource->large);
    icon->small = ToImage(resource->small);
    return (loaded[id] = std::move(icon)).get();
}

QImage PictureImages::LoadBitmap(UINT id)
{
    const BITMAPRESOURCE* resource = CResourceTable::FindBitmap(id);
    return resource ? ToImage(resource->picture) : QImage();
}

QImage PictureImages::IconAtSize(HICON icon, int size)
{
    const QImage source =
        (size <= icon->small.width() ? icon->small : icon->large).convertToFormat(QImage::Format_ARGB32);
    QImage image(size, size, QImage::Format_ARGB32);
    // The source pixel under the centre of each pixel: shrinking keeps the outer rows and columns.
    // Written a row at a time: pixel by pixel, the seven sizes of the window icon took a quarter of
    // the time to the first window.
    for (int y = 0; y < size; ++y) {
        const int sourceY = (2 * y + 1) * source.height() / (2 * size);
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(sourceY));
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x)
            to[x] = from[(2 * x + 1) * source.width() / (2 * size)];
    }
    return image;
}

QIcon PictureImages::ToQIcon(HICON big, HICON small)
{
    if (!big && !small)
        return QIcon();
    // Either icon serves alone, so a missing one is the other. Icons are kept for the run, and so
    // is the QIcon of each pair: one and the same for the application and its windows.
    if (!big)
        big = small;
    if (!small)
        small = big;
    static std::map<std::pair<HICON, HICON>, QIcon> made;
    QIcon& result = made[{big, small}];
    if (!result.isNull())
        return result;
    // The sizes a window manager takes from a window. Larger ones come from the installed theme
    // icons; on the window they would only be sent to the X server for each window before it is
    // shown, which slowed the start by a tenth.
    for (int size : { 16, 24, 32, 48, 64 })
        result.addPixmap(QPixmap::fromImage(IconAtSize(size <= small->small.width() ? small : big, size)));
    return result;
}
