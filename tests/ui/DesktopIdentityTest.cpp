// Who the program is to the desktop: the id that ties its windows to the menu entry, its name and
// version, and its icon, both on the windows and in the icon theme the build writes out. Every
// picture is compared with the icon resource's own rows.
#include "CResourceTable.h"
#include "CWinApp.h"
#include "LexigridResources.h"
#include "resource.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace {

const int kThemeSizes[] = { 16, 24, 32, 48, 64, 128, 256 };
// What a window manager takes from a window; the desktop finds the larger sizes in the theme.
const int kWindowIconSizes[] = { 16, 24, 32, 48, 64 };

// The colour a picture's row key stands for, or transparent.
QRgb KeyColour(const PICTURE& picture, int x, int y)
{
    const char key = picture.rows[static_cast<std::size_t>(y)][x];
    for (const PALETTEENTRY& entry : picture.palette)
        if (entry.key == key && key != ' ')
            return qRgba(GetRValue(entry.colour), GetGValue(entry.colour), GetBValue(entry.colour), 255);
    return qRgba(0, 0, 0, 0);
}

// Compares an image of size x size pixels with the picture blown up (or down) without blur:
// every pixel is the picture's pixel under its centre. Empty text when they agree.
std::string CompareWithPicture(const QImage& image, const PICTURE& picture, int size)
{
    if (image.width() != size || image.height() != size)
        return "the image is " + std::to_string(image.width()) + "x" + std::to_string(image.height());
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb want = KeyColour(picture, (2 * x + 1) * picture.width / (2 * size),
                                        (2 * y + 1) * picture.height / (2 * size));
            const QRgb got = pixels.pixel(x, y);
            if (qAlpha(want) == 0 ? qAlpha(got) != 0 : got != want)
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
        }
    return {};
}

const ICONRESOURCE& ProgramIcon()
{
    RegisterLexigridResources();
    const ICONRESOURCE* icon = CResourceTable::FindIcon(IDR_MAINFRAME);
    if (!icon)
        std::abort();
    return *icon;
}

// The icon's small picture serves up to its own size, the large one above.
const PICTURE& PictureForSize(int size)
{
    return size <= ProgramIcon().small.width ? ProgramIcon().small : ProgramIcon().large;
}

QString ThemeFile(const QString& folder, const char* extension)
{
    return QStringLiteral(LEXIGRID_ICON_THEME_DIR "/%1/apps/org.lexigrid.Lexigrid.%2").arg(folder, extension);
}

std::string SizeName(const ::testing::TestParamInfo<int>& info)
{
    return std::to_string(info.param) + "px";
}

class DesktopIdentityTest : public ::testing::TestWithParam<int> {};
class ThemeIconTest : public ::testing::TestWithParam<int> {};

TEST(DesktopIdentity, TheWindowsCarryTheApplicationIdNameAndVersion)
{
    RegisterLexigridResources();
    AfxSetDesktopIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.lexigrid.Lexigrid");
    EXPECT_EQ(QCoreApplication::applicationName(), "Lexigrid");
    EXPECT_EQ(QCoreApplication::applicationVersion(), LEXIGRID_VERSION);
}

TEST_P(DesktopIdentityTest, TheWindowIconHasTheIconsPixelsAtThisSize)
{
    RegisterLexigridResources();
    AfxSetDesktopIdentity();
    const int size = GetParam();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    EXPECT_EQ(CompareWithPicture(icon.pixmap(size).toImage(), PictureForSize(size), size), "");
}

TEST_P(ThemeIconTest, TheThemeIconHasTheIconsPixelsAtThisSize)
{
    const int size = GetParam();
    const QImage image(ThemeFile(QStringLiteral("%1x%1").arg(size), "png"));
    ASSERT_FALSE(image.isNull()) << "no theme icon of " << size << " px";
    EXPECT_EQ(CompareWithPicture(image, PictureForSize(size), size), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopIdentityTest, ::testing::ValuesIn(kWindowIconSizes), SizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, ThemeIconTest, ::testing::ValuesIn(kThemeSizes), SizeName);

// Another renderer draws the scalable icon at whole multiples of the large picture, where every
// rectangle covers whole pixels.
class ScalableIconTest : public ::testing::TestWithParam<int> {};

TEST_P(ScalableIconTest, DrawsTheLargePictureAtThisSize)
{
    const int size = GetParam();
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("icon.png"));
    const int status = QProcess::execute(QStringLiteral("rsvg-convert"),
        { QStringLiteral("-w"), QString::number(size), QStringLiteral("-h"), QString::number(size),
          QStringLiteral("-o"), png, ThemeFile(QStringLiteral("scalable"), "svg") });
    ASSERT_EQ(status, 0) << "rsvg-convert could not draw the scalable icon";
    EXPECT_EQ(CompareWithPicture(QImage(png), ProgramIcon().large, size), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScalableIconTest, ::testing::Values(32, 64, 256), SizeName);

} // namespace
