#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "serial/Header.h"
#include "serial/PrintFile.h"
#include "tests/support/TempRoot.h"

namespace {

using testsupport::TempRoot;

std::vector<std::string> linesOf(PrintFile& file) {
    std::vector<std::string> lines;
    std::string line;
    while (file.next(line) == PrintFile::Next::Line) lines.push_back(line);
    return lines;
}

std::string headerBytes(std::uint32_t gcodeOffset) {
    std::string bytes(Header::kSize, '\0');
    auto put32 = [&](int at, std::uint32_t v) {
        // The lowest byte goes first: 4096 is stored as 00 10 00 00. Shifting writes the same
        // bytes on any machine, whatever its own byte order.
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
    };
    put32(16, 60);
    put32(20, 64);
    put32(24, gcodeOffset);
    put32(28, 3600);
    put32(32, 1234);
    // 200 does not fit a signed char, so a decoder that read this byte as signed would return -56.
    bytes[42] = static_cast<char>(200);
    bytes[48] = 60;
    return bytes;
}

TEST(PrintFileKind, GxIsTheLastSuffixInAnyLetterCase) {
    EXPECT_TRUE(isGxFileName(std::string_view("/data/cube.gx")));
    EXPECT_TRUE(isGxFileName(std::string_view("/data/a.b/cube.gx ")));
    // FAT disks give upper-case names.
    EXPECT_TRUE(isGxFileName(std::string_view("/media/sda1/CUBE.GX")));
    EXPECT_TRUE(isGxFileName(QString("/media/sda1/Cube.gX")));
    EXPECT_FALSE(isGxFileName(std::string_view("/data/cube.gcode")));
    EXPECT_FALSE(isGxFileName(std::string_view("/data/cube.gxx")));
    EXPECT_FALSE(isGxFileName(std::string_view("/data/gx")));
    // The suffix has to end the file name; one in a folder's name does not count, nor does a bare
    // "gx" without its dot.
    EXPECT_FALSE(isGxFileName(std::string_view("/data.gx/cube")));
    EXPECT_FALSE(isGxFileName(QString()));
}

TEST(PrintFileReading, CountsEveryLineAndReadsThemInOrder) {
    TempRoot root;
    root.write("/data/a.gcode", "G28\n; comment\n\nG1 X1\r\nM107");
    PrintFile file;
    ASSERT_TRUE(file.open(root.file("/data/a.gcode")));
    // The empty line, the comment and the last line without a line feed all count. The carriage
    // return stays part of its line and is left to whoever reads the command.
    EXPECT_EQ(file.total(), 5);
    EXPECT_EQ(linesOf(file), (std::vector<std::string>{"G28", "; comment", "", "G1 X1\r", "M107"}));
    std::string line;
    // Asking again after the end gives End once more.
    EXPECT_EQ(file.next(line), PrintFile::Next::End);
}

TEST(PrintFileReading, ReadsLinesAcrossTheBuffer) {
    TempRoot root;
    std::string text;
    // The lengths vary with i % 7, so line ends fall at shifting places relative to the reader's
    // buffer. Row 12345 leaves 4 and so ends in Y1111.
    for (int i = 0; i < 20000; ++i)
        text += "G1 X" + std::to_string(i) + " Y" + std::string(i % 7, '1') + "\n";
    text += "M107\n";
    root.write("/data/long.gcode", text);
    PrintFile file;
    ASSERT_TRUE(file.open(root.file("/data/long.gcode")));
    EXPECT_EQ(file.total(), 20001);
    const std::vector<std::string> lines = linesOf(file);
    ASSERT_EQ(lines.size(), 20001u);
    EXPECT_EQ(lines[12345], "G1 X12345 Y" + std::string(12345 % 7, '1'));
    EXPECT_EQ(lines[20000], "M107");
}

// A file without line feeds is never read whole into memory: of a long line only its beginning
// is kept, and whether its command goes on past it.
TEST(PrintFileReading, KeepsOnlyTheBeginningOfALongLine) {
    TempRoot root;
    const std::size_t kept = PrintFile::kMaxLineBytes;
    const std::string blanks(kept, ' ');
    // Covers the ways a line can pass the limit: within a command, within the blanks before a
    // comment, and within the comment. Losing part of a command sets tooLong; losing blanks or
    // comment text does not, since the command is complete.
    root.write("/data/long.gcode", "G1 X1\n" + std::string(3 * kept, 'x') + "\n" +  // a long command
                                       "G1 X2" + blanks + "; and a long comment " + blanks + "\n" +
                                       "G1 X3 ;" + std::string(2 * kept, 'c') + "\n" +  // comment cut
                                       "M107\n" + std::string(20 << 20, 'y'));          // 20 MiB, no LF
    PrintFile file;
    ASSERT_TRUE(file.open(root.file("/data/long.gcode")));
    EXPECT_EQ(file.total(), 6);
    struct Expected {
        std::size_t size;
        bool tooLong;
        std::string begins;
    } expected[] = {{5, false, "G1 X1"},      {kept, true, "xxx"}, {kept + 1, false, "G1 X2"},
                    {kept, false, "G1 X3 ;"}, {4, false, "M107"},  {kept, true, "yyy"}};
    std::string line;
    for (const Expected& e : expected) {
        // Preset to the wrong answer, so next() has to write the flag for short lines as well.
        bool tooLong = !e.tooLong;
        ASSERT_EQ(file.next(line, &tooLong), PrintFile::Next::Line) << e.begins;
        EXPECT_EQ(line.size(), e.size) << e.begins;
        EXPECT_EQ(tooLong, e.tooLong) << e.begins;
        EXPECT_EQ(line.substr(0, e.begins.size()), e.begins);
    }
    EXPECT_EQ(file.next(line), PrintFile::Next::End);
}

TEST(PrintFileReading, AGxFileStartsAtItsGcodeOffset) {
    TempRoot root;
    std::string bytes = headerBytes(4096);
    bytes += std::string(4096 - bytes.size(), 'I');
    bytes += "M104 S200 T0\nG1 X1\n";
    root.write("/data/cube.gx", bytes);
    PrintFile file;
    ASSERT_TRUE(file.open(root.file("/data/cube.gx")));
    EXPECT_EQ(file.total(), 2);
    // The filler has no line feed, so reading from byte 0 would also count two lines. It is the
    // text of the first one that shows the start at the offset.
    EXPECT_EQ(linesOf(file), (std::vector<std::string>{"M104 S200 T0", "G1 X1"}));
}

// A disk's file dated after January 2038, which a 32-bit time_t cannot hold, still prints.
TEST(PrintFileReading, AGxFileDatedAfter2038Opens) {
    TempRoot root;
    root.write("/media/cube.gx", headerBytes(Header::kSize) + "G28\n");
    ASSERT_TRUE(testsupport::setModificationTime(root.file("/media/cube.gx"), 2208988800));  // 2040
    PrintFile file;
    ASSERT_TRUE(file.open(root.file("/media/cube.gx"))) << file.error();
    EXPECT_EQ(linesOf(file), std::vector<std::string>{"G28"});
}

TEST(PrintFileReading, FilesThatCannotBeReadFail) {
    TempRoot root;
    root.write("/data/short.gx", "too short");
    // This file is nothing but a header, and its G-code offset of 1000 points past the end.
    root.write("/data/past.gx", headerBytes(1000));
    // On Linux a folder can be opened for reading and fails at the read, so a successful open
    // alone proves nothing.
    root.mkdirs("/data/folder.gcode");
    for (const char* name : {"/data/missing.gcode", "/data/missing.gx", "/data/short.gx", "/data/past.gx",
                             "/data/folder.gcode"}) {
        PrintFile file;
        EXPECT_FALSE(file.open(root.file(name))) << name;
        EXPECT_FALSE(file.error().empty()) << name;
    }
}

TEST(GxHeader, DecodesItsLittleEndianFields) {
    std::istringstream in(headerBytes(4096));
    Header header;
    ASSERT_TRUE(readHeader(in, header));
    EXPECT_EQ(header.image1Offset, 60u);
    EXPECT_EQ(header.image2Offset, 64u);
    EXPECT_EQ(header.gcodeOffset, 4096u);
    EXPECT_EQ(header.timeUsed, 3600u);
    EXPECT_EQ(header.materialUsed, 1234u);
    EXPECT_EQ(header.layerHeight, 200u);
    EXPECT_EQ(header.speed, 60u);
    // A stream that ends inside the header is reported as a failure instead of giving half-filled
    // fields.
    std::istringstream tooShort("abc");
    EXPECT_FALSE(readHeader(tooShort, header));
}

}  // namespace
