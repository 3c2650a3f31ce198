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
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
    };
    put32(16, 60);
    put32(20, 64);
    put32(24, gcodeOffset);
    put32(28, 3600);
    put32(32, 1234);
    bytes[42] = static_cast<char>(200);
    bytes[48] = 60;
    return bytes;
}

TEST(PrintFileKind, GxIsTheLastSuffixExactly) {
    EXPECT_TRUE(PrintFile::isGx("/data/cube.gx"));
    EXPECT_TRUE(PrintFile::isGx("/data/a.b/cube.gx "));
    EXPECT_FALSE(PrintFile::isGx("/data/cube.GX"));
    EXPECT_FALSE(PrintFile::isGx("/data/cube.gcode"));
    EXPECT_FALSE(PrintFile::isGx("/data/gx"));
    EXPECT_FALSE(PrintFile::isGx("/data.gx/cube"));
}

TEST(PrintFileReading, CountsEveryLineAndReadsThemInOrder) {
    TempRoot root;
    root.write("/data/a.gcode", "G28\n; comment\n\nG1 X1\r\nM107");
    PrintFile file;
    ASSERT_TRUE(file.open(root.file("/data/a.gcode")));
    EXPECT_EQ(file.total(), 5);
    EXPECT_EQ(linesOf(file), (std::vector<std::string>{"G28", "; comment", "", "G1 X1\r", "M107"}));
    std::string line;
    EXPECT_EQ(file.next(line), PrintFile::Next::End);
}

TEST(PrintFileReading, ReadsLongLinesAcrossTheBuffer) {
    TempRoot root;
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "G1 X" + std::to_string(i) + " Y" + std::string(i % 7, '1') + "\n";
    text += std::string(200000, 'x') + "\nM107\n";
    root.write("/data/long.gcode", text);
    PrintFile file;
    ASSERT_TRUE(file.open(root.file("/data/long.gcode")));
    EXPECT_EQ(file.total(), 20002);
    const std::vector<std::string> lines = linesOf(file);
    ASSERT_EQ(lines.size(), 20002u);
    EXPECT_EQ(lines[12345], "G1 X12345 Y" + std::string(12345 % 7, '1'));
    EXPECT_EQ(lines[20000].size(), 200000u);
    EXPECT_EQ(lines[20001], "M107");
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
    EXPECT_EQ(linesOf(file), (std::vector<std::string>{"M104 S200 T0", "G1 X1"}));
}

TEST(PrintFileReading, FilesThatCannotBeReadFail) {
    TempRoot root;
    root.write("/data/short.gx", "too short");
    root.write("/data/past.gx", headerBytes(1000));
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
    std::istringstream tooShort("abc");
    EXPECT_FALSE(readHeader(tooShort, header));
}

}  // namespace
