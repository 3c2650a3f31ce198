// The print-file check and the thumbnail reader on real files the tests write: plain G-code and
// ".gx" files with their header, images and G-code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <fstream>
#include <string>

#include "UI/core/PrintFileCheck.h"
#include "UI/core/Thumbnail.h"
#include "tests/support/GxFile.h"
#include "tests/support/TempRoot.h"

namespace {

// Gives the line as often as asked, and an empty text for zero times. The line must bring its own
// line end, as the tests count lines by it.
std::string repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

// Encodes a plain picture in memory. The result may hold zero bytes; toStdString keeps them
// because it goes by the array's length.
std::string encoded(int width, int height, QColor colour, const char* format = "PNG") {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

std::string png(int width, int height, QColor colour) {
    return encoded(width, height, colour);
}

// Width and height are mere text here, so a picture of 20000 x 20000 costs no more bytes than a
// small one.
std::string svg(int width, int height) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"><rect width=\"100%\" height=\"100%\" fill=\"red\"/></svg>";
}

class PrintFileCheckTest : public testing::Test {
protected:
    // Writes the contents under the given name and checks that file. The name matters as well as
    // the contents, since the ending decides whether the file is read as ".gx".
    PrintFileCheck check(const std::string& name, const std::string& contents) {
        root.write("/data/" + name, contents);
        return checkPrintFile(QString::fromStdString(root.file("/data/" + name)));
    }
    testsupport::TempRoot root;
};

// The first command for the first tool wins: "M140 S60" beats the later S70, and "M104 S200 T1" is
// passed over for the S190 after it. Values are held to 0 to 260 for the nozzle and at most 110
// for the platform, so S300 gives 260, and a value that is no number gives 0.
TEST_F(PrintFileCheckTest, TargetsAreTakenFromTheFirstLinesAndClamped) {
    struct Case {
        const char* text;
        int nozzle, platform;
    } cases[] = {
        {"G28\nM104 S200\n", 200, 0},
        {"M104 S300\n", 260, 0},
        {"M104 S-5\n", 0, 0},
        {"M104 Sabc\n", 0, 0},
        {"N5 M104 S200\n", 200, 0},
        {"M140 S150\nM104 S210\n", 210, 110},
        {"M140 S60\nM140 S70\nM104 S215 T0\nM104 S190\n", 215, 60},
        {"M104 S200 T1\nM104 S190\n", 190, 0},
    };
    for (const Case& c : cases) {
        const PrintFileCheck result = check("job.gcode", c.text);
        // A target of 0 is no reason for refusal: "M104 S-5" and "M104 Sabc" count as a nozzle
        // line that was found.
        EXPECT_TRUE(result.accepted) << c.text;
        EXPECT_EQ(result.nozzleTemp, c.nozzle) << c.text;
        EXPECT_EQ(result.platformTemp, c.platform) << c.text;
        EXPECT_FALSE(result.isGx);
        EXPECT_TRUE(result.usable);
    }
}

// The limits themselves still fit: M118 takes up to 100, 100 and 200, and M603 runs from -100 to
// 100 with a Z of 200. A fraction beyond is refused, so 200.01 must not be rounded down. A T1 on
// either line makes the file unusable instead, and a size line inside a comment is read too.
TEST_F(PrintFileCheckTest, SizeAndRangeLinesAgainstTheBuildVolume) {
    struct Case {
        const char* line;
        bool accepted, usable;
    } cases[] = {
        {"M118 X100 Y100 Z200", true, true},
        {"M118 X100.1 Y10 Z10", false, true},
        {"M118 X10 Y100.5 Z10", false, true},
        {"M118 X10 Y10 Z200.01", false, true},
        {"M118 X50 Y50 Z50 T1", true, false},
        {"; size M118 X50 Y50 Z50", true, true},
        {"M603 MINX-100 MAXX100 MINY-100 MAXY100 Z200", true, true},
        {"M603 MINX-100.5 MAXX100 MINY-100 MAXY100 Z200", false, true},
        {"M603 MINX-10 MAXX10 MINY-10 MAXY100.2 Z20", false, true},
        {"M603 MINX-10 MAXX10 MINY-10 MAXY10 Z201", false, true},
        {"M603 MINX-10 MAXX10 MINY-10 MAXY10 Z20 T1", true, false},
    };
    for (const Case& c : cases) {
        const PrintFileCheck result = check("sized.gcode", std::string("M104 S200\n") + c.line + "\nG1 X1\n");
        // Where the file is unusable both sides are false whatever accepted holds, so these rows
        // leave its value open. For the usable rows this compares accepted alone.
        EXPECT_EQ(result.accepted && result.usable, c.accepted && c.usable) << c.line;
        EXPECT_EQ(result.usable, c.usable) << c.line;
    }
}

// Three ways for the scan to end: at a size line with the nozzle already known, at the limit of
// lines, and at the nozzle line when the size came first.
TEST_F(PrintFileCheckTest, TheScanEndsAtTheSizeLineOnceTheNozzleIsKnown) {
    // The platform line after the size line is never read.
    PrintFileCheck result = check("late.gcode", "M104 S200\nM118 X10 Y10 Z10\nM140 S60\n");
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.platformTemp, 0);
    // Without a size line the scan reads on, up to line 501.
    result = check("long.gcode", "G28\nG90\nM104 S200\n" + repeat("G1 X1\n", 396) + "M140 S55\n" +
                                     repeat("G1 X2\n", 300) + "M140 S99\n");
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.platformTemp, 55);
    // A nozzle found after the size line ends the scan on its own line.
    result = check("after.gcode", "M118 X10 Y10 Z10\nG28\nM104 S180\nM118 X500 Y10 Z10\n");
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.nozzleTemp, 180);
}

TEST_F(PrintFileCheckTest, ANozzleOnlyForTheSecondToolIsNeverFound) {
    PrintFileCheck result = check("t1.gcode", "M104 S200 T1\n" + repeat("G1 X1\n", 501));
    EXPECT_FALSE(result.accepted);
    result = check("t1short.gcode", "M104 S200 T1\n" + repeat("G1 X1\n", 20));
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.nozzleTemp, 0);
    // A file of exactly 501 lines after the first nozzle line is judged at its 501st.
    result = check("t1edge.gcode", repeat("G1 X1\n", 500) + "M104 S200\n");
    EXPECT_TRUE(result.accepted);
    result = check("t1over.gcode", repeat("G1 X1\n", 501) + "M104 S200\n");
    EXPECT_FALSE(result.accepted);
}

// The marker is looked for near the end of the file. In the accepted one it starts 192 bytes
// before the end, 12 of its own line and 60 times 3 after it; in the last refused one it starts
// 312 bytes before.
TEST_F(PrintFileCheckTest, TheSlicersFilesMustEndWithTheEndMarker) {
    // The head already names a nozzle target, so a refusal below can come from the marker alone.
    const std::string head = "; generated by rvslicer 2.3\nM104 S200\n";
    EXPECT_TRUE(
        check("ok.gcode", head + repeat("G1 X1\n", 100) + "; end gcode\n" + repeat("G1\n", 60)).accepted);
    EXPECT_FALSE(check("cut.gcode", head + repeat("G1 X1\n", 100)).accepted);
    EXPECT_FALSE(check("far.gcode", head + "; end gcode\n" + std::string(300, ';')).accepted);
    // Other files need no marker.
    EXPECT_TRUE(check("other.gcode", "; made by hand\nM104 S200\n").accepted);
}

// Whatever leaves no line of G-code to judge is refused: an empty or missing file, a header cut
// short, an offset past the end, and a ".gx" file that holds an image but no code.
TEST_F(PrintFileCheckTest, FilesWithoutLinesAreRefused) {
    EXPECT_FALSE(check("empty.gcode", "").accepted);
    EXPECT_FALSE(checkPrintFile(QString::fromStdString(root.file("/data/missing.gcode"))).accepted);
    EXPECT_FALSE(check("short.gx", "too short for a header").accepted);
    testsupport::GxHeader past;
    // The file does hold a nozzle line right after its header, but the offset points far beyond
    // its end, and it is the offset that counts.
    past.gcodeOffset = 5000;
    EXPECT_FALSE(check("past.gx", testsupport::gxHeaderBytes(past) + "M104 S200\n").accepted);
    testsupport::GxFile noCode;
    noCode.image1 = png(8, 8, Qt::red);
    EXPECT_FALSE(check("nocode.gx", testsupport::gxBytes(noCode)).accepted);
}

// What this thread has read from files so far, in bytes.
long long bytesReadByThisThread() {
    // The kernel lists pairs of a name and a number here. The rchar count covers what read calls
    // returned, from the cache as well as from the disk, so a file just written is counted too. It
    // belongs to the calling thread, so work done on another one would not show.
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    // Reached when the file cannot be opened or lacks the entry; the caller asserts on a value of
    // at least 0, so the test fails rather than measuring nothing.
    return -1;
}

TEST_F(PrintFileCheckTest, AFileWithoutLineEndsIsReadOnlyAsFarAsTheScanLooks) {
    struct Case {
        const char* what;
        std::string head;
        bool accepted;
    } cases[] = {
        {"a nozzle line that never ends", "M104 S200 ", true},
        {"a nozzle line and then one that never ends", "M104 S200\nG1 X1 ", true},
        {"no nozzle line", "G28 ", false},
    };
    for (const Case& c : cases) {
        // 100 MB, sparse: the bytes after the head read as zeros.
        const std::string path = root.file("/data/endless.gcode");
        root.write("/data/endless.gcode", c.head);
        // Asserted because the byte limit below would hold for no reason if the file had stayed as
        // short as its head.
        ASSERT_EQ(::truncate(path.c_str(), 100 << 20), 0);
        const long long before = bytesReadByThisThread();
        ASSERT_GE(before, 0);
        const PrintFileCheck result = checkPrintFile(QString::fromStdString(path));
        // 4 MiB out of 100 MiB leaves room for buffering and for reading the counter itself, but
        // not for loading the whole endless line.
        EXPECT_LT(bytesReadByThisThread() - before, 4 << 20) << c.what;
        EXPECT_EQ(result.accepted, c.accepted) << c.what;
    }
}

TEST_F(PrintFileCheckTest, AGxFileIsReadFromItsGcodeOffset) {
    testsupport::GxFile gx;
    // Image bytes that hold line ends and a nozzle line of their own: none of it is G-code.
    gx.image1 = "\x89PNG\r\n\x1a\n\nM104 S100\nM118 X500 Y500 Z500\n";
    // The text names the slicer, so it needs the end marker to be accepted.
    gx.gcode = "; generated by rvslicer\nM140 S65\nM104 S215 T0\nG28\n; end gcode\n";
    gx.timeUsed = 3725;
    gx.materialUsed = 7000;
    // A FAT disk gives the name in capitals.
    for (const char* name : {"part.gx", "PART.GX"}) {
        const PrintFileCheck result = check(name, testsupport::gxBytes(gx));
        EXPECT_TRUE(result.accepted) << name;
        EXPECT_TRUE(result.isGx) << name;
        // 215 and not the 100 of the nozzle line within the image; likewise the M118 with X500 in
        // there would have refused the file had it been read.
        EXPECT_EQ(result.nozzleTemp, 215) << name;
        EXPECT_EQ(result.platformTemp, 65) << name;
        // Time and material were set as fields of the file, not in its G-code, and have to come
        // back unchanged.
        EXPECT_EQ(result.timeUsed, 3725) << name;
        EXPECT_EQ(result.materialUsed, 7000) << name;
    }
}

class ThumbnailTest : public testing::Test {
protected:
    // Each call overwrites the same file, so a test can read several in turn. Width and height are
    // the box the picture has to fit in, not the size it must get.
    QPixmap thumbnail(const std::string& contents, int width = 124, int height = 124) {
        root.write("/data/t.gx", contents);
        return readThumbnail(QString::fromStdString(root.file("/data/t.gx")), width, height);
    }
    testsupport::TempRoot root;
};

// The 200 x 100 picture is scaled by 0.62 to fill the width of 124, which gives a height of 62.
// The colours tell the images apart: blue is the second, red the first.
TEST_F(ThumbnailTest, TheSecondImageIsPreferredAndScaledKeepingItsShape) {
    testsupport::GxFile gx;
    gx.image1 = png(10, 10, Qt::red);
    gx.image2 = png(200, 100, Qt::blue);
    gx.gcode = "M104 S200\n";
    const QPixmap second = thumbnail(testsupport::gxBytes(gx));
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second.size(), QSize(124, 62));
    EXPECT_EQ(second.toImage().pixelColor(5, 5), QColor(Qt::blue));

    // With the second image gone the first one takes its place, and 10 x 10 is enlarged to fill
    // the box of 110.
    gx.image2.clear();
    const QPixmap first = thumbnail(testsupport::gxBytes(gx), 110, 110);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(110, 110));
    EXPECT_EQ(first.toImage().pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(ThumbnailTest, RangesThatAreEmptyBackwardsOrPastTheFileGiveNothing) {
    const std::string image = png(10, 10, Qt::red);
    // Builds a file whose first image claims the bytes from start to end. The second image's
    // offset and that of the G-code are both end, which leaves the second one empty, so the result
    // rests on the first range alone.
    const auto withRange = [&](std::uint32_t start, std::uint32_t end, const std::string& body) {
        testsupport::GxHeader header;
        header.image1Offset = start;
        header.image2Offset = end;
        header.gcodeOffset = end;
        return testsupport::gxHeaderBytes(header) + body;
    };
    EXPECT_TRUE(thumbnail(withRange(60, 60, image + "G1\n")).isNull());
    // The offsets are unsigned: 60 - 200 would wrap to 4294967156, so a backwards range has to be
    // found by comparing before the length is taken.
    EXPECT_TRUE(thumbnail(withRange(200, 60, image + "G1\n")).isNull());
    // The range runs past the end of the file.
    EXPECT_TRUE(thumbnail(withRange(60, 60 + 4000, image)).isNull());
    // A range at least as long as the file.
    EXPECT_TRUE(thumbnail(withRange(0, 60 + static_cast<std::uint32_t>(image.size()), image)).isNull());
    // The same image within a sound range decodes.
    EXPECT_FALSE(
        thumbnail(withRange(60, 60 + static_cast<std::uint32_t>(image.size()), image + "G1\n")).isNull());
    // Bytes that are no picture.
    EXPECT_TRUE(thumbnail(withRange(60, 70, "0123456789G1\n")).isNull());
}

// A picture is decoded only as PNG, JPEG or BMP, and only when it claims at most 1024 x 1024: one
// file on a USB disk must not take the memory of the browser that lists it.
TEST_F(ThumbnailTest, OnlyPngJpegAndBmpUpTo1024PixelsASideAreDecodedAndStraightToTheLabelsSize) {
    // The limit applies to each side by itself: 1025 x 10 has few pixels and is still refused,
    // while 1024 x 1024 is the largest that passes. SVG is refused at any size, as the one of 10 x
    // 10 shows.
    struct Case {
        const char* what;
        std::string image;
        QSize shown;  // empty: nothing
    } cases[] = {
        {"an SVG of 20000 x 20000", svg(20000, 20000), {}},
        {"an SVG of 10 x 10", svg(10, 10), {}},
        {"a PNG of 10000 x 10000", testsupport::blankPng(10000, 10000), {}},
        {"a PNG of 1025 x 10", testsupport::blankPng(1025, 10), {}},
        {"a PNG of 10 x 1025", testsupport::blankPng(10, 1025), {}},
        {"a PNG of 1024 x 512", png(1024, 512, Qt::blue), QSize(124, 62)},
        {"a PNG of 1024 x 1024", testsupport::blankPng(1024, 1024), QSize(124, 124)},
        {"a JPEG", encoded(40, 20, Qt::blue, "JPEG"), QSize(124, 62)},
        {"a BMP", encoded(40, 20, Qt::blue, "BMP"), QSize(124, 62)},
    };
    for (const Case& c : cases) {
        testsupport::GxFile gx;
        gx.image1 = c.image;
        gx.gcode = "M104 S200\n";
        const QPixmap shown = thumbnail(testsupport::gxBytes(gx));
        // A null pixmap is mapped to the default QSize, which is -1 x -1 and equals the {} in the
        // table.
        const QSize size = shown.isNull() ? QSize() : shown.size();
        EXPECT_EQ(size, c.shown) << c.what << ": " << size.width() << " x " << size.height();
    }
}

TEST_F(ThumbnailTest, ShortAndMissingFilesGiveNothing) {
    EXPECT_TRUE(thumbnail("short").isNull());
    // No file of this name is written, so the reader has to cope with one it cannot open.
    EXPECT_TRUE(readThumbnail(QString::fromStdString(root.file("/data/none.gx")), 124, 124).isNull());
}

}  // namespace
