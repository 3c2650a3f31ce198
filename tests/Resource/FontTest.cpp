// scripts/install-font.sh puts the interface font where the program loads it from, and Qt takes
// it under that name (a TrueType collection named .ttf) with Latin, Chinese and Japanese glyphs.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QRawFont>

#include "tests/Resource/GuiApplication.h"
#include "tests/support/TempRoot.h"
#include "tools/Paths.h"
#include "tools/ProcessRunner.h"

namespace {

TEST(ResourceFont, InstalledFontLoadsUnderTheFixedName) {
    testsupport::TempRoot root;
    tools::ProcessOptions options;
    options.captureOutput = true;
    const tools::ProcessResult installed =
        tools::runProcess({"bash", INSTALL_FONT_SCRIPT, root.path()}, options);
    ASSERT_TRUE(installed.ok()) << installed.output;

    ensureGuiApplication();
    const QString file = QString::fromStdString(paths::fontFile());
    const int id = QFontDatabase::addApplicationFont(file);
    ASSERT_GE(id, 0) << paths::fontFile();
    EXPECT_FALSE(QFontDatabase::applicationFontFamilies(id).isEmpty());
    QFontDatabase::removeApplicationFont(id);

    const QRawFont font(file, 14);
    ASSERT_TRUE(font.isValid());
    const std::u32string samples = U"AZaz09é ß ñ ç ü 中文设置 打印 の ア 設定 ひらがな";
    for (char32_t c : samples)
        EXPECT_TRUE(c == U' ' || font.supportsCharacter(uint(c))) << "U+" << std::hex << uint32_t(c);
}

TEST(ResourceFont, InstallNeedsTheRootFolder) {
    EXPECT_EQ(tools::runProcess({"bash", INSTALL_FONT_SCRIPT}).exitStatus, 2);
}

}  // namespace
