// The icons the screens show are compiled in under ":/Resource/icon/", each at the size it is
// shown at, and each pressed or disabled variant keeps the shape of its icon.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>

#include "Resource/ResourcePaths.h"
#include "tests/Resource/GuiApplication.h"

namespace {

struct ListedIcon {
    const char* name;
    const char* base;  // the icon a variant is made from; its own name otherwise
    int width;
    int height;
};

// Generated from Resource/icons.txt.
const ListedIcon kIcons[] = {
#include "Resource/IconList.inc"
};

// Window backgrounds (the screens', the in-print pop-up's); every other icon is drawn on a
// transparent ground.
const QSet<QString> kBackgrounds = {"bg", "bg1", "more_bg"};

QString iconPath(const char* name) {
    return ICON_PATH + QLatin1String(name) + QStringLiteral(".png");
}

QImage alphaOf(const QImage& image) {
    return image.convertToFormat(QImage::Format_Alpha8);
}

int countPixels(const QImage& image, bool (*test)(QRgb)) {
    int count = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) count += test(argb.pixel(x, y)) ? 1 : 0;
    return count;
}

class ResourceIcons : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }
};

TEST_F(ResourceIcons, EveryListedIconLoadsAtTheSizeItIsShown) {
    ASSERT_GT(std::size(kIcons), 0u);
    for (const ListedIcon& icon : kIcons) {
        const QPixmap pixmap(iconPath(icon.name));
        ASSERT_FALSE(pixmap.isNull()) << icon.name;
        EXPECT_EQ(pixmap.size(), QSize(icon.width, icon.height)) << icon.name;
    }
}

TEST_F(ResourceIcons, TheResourcesHoldOnlyListedIcons) {
    QSet<QString> listed;
    for (const ListedIcon& icon : kIcons) listed.insert(QLatin1String(icon.name) + QStringLiteral(".png"));
    const QStringList present = QDir(QStringLiteral(":/Resource/icon")).entryList(QDir::Files);
    EXPECT_EQ(QSet<QString>(present.begin(), present.end()), listed);
}

TEST_F(ResourceIcons, BackgroundsAreOpaqueAndIconsSitOnATransparentGround) {
    auto opaque = [](QRgb p) { return qAlpha(p) == 255; };
    auto clear = [](QRgb p) { return qAlpha(p) == 0; };
    for (const ListedIcon& icon : kIcons) {
        const QImage image(iconPath(icon.name));
        const int pixels = image.width() * image.height();
        if (kBackgrounds.contains(QLatin1String(icon.name))) {
            EXPECT_EQ(countPixels(image, opaque), pixels) << icon.name;
        } else {
            EXPECT_GT(countPixels(image, opaque), 0) << icon.name << " draws nothing";
            EXPECT_GT(countPixels(image, clear), 0) << icon.name << " covers its whole button";
        }
    }
}

TEST_F(ResourceIcons, VariantsKeepTheShapeOfTheirIconInAnotherColour) {
    int variants = 0;
    for (const ListedIcon& icon : kIcons) {
        if (qstrcmp(icon.name, icon.base) == 0) continue;
        ++variants;
        const QImage variant(iconPath(icon.name));
        const QImage base(iconPath(icon.base));
        EXPECT_EQ(alphaOf(variant), alphaOf(base)) << icon.name << " does not match " << icon.base;
        EXPECT_NE(variant.convertToFormat(QImage::Format_ARGB32), base.convertToFormat(QImage::Format_ARGB32))
            << icon.name << " looks the same as " << icon.base;
    }
    EXPECT_GT(variants, 0);
}

}  // namespace
