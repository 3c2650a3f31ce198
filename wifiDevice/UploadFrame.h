#pragma once
// The file upload of the slicer protocol: the "M28" arguments, the names a received file is kept
// under, and the 4112-byte frames (a 16-byte big-endian header and 4096 bytes of payload, of
// which the first len bytes are file data, checked by CRC-32).
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace slicer {

constexpr int kFrameSize = 4112;
constexpr int kFrameHeaderSize = 16;
constexpr uint32_t kFramePayloadMax = 4096;

struct UploadRequest {
    int64_t size;      // the announced size in bytes
    QString path;      // the client's path text, "0:/user/" and the name
    QString name;      // the file name in "/data"
    QString tempName;  // the name it is received under
};

// " 53112 0:/user/cube.gx\r\n" gives 53112, "0:/user/cube.gx", "cube.gx", "cube.temp". Nothing
// when the arguments do not have that form, the size does not fit 64 bits or no name follows
// "0:/user/". A name holding a further "/" keeps its part before it.
std::optional<UploadRequest> parseUploadArgs(const QString& args);

// The name with ".gx" or ".g" cut to "." and "temp" appended: "cube.gx" and "cube.g" give
// "cube.temp", "cube.gcode" gives "cube.gcodetemp".
QString uploadTempName(const QString& name);

// Whether a received file may be kept under name (and received under tempName) in the data folder:
// never ".", "..", a name holding control characters or bytes that were no UTF-8 (U+FFFD), one of
// the names in reserved, nor the real path printing (the file a print is reading).
bool uploadNameAllowed(const UploadRequest& request, const std::vector<std::string>& reserved,
                       const QString& dataDir, const QString& printing);

// The names in the data folder that belong to the program: the power-off resume records and the
// files their writes go through.
std::vector<std::string> reservedDataNames();

struct UploadPacket {
    uint32_t magic;
    uint32_t seq;
    uint32_t len;
    uint32_t crc;
    const unsigned char* payload;
};

UploadPacket decodeFrame(const unsigned char* frame);
// len within the payload and the CRC-32 of its first len bytes equal to crc.
bool frameGood(const UploadPacket& packet);
// The standard CRC-32 (zlib's): 0 for no bytes.
uint32_t crc32Of(const unsigned char* data, uint32_t length);
// "N000" + seq + " ok.\r\n" or " error.\r\n"; the zeros are fixed text, not padding.
QByteArray frameAck(uint32_t seq, bool good);

// Whether a frame's first read comes before its wait. A client that waits for each acknowledgement
// has sent nothing yet when a frame begins, so reading first would only find nothing; one that
// keeps frames in flight has, so waiting first would only cost a wait. A first read that finds
// nothing makes the next frames wait first, twice as many after each such miss (at most 64),
// before reading first is tried again; a first read that finds bytes starts over.
class FrameReadOrder {
public:
    // Asked once as each frame begins.
    bool readFirst();
    // What that first read found.
    void firstReadFound(bool bytes);

private:
    int waitFirstFor = 0;
    int nextRun = 1;
};

}  // namespace slicer
