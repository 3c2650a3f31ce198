// The file upload over the real server: a sliced file in checksummed frames, bad and repeated
// frames, the client's abort, time-outs, a full disk, failed saves and names that must be refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <thread>

#include "tests/support/FakeTools.h"
#include "tests/wifiDevice/SlicerRig.h"

namespace {

using namespace std::chrono_literals;
using slicertest::SlicerRig;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testsupport::SlicerClient;

const std::string kFixture = std::string(PRINTER_FIXTURES_DIR) + "/cube20.gcode";

// The three zeros are a fixed prefix, not padding to a width: frame 5 is acknowledged as "N0005
// ok." and frame 40 as "N00040 ok.".
std::string ack(uint32_t seq) {
    return "N000" + std::to_string(seq) + " ok.\r\n";
}

// Sends the M28 that announces a transfer, size before path, and returns the server's answer.
// Callers compare it with writingTo() for the same name before they send frames.
std::string start(SlicerClient& client, const std::string& name, size_t size) {
    return client.command("~M28 " + std::to_string(size) + " 0:/user/" + name + "\r\n");
}

std::string writingTo(const std::string& name) {
    return "CMD M28 Received.\r\nWriting to file: 0:/user/" + name + "\r\nok\r\n";
}

// Sends data in frames numbered from firstSeq, each after the last one's acknowledgement.
bool sendFrames(SlicerClient& client, const std::string& data, uint32_t firstSeq = 0) {
    uint32_t seq = firstSeq;
    // The second condition lets the first pass run even when data is empty, so an empty file still
    // goes out as one empty frame. 4106 bytes from firstSeq 3 become frame 3 with 4096 bytes and
    // frame 4 with 10.
    for (size_t at = 0; at < data.size() || seq == firstSeq; at += 4096, ++seq) {
        client.send(SlicerClient::frame(seq, data.substr(at, 4096)));
        // The comparison is exact, so an error answer or the acknowledgement of another frame
        // stops the sending at once and leaves the later frames unsent.
        if (client.readUntil("\r\n", 10s) != ack(seq)) return false;
    }
    return true;
}

// While it lives, a file of this process grows no larger than the given size, as on a disk that is
// full from there on: a write past it fails instead of raising SIGXFSZ.
class DiskFullFrom {
public:
    // The limit belongs to the whole process, so it also binds the server that the rig runs here.
    // The signal is ignored before the limit drops; with its default action, a write past the
    // limit would kill the test program.
    explicit DiskFullFrom(rlim_t size) : previousAction(::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // The copy keeps the hard limit as it was and lowers the soft one alone. A process without
        // privileges could not raise a lowered hard limit again in the destructor.
        rlimit full = saved;
        full.rlim_cur = size;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    // Undoes the constructor in reverse: the limit goes back first, so no write can meet the low
    // limit while SIGXFSZ has its old action again.
    ~DiskFullFrom() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, previousAction);
    }
    // A copy would restore the limit and the signal action a second time, perhaps while another
    // object still relies on them.
    DiskFullFrom(const DiskFullFrom&) = delete;
    DiskFullFrom& operator=(const DiskFullFrom&) = delete;

private:
    const sighandler_t previousAction;
    rlimit saved{};
};

// Lists the names directly under /data, files and folders alike. A temporary file left behind
// shows up here too, so an exact match on the list also proves that the transfer cleaned up.
std::vector<std::string> dataFolder(const SlicerRig& rig) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(rig.root.file("/data")))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting makes the result fit for ElementsAre.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SlicerUpload, ASlicedFileArrivesWholeUnderItsNameAndM23StartsIt) {
    SlicerRig rig;
    rig.root.write("/opt/PROGRAM/conf/sysDateForFile.conf", "100");
    testsupport::installFakeTool(rig.root, {"touch", "", 0, 0});
    const std::string file = testsupport::readFile(kFixture);
    // Guards the test's purpose: the fixture must need more than ten frames, or the transfer would
    // say little about joining them.
    ASSERT_GT(file.size(), 4096u * 10);
    auto client = rig.connect();
    EXPECT_EQ(start(*client, "cube20.gcode", file.size()), writingTo("cube20.gcode"));
    ASSERT_TRUE(sendFrames(*client, file));
    // The same M29 has two meanings: after the last byte it is answered as the end of the upload,
    // while in the middle of a transfer it is the client's abort, which gets no answer.
    EXPECT_EQ(client->command("~M29\r\n"), "CMD M29 Received.\r\nDone saving file.\r\nok\r\n");
    EXPECT_EQ(rig.root.read("/data/cube20.gcode"), file);
    EXPECT_THAT(dataFolder(rig), ElementsAre("cube20.gcode"));
    // The stored number goes from 100 to 101 with the upload, and the touch call below carries the
    // new value. That call names the temporary file, so the stamp is set before the file takes its
    // final name.
    EXPECT_EQ(rig.root.read("/opt/PROGRAM/conf/sysDateForFile.conf"), "101");
    EXPECT_THAT(testsupport::fakeToolCalls(rig.root, "touch"),
                ElementsAre("-a -d 101 " + rig.root.file("/data/cube20.gcodetemp")));

    // The name given to M23 differs on purpose: the answer and the start signal must both name the
    // last upload, cube20.gcode, and not other.gx.
    EXPECT_EQ(client->command("~M23 0:/user/other.gx\r\n"),
              "CMD M23 Received.\r\nFile opened: cube20.gcode Size: " + std::to_string(file.size()) +
                  "\r\nFile selected\r\nok\r\n");
    ASSERT_TRUE(rig.signals_.waitFor("sig_startprint " + rig.root.file("/data/cube20.gcode")));
    EXPECT_THAT(rig.signals_.entries(),
                ElementsAre("sig_dialogShow Receive file", "sig_dialogClose", "sig_showMemoryList",
                            "sig_startprint " + rig.root.file("/data/cube20.gcode")));
}

TEST(SlicerUpload, AnM28ThatStartsNoTransferLeavesM23ToStartTheLastCompletedUpload) {
    SlicerRig rig;
    rig.machine.setPrintingFile(QString::fromStdString(rig.root.file("/data/printing.gx")));
    auto client = rig.connect();
    EXPECT_EQ(start(*client, "done.gx", 3), writingTo("done.gx"));
    ASSERT_TRUE(sendFrames(*client, "abc"));
    const std::string started = "sig_startprint " + rig.root.file("/data/done.gx");
    // One M28 for each reason to refuse. The name with the control character is split into two
    // literals because a hex escape takes every hex digit that follows, and the b would become
    // part of it.
    const std::string refused[] = {
        "~M28 10 user/x.gx\r\n",                       // no "0:/user/"
        "~M28 0:/user/x.gx\r\n",                       // no size
        "~M28 99999999999999999999 0:/user/x.gx\r\n",  // a size past 64 bits
        "~M28 10 0:/user/..\r\n",                      // names the program refuses
        "~M28 10 0:/user/a\x01"
        "b.gx\r\n",
        "~M28 10 0:/user/resume_print_file\r\n",
        "~M28 10 0:/user/printing.gx\r\n",
        "~M28 10 0:/user/caf\xE9.gx\r\n",  // no UTF-8
    };
    // Counts the start signals expected so far. Each round must add one more; waiting for the
    // signal without a count would be satisfied by the one from the first round.
    int starts = 0;
    for (const std::string& m28 : refused) {
        client->send(m28);
        // A refused M28 gets no answer at all, and the M23 that follows must be read as a command,
        // not as the start of a frame.
        EXPECT_TRUE(client->silentFor(100ms)) << m28;
        EXPECT_EQ(client->command("~M23\r\n"),
                  "CMD M23 Received.\r\nFile opened: done.gx Size: 3\r\nFile selected\r\nok\r\n")
            << m28;
        EXPECT_TRUE(rig.signals_.waitFor(started, ++starts)) << m28;
    }
    EXPECT_THAT(dataFolder(rig), ElementsAre("done.gx"));
}

TEST(SlicerUpload, APipelinedFileCutAtAnyByteIsNoAbort) {
    SlicerRig rig;
    std::string file;
    // Stops at the first line that reaches 20580 bytes, which gives five full frames and a sixth,
    // number 5, with a little over 100 bytes.
    for (int i = 0; file.size() < 5 * 4096 + 100; ++i) file += "G1 X" + std::to_string(i % 200) + " E0.1\n";
    std::string stream;
    for (uint32_t seq = 0; seq * 4096 < file.size(); ++seq)
        stream += SlicerClient::frame(seq, file.substr(seq * 4096, 4096));
    auto client = rig.connect();
    EXPECT_EQ(start(*client, "pipelined.g", file.size()), writingTo("pipelined.g"));
    // Each frame's first bytes travel alone and wait a little: a slow link's segment boundary.
    for (size_t at = 0; at < stream.size(); at += 4112) {
        // Five bytes arrive alone, then the other 4107 of the 4112 that a frame takes on the wire,
        // 4096 of data and 16 more. The server has to wait for the rest instead of judging the
        // short piece as a command.
        client->send(stream.substr(at, 5));
        std::this_thread::sleep_for(60ms);
        client->send(stream.substr(at + 5, 4107));
    }
    // Reads up to the last acknowledgement and compares everything received, so a missing,
    // repeated or misplaced answer fails as well.
    EXPECT_EQ(client->readUntil(ack(5), 10s), ack(0) + ack(1) + ack(2) + ack(3) + ack(4) + ack(5));
    EXPECT_EQ(rig.root.read("/data/pipelined.g"), file);
    EXPECT_THAT(rig.signals_.entries(),
                Not(Contains("sig_dialogOneButtonShow Receive file failure|Abort file transfer")));
}

TEST(SlicerUpload, AClientThatSendsEveryFrameAtOnceGetsEveryAcknowledgementInOrder) {
    SlicerRig rig;
    // 40 full frames and one of 7 bytes, so the numbers run from 0 to 40 and reach two digits.
    std::string file(40 * 4096 + 7, '\0');
    // Since 7 is odd, the pattern runs through all 256 byte values, among them zero, carriage
    // return and line feed: the data must be taken as binary, not as text.
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>(i * 7);
    std::string stream, acks;
    for (uint32_t seq = 0; seq * 4096 < file.size(); ++seq) {
        stream += SlicerClient::frame(seq, file.substr(seq * 4096, 4096));
        acks += ack(seq);
    }
    auto client = rig.connect();
    EXPECT_EQ(start(*client, "burst.gx", file.size()), writingTo("burst.gx"));
    client->send(stream);
    EXPECT_EQ(client->readUntil(ack(40), 10s), acks);
    EXPECT_EQ(rig.root.read("/data/burst.gx"), file);
    EXPECT_EQ(client->command("~M29\r\n"), "CMD M29 Received.\r\nDone saving file.\r\nok\r\n");
}

TEST(SlicerUpload, ABadFrameIsRefusedAndItsResendTaken) {
    SlicerRig rig;
    const std::string part(4096, 'a');
    auto client = rig.connect();
    EXPECT_EQ(start(*client, "crc.gx", 2 * 4096), writingTo("crc.gx"));
    // The first frame may carry any number; the transfer counts on from it, so after 7 the next
    // one expected is 8.
    EXPECT_TRUE(sendFrames(*client, part, 7));
    client->send(SlicerClient::frameWithCrc(8, part, 0xDEADBEEF, 4096));
    EXPECT_EQ(client->readUntil("\r\n", 5s), "N0008 error.\r\n");
    // This time the length field is wrong too: 5000 is more than the 4096 bytes a frame holds. The
    // answer and the dialog are the same as for a bad checksum.
    client->send(SlicerClient::frameWithCrc(8, part, 0, 5000));
    EXPECT_EQ(client->readUntil("\r\n", 5s), "N0008 error.\r\n");
    ASSERT_TRUE(rig.signals_.waitFor("sig_dialogShow CRC ERROR", 2));
    EXPECT_THAT(rig.signals_.entries(),
                ElementsAre("sig_dialogShow Receive file", "sig_dialogClose", "sig_dialogShow CRC ERROR",
                            "sig_dialogClose", "sig_dialogShow CRC ERROR"));
    // The resend uses the refused number again, which works because a refused frame neither moves
    // the count on nor leaves data in the file. The exact 8192 bytes below confirm it.
    EXPECT_TRUE(sendFrames(*client, part, 8));
    EXPECT_EQ(rig.root.read("/data/crc.gx"), std::string(8192, 'a'));
}

TEST(SlicerUpload, AFrameSentAgainIsAcknowledgedAgainAndWrittenOnce) {
    SlicerRig rig;
    auto client = rig.connect();
    EXPECT_EQ(start(*client, "twice.gx", 4096 + 10), writingTo("twice.gx"));
    EXPECT_TRUE(sendFrames(*client, std::string(4096, 'x'), 3));
    // Repeats frame 3 as a client does that missed the acknowledgement. It must be answered like
    // the first time, or that client would wait in vain, but its data must not be added again: the
    // file ends at 4106 bytes, not 8202.
    EXPECT_TRUE(sendFrames(*client, std::string(4096, 'x'), 3));
    EXPECT_TRUE(sendFrames(*client, std::string(10, 'y'), 4));
    EXPECT_EQ(rig.root.read("/data/twice.gx"), std::string(4096, 'x') + std::string(10, 'y'));
}

TEST(SlicerUpload, AnEmptyFileCompletesWithOneEmptyFrame) {
    SlicerRig rig;
    auto client = rig.connect();
    EXPECT_EQ(start(*client, "empty.gx", 0), writingTo("empty.gx"));
    // M28 alone does not create the file under its final name; that takes the completing frame,
    // even when there are no bytes to save.
    EXPECT_FALSE(rig.root.exists("/data/empty.gx"));
    EXPECT_TRUE(sendFrames(*client, ""));
    EXPECT_TRUE(rig.root.exists("/data/empty.gx"));
    EXPECT_THAT(dataFolder(rig), ElementsAre("empty.gx"));
}

TEST(SlicerUpload, TheClientsAbortEndsTheTransferAndCommandsGoOn) {
    SlicerRig rig;
    auto client = rig.connect();
    EXPECT_EQ(start(*client, "abort.gx", 3 * 4096), writingTo("abort.gx"));
    EXPECT_TRUE(sendFrames(*client, std::string(4096, 'a')));
    // One of three frames has arrived, so this M29 is an abort. It is sent without waiting for a
    // reply, since the dialog is the sign that the server has acted on it.
    client->send("~M29\r\n");
    ASSERT_TRUE(rig.signals_.waitFor("sig_dialogOneButtonShow Receive file failure|Abort file transfer"));
    EXPECT_TRUE(client->silentFor(100ms));
    EXPECT_THAT(dataFolder(rig), IsEmpty());
    EXPECT_EQ(client->command("~M108\r\n"), "CMD M108 Received.\r\nok\r\n");
    // What the aborted transfer named is not started.
    client->command("~M23\r\n");
    // The answer to this command shows that the server is past the M23, so the count of zero below
    // is not merely taken too early.
    EXPECT_EQ(client->command("~M108\r\n"), "CMD M108 Received.\r\nok\r\n");
    EXPECT_EQ(rig.signals_.count("sig_startprint " + rig.root.file("/data/abort.gx")), 0);
}

TEST(SlicerUpload, SilenceOrTooManyBytesFailTheTransferAndEndTheConnection) {
    for (const bool tooMany : {false, true}) {
        // Shortens the wait for a frame to 300 ms, so that the time-out falls well within the 5 s
        // for which the client reads.
        SlicerRig rig([](SlicerSettings& s) { s.frameWait = 300ms; });
        auto client = rig.connect();
        EXPECT_EQ(start(*client, "slow.gx", 100), writingTo("slow.gx"));
        if (tooMany) {
            // Past the announced size without equalling it: never complete.
            EXPECT_TRUE(sendFrames(*client, std::string(150, 'z')));
        } else {
            // Cuts the frame off after 2000 bytes and then sends nothing more, so the server is
            // left waiting in the middle of a frame.
            client->send(SlicerClient::frame(0, std::string(100, 'z')).substr(0, 2000));
        }
        EXPECT_EQ(client->readUntilClosed(5s), "");
        ASSERT_TRUE(rig.signals_.waitFor(
            "sig_dialogOneButtonShow Receive file failure|Please check network,\ntry again!"));
        EXPECT_GE(rig.signals_.count("sig_M602"), 1);
        EXPECT_THAT(dataFolder(rig), IsEmpty());
    }
}

TEST(SlicerUpload, AClientThatHangsUpLeavesNoFile) {
    SlicerRig rig;
    auto client = rig.connect();
    EXPECT_EQ(start(*client, "gone.gx", 3 * 4096), writingTo("gone.gx"));
    EXPECT_TRUE(sendFrames(*client, std::string(4096, 'a')));
    client->close();
    // The server notices the closed connection in its own time; the folder is looked at after this
    // signal, not straight after close().
    ASSERT_TRUE(rig.signals_.waitFor("sig_M602"));
    EXPECT_THAT(dataFolder(rig), IsEmpty());
}

TEST(SlicerUpload, NotEnoughSpaceIsAnsweredAndM23NamesButDoesNotStartTheFile) {
    SlicerRig rig;
    auto client = rig.connect();
    // 900 terabytes, more than the disk under the test folder can be expected to have free.
    EXPECT_EQ(client->command("~M28 900000000000000 0:/user/huge.gx\r\n"),
              "CMD M28 Received.\r\nout of space\r\nok\r\n");
    ASSERT_TRUE(rig.signals_.waitFor("sig_dialogOneButtonShow |Storage space is not enough"));
    // Unlike an M28 refused for its name, this one replaces what M23 reports: name and size come
    // from the upload that found no room.
    EXPECT_EQ(client->command("~M23\r\n"),
              "CMD M23 Received.\r\nFile opened: huge.gx Size: 900000000000000\r\nFile selected\r\nok\r\n");
    EXPECT_EQ(client->command("~M108\r\n"), "CMD M108 Received.\r\nok\r\n");
    EXPECT_THAT(dataFolder(rig), IsEmpty());
    // The space dialog is the single signal, which rules out both a receive dialog and a print
    // start. The M108 above makes sure that M23 has been dealt with by then.
    EXPECT_EQ(rig.signals_.entries().size(), 1u);
}

TEST(SlicerUpload, ATemporaryFileThatCannotBeOpenedIsAnswered) {
    SlicerRig rig;
    // The temporary file for blocked.gx is blocked.temp. A folder of that name cannot be opened as
    // a file, and with something inside it cannot simply be removed either.
    rig.root.mkdirs("/data/blocked.temp/inside");
    auto client = rig.connect();
    EXPECT_EQ(client->command("~M28 10 0:/user/blocked.gx\r\n"),
              "CMD M28 Received.\r\nopen failed, File: 0:/user/blocked.gx\r\nok\r\n");
    // After the failed open the connection must still take commands; a server that waited for
    // frames would not answer this.
    EXPECT_EQ(client->command("~M108\r\n"), "CMD M108 Received.\r\nok\r\n");
}

TEST(SlicerUpload, AWriteThatFailsKeepsNothingAndTellsTheClientBeforeTheEnd) {
    SlicerRig rig;
    auto client = rig.connect();
    // Frames are written in chunks behind their acknowledgements: three chunks' worth.
    const uint32_t frames = 3 * 64;
    EXPECT_EQ(start(*client, "full.gx", frames * 4096), writingTo("full.gx"));
    EXPECT_TRUE(sendFrames(*client, std::string(4096, 'f')));
    // The disk is full from here on.
    std::string answer, rest;
    uint32_t seq = 1;
    {
        // The limit lies just past the first frame, at 4196 bytes, so a chunk of 64 frames (262144
        // bytes) cannot be written whole. The block ends the limit before the checks below.
        const DiskFullFrom full(4096 + 100);
        for (; seq < frames; ++seq) {
            client->send(SlicerClient::frame(seq, std::string(4096, 'f')));
            answer = client->readUntil("\r\n", 5s);
            // Acknowledgements run ahead of the writing, so some frames are still accepted on the
            // full disk. The loop leaves seq at the first frame that is answered otherwise.
            if (answer != ack(seq)) break;
        }
        rest = client->readUntilClosed(5s);
    }
    // Told as soon as the failed chunk is known, long before the last frame; then the end.
    EXPECT_LT(seq, frames - 1);
    EXPECT_EQ(answer, "N000" + std::to_string(seq) + " error.\r\n");
    EXPECT_EQ(rest, "");
    ASSERT_TRUE(
        rig.signals_.waitFor("sig_dialogOneButtonShow Receive file failure|The file could not be saved."));
    EXPECT_THAT(dataFolder(rig), IsEmpty());
    // The server has ended the first connection, so a new client checks that the failed upload
    // cannot be started from there either.
    auto next = rig.connect();
    next->command("~M23\r\n");
    EXPECT_EQ(next->command("~M108\r\n"), "CMD M108 Received.\r\nok\r\n");
    EXPECT_EQ(rig.signals_.count("sig_startprint " + rig.root.file("/data/full.gx")), 0);
}

TEST(SlicerUpload, AFileThatCannotReachStorageAtTheEndIsRefusedAtItsLastFrame) {
    SlicerRig rig;
    auto client = rig.connect();
    EXPECT_EQ(start(*client, "short.gx", 3 * 4096), writingTo("short.gx"));
    EXPECT_TRUE(sendFrames(*client, std::string(4096, 's')));
    std::string answer;
    {
        const DiskFullFrom full(4096 + 100);
        // Three frames are fewer than a chunk of 64, so nothing has to be written yet and this
        // frame is still acknowledged despite the limit. The failure appears when the last frame
        // forces the data out.
        EXPECT_TRUE(sendFrames(*client, std::string(4096, 's'), 1));
        client->send(SlicerClient::frame(2, std::string(4096, 's')));
        answer = client->readUntilClosed(5s);
    }
    // The last frame gets an error in place of its acknowledgement, so a client that does see the
    // final "ok" can rely on the file being saved.
    EXPECT_EQ(answer, "N0002 error.\r\n");
    EXPECT_THAT(dataFolder(rig), IsEmpty());
}

TEST(SlicerUpload, AFileThatCannotTakeItsNameIsNotReportedAsArrived) {
    SlicerRig rig;
    // A folder with contents holds the final name, so the data can be received but the finished
    // file cannot be renamed onto it.
    rig.root.mkdirs("/data/taken.gx/inside");
    auto client = rig.connect();
    EXPECT_EQ(start(*client, "taken.gx", 100), writingTo("taken.gx"));
    client->send(SlicerClient::frame(0, std::string(100, 't')));
    EXPECT_EQ(client->readUntilClosed(5s), "N0000 error.\r\n");
    // The one entry left is the folder itself: the temporary file is gone and the folder was not
    // replaced.
    EXPECT_THAT(dataFolder(rig), ElementsAre("taken.gx"));
    EXPECT_TRUE(std::filesystem::is_directory(rig.root.file("/data/taken.gx")));
}

TEST(SlicerUpload, HostileNamesAreRefusedWithoutAnswerAndNothingIsWritten) {
    SlicerRig rig;
    rig.machine.setPrintingFile(QString::fromStdString(rig.root.file("/data/printing.gx")));
    rig.root.write("/data/printing.gx", "G28\n");
    auto client = rig.connect();
    for (const std::string name :
         {".", "..",
          "a\x01"
          "b.gx",
          "esc\x1b[2J.gx", "resume_print_file", "resume_build_file", "resume_printdetail_file",
          ".resume_print_file.tmp", "printing.gx", "/", ""}) {
        client->send("~M28 10 0:/user/" + name + "\r\n");
        EXPECT_TRUE(client->silentFor(100ms)) << name;
    }
    // The largest unsigned 64-bit number is 18446744073709551615, so this size does not fit and
    // must be refused, not wrapped or cut to a smaller one.
    client->send("~M28 99999999999999999999 0:/user/big.gx\r\n");
    EXPECT_TRUE(client->silentFor(100ms));
    // No upload has been accepted on this rig, so M23 reports an empty name, hence the two spaces,
    // and size 0. A refused name that had been stored would show here.
    EXPECT_EQ(client->command("~M23\r\n"),
              "CMD M23 Received.\r\nFile opened:  Size: 0\r\nFile selected\r\nok\r\n");
    EXPECT_THAT(dataFolder(rig), ElementsAre("printing.gx"));
    EXPECT_EQ(rig.root.read("/data/printing.gx"), "G28\n");
    // A shell character is only a character.
    EXPECT_EQ(start(*client, "a;b.gx", 3), writingTo("a;b.gx"));
    EXPECT_TRUE(sendFrames(*client, "abc"));
    EXPECT_EQ(rig.root.read("/data/a;b.gx"), "abc");
}

TEST(SlicerUpload, ANameThatIsNoUtf8IsRefusedAndAUtf8NameKept) {
    SlicerRig rig;
    auto client = rig.connect();
    // Latin-1 "café" and "cafü": decoded, both would be "caf\uFFFD.gx"; a cut sequence; and that
    // character itself, which names what broken bytes would.
    for (const std::string name : {"caf\xE9.gx", "caf\xFC.gx", "caf\xC3.gx", "\xEF\xBF\xBD.gx"}) {
        client->send("~M28 3 0:/user/" + name + "\r\n");
        EXPECT_TRUE(client->silentFor(100ms)) << name;
    }
    EXPECT_THAT(dataFolder(rig), IsEmpty());
    // The two bytes C3 A9 are valid UTF-8 for é. The answer and the folder must both show them
    // unchanged.
    EXPECT_EQ(start(*client, "caf\xC3\xA9.gx", 3), writingTo("caf\xC3\xA9.gx"));
    EXPECT_TRUE(sendFrames(*client, "abc"));
    EXPECT_THAT(dataFolder(rig), ElementsAre("caf\xC3\xA9.gx"));
}

}  // namespace
