// The upload's argument form, names and frames.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "tests/support/TempRoot.h"
#include "tools/Paths.h"
#include "wifiDevice/UploadFrame.h"
#include "wifiDevice/myServer.h"

namespace {

using slicer::UploadRequest;

// The name is the part right after 0:/user/, so 0:/user/dir/x.gx gives dir while the path stays
// whole. The temporary name swaps a .gx or .g ending for .temp; after another ending, or none,
// temp is appended, so part.gcode becomes part.gcodetemp. The closing line break is optional.
TEST(SlicerUploadArgs, GiveTheSizeThePathAndTheNames) {
    struct Case {
        const char* args;
        int64_t size;
        const char* path;
        const char* name;
        const char* temp;
    } cases[] = {
        {" 53112 0:/user/cube.gx\r\n", 53112, "0:/user/cube.gx", "cube.gx", "cube.temp"},
        {" 0 0:/user/empty.gx\r\n", 0, "0:/user/empty.gx", "empty.gx", "empty.temp"},
        {" 10 0:/user/part.g", 10, "0:/user/part.g", "part.g", "part.temp"},
        {" 10 0:/user/part.gcode\r\n", 10, "0:/user/part.gcode", "part.gcode", "part.gcodetemp"},
        {" 10 0:/user/part\r\n", 10, "0:/user/part", "part", "parttemp"},
        {" 10 0:/user/a;b.gx\r\n", 10, "0:/user/a;b.gx", "a;b.gx", "a;b.temp"},
        {" 10 0:/user/dir/x.gx\r\n", 10, "0:/user/dir/x.gx", "dir", "dirtemp"},
        {" 9223372036854775807 0:/user/big.gx", INT64_MAX, "0:/user/big.gx", "big.gx", "big.temp"},
    };
    for (const Case& c : cases) {
        const auto request = slicer::parseUploadArgs(c.args);
        // ASSERT stops the test here, since the checks below dereference the result.
        ASSERT_TRUE(request) << c.args;
        EXPECT_EQ(request->size, c.size) << c.args;
        EXPECT_EQ(request->path, QString(c.path)) << c.args;
        EXPECT_EQ(request->name, QString(c.name)) << c.args;
        EXPECT_EQ(request->tempName, QString(c.temp)) << c.args;
    }
}

TEST(SlicerUploadArgs, OtherFormsAreRefused) {
    // In turn: no 0:/ prefix, size and path swapped, a negative size, an empty name, a blank
    // before the name, only slashes after the folder (twice), a 20-digit size above INT64_MAX, and
    // no text at all.
    for (const char* args :
         {" 100 user/x.gx\r\n", " x.gx 100", " -5 0:/user/x.gx", " 100 0:/user/", " 100 0:/user/ x.gx",
          " 5 0:/user//", " 5 0:/user///\r\n", " 99999999999999999999 0:/user/x.gx", ""})
        EXPECT_FALSE(slicer::parseUploadArgs(args)) << args;
}

TEST(SlicerUploadNames, RefuseDotsControlCharactersRecordsAndThePrintedFile) {
    testsupport::TempRoot root;
    const QString data = QString::fromStdString(paths::dataDir());
    const std::vector<std::string> reserved = slicer::reservedDataNames();
    // Derives the temporary name from the given one, so both are checked in one call; the default
    // printing path means that no file is being printed.
    auto allowed = [&](const QString& name, const QString& printing = QString()) {
        return slicer::uploadNameAllowed(
            UploadRequest{1, "0:/user/" + name, name, slicer::uploadTempName(name)}, reserved, data,
            printing);
    };
    EXPECT_TRUE(allowed("cube.gx"));
    // Blanks and shell characters are no ground for refusal, nor are the UTF-8 bytes above 0x7F in
    // the next name.
    EXPECT_TRUE(allowed("a;rm -rf b.gx"));
    EXPECT_TRUE(allowed(QString::fromUtf8("W\xC3\xBCrfel.gx")));
    // The hidden name is the one atomicWriteTempPath makes for resume_print_file; an upload
    // received there would collide with a write of that record.
    for (const char* name : {".", "..", "resume_print_file", "resume_build_file", "resume_printdetail_file",
                             ".resume_print_file.tmp", "a\x01.gx", "a\x7f.gx", "a\tb.gx"})
        EXPECT_FALSE(allowed(name)) << name;
    EXPECT_FALSE(allowed("cube.gx", data + "/cube.gx"));
    // The name it is received under would overwrite the file being printed.
    EXPECT_FALSE(allowed("cube.gx", data + "/cube.temp"));
    EXPECT_TRUE(allowed("cube.gx", data + "/other.gx"));
}

TEST(SlicerUploadFrames, CrcIsTheStandardOne) {
    const unsigned char check[] = "123456789";
    // The length 9 leaves out the literal's closing null byte.
    EXPECT_EQ(slicer::crc32Of(check, 9), 0xCBF43926u);
    EXPECT_EQ(slicer::crc32Of(check, 0), 0u);
    EXPECT_EQ(myServer::crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(myServer::crc32("123456789", 0), 0u);
    // A negative length counts as no data.
    EXPECT_EQ(myServer::crc32("123456789", -1), 0u);
}

TEST(SlicerUploadFrames, HeaderFieldsAreBigEndianAndOnlyLenBytesAreChecked) {
    // The 0xAA filling keeps the bytes behind the nine data bytes from being zero, so a CRC taken
    // over more than len bytes would not match.
    std::vector<unsigned char> frame(slicer::kFrameSize, 0xAA);
    const unsigned char header[16] = {0x12, 0x34, 0x56, 0x78, 0, 0, 0, 17, 0, 0, 0, 9};
    std::copy(header, header + 12, frame.begin());
    const unsigned char data[] = "123456789";
    std::copy(data, data + 9, frame.begin() + 16);
    const uint32_t crc = 0xCBF43926u;
    // Most significant byte first, like the other fields: CB F4 39 26 at offsets 12 to 15, just
    // before the data at 16.
    frame[12] = crc >> 24, frame[13] = (crc >> 16) & 0xFF, frame[14] = (crc >> 8) & 0xFF,
    frame[15] = crc & 0xFF;
    const slicer::UploadPacket packet = slicer::decodeFrame(frame.data());
    EXPECT_EQ(packet.magic, 0x12345678u);
    EXPECT_EQ(packet.seq, 17u);
    EXPECT_EQ(packet.len, 9u);
    EXPECT_EQ(packet.crc, crc);
    EXPECT_TRUE(slicer::frameGood(packet));
    // Each bad packet is a copy of the good one with a single field changed, so that field alone
    // explains the refusal.
    slicer::UploadPacket tooLong = packet;
    tooLong.len = 5000;
    EXPECT_FALSE(slicer::frameGood(tooLong));
    slicer::UploadPacket wrongCrc = packet;
    wrongCrc.crc ^= 1;
    EXPECT_FALSE(slicer::frameGood(wrongCrc));
}

TEST(SlicerUploadFrames, AcknowledgementsCarryFixedZerosBeforeTheNumber) {
    EXPECT_EQ(slicer::frameAck(0, true), "N0000 ok.\r\n");
    // The zeros are a fixed prefix and no padding to a width: N000 followed by 17 gives N00017.
    EXPECT_EQ(slicer::frameAck(17, true), "N00017 ok.\r\n");
    // The largest 32-bit sequence number must print as unsigned, not as -1.
    EXPECT_EQ(slicer::frameAck(4294967295u, false), "N0004294967295 error.\r\n");
}

TEST(SlicerUploadFrames, AFirstReadThatFindsNothingMakesTheNextFramesWaitFirstForLongerEachTime) {
    slicer::FrameReadOrder order;
    EXPECT_TRUE(order.readFirst());
    // How many frames wait first after each first read that found nothing.
    std::vector<int> waits;
    for (int miss = 0; miss < 8; ++miss) {
        order.firstReadFound(false);
        // Each false answer uses up one waiting frame; the true that ends the loop is the next
        // first read, whose miss the next round reports.
        int n = 0;
        while (!order.readFirst()) ++n;
        waits.push_back(n);
    }
    // The wait doubles from 1 to 64 at the seventh miss, and the eighth leaves it there.
    EXPECT_EQ(waits, (std::vector<int>{1, 2, 4, 8, 16, 32, 64, 64}));
    // Bytes at a first read start over.
    order.firstReadFound(true);
    // After a successful read a miss costs one waiting frame again, not 64.
    order.firstReadFound(false);
    EXPECT_FALSE(order.readFirst());
    EXPECT_TRUE(order.readFirst());
}

}  // namespace
