// lexigrid-icon-export OUTDIR SIZE...: writes the program's icon into an icon theme folder as
// OUTDIR/NxN/apps/ID.png for every size and OUTDIR/scalable/apps/ID.svg, ID being the
// application id. Runs at build time, so the installed icons cannot drift from the program's own.
#include "CResourceTable.h"
#include "LexigridResources.h"
#include "PictureImages.h"
#include "SvgPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR SIZE...\n", argv[0]);
        return 2;
    }
    RegisterLexigridResources();
    const VERSIONRESOURCE* version = CResourceTable::FindVersion();
    const ICONRESOURCE* resource = version ? CResourceTable::FindIcon(version->iconId) : nullptr;
    HICON icon = version ? PictureImages::LoadIcon(version->iconId) : nullptr;
    if (!resource || !icon) {
        std::fprintf(stderr, "%s: the program has no icon\n", argv[0]);
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromUtf8(version->applicationId);
    bool written = true;
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(outDir).arg(size).arg(name);
        QDir().mkpath(QFileInfo(path).path());
        written = size > 0 && PictureImages::IconAtSize(icon, size).save(path, "PNG") && written;
    }
    const std::string svg = SvgPicture::ToSvg(resource->large);
    written = WriteFile(QStringLiteral("%1/scalable/apps/%2.svg").arg(outDir, name),
                        QByteArray::fromStdString(svg)) && written;
    if (!written) {
        std::fprintf(stderr, "%s: could not write the icons into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
