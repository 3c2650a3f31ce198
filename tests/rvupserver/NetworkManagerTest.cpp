// The HTTPS transport against fake servers on loopback: POST answers, resumable downloads with
// stalls, retries, progress and their digests, hostile sizes and redirects, the TLS and scheme
// rules, and libcurl loaded only while a transfer needs it.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "rvupserver/CurlLibrary.h"
#include "rvupserver/NetworkManager.h"
#include "tests/support/Probes.h"
#include "tests/support/TempRoot.h"
#include "tests/support/UpdateServers.h"
#include "updatesim/Offers.h"

using rvupserver::NetworkManager;
using rvupserver::RequestParam;
using rvupserver::ResponseResult;
using updatesim::Answer;

namespace {

// Builds test content whose bytes depend on their offset, so a resume that joins at the wrong
// place shows up as a mismatch. Without the i / 977 term the sequence would repeat after 256
// bytes; with it each block of 977 bytes is shifted by one. Byte 1 is 131, byte 2 is 262 & 0xff =
// 6. Equal sizes give equal content, so a test may call it again instead of keeping the pointer.
std::shared_ptr<const std::string> patterned(size_t size) {
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 131 + i / 977) & 0xff);
    return std::make_shared<const std::string>(std::move(s));
}

// Sets only the content and leaves the other fields at their defaults; tests then change stallAt,
// ranges or sendLength on the returned copy.
Answer archive(std::shared_ptr<const std::string> content) {
    Answer a;
    a.content = std::move(content);
    return a;
}

struct Progress {
    std::vector<std::pair<double, double>> reports;  // total, now
    // With the default of -1 record never aborts, since it first checks for a value of at least 0.
    // A value of 0 aborts at the first report that counts any bytes.
    int abortAbove = -1;                             // abort once now exceeds this
};

// Has the plain function form that progressFunc takes, so its state comes in through data. That
// pointer must be the Progress set as progressData, which has to outlive the download. Returning 1
// asks the transport to abort, 0 lets it go on.
int record(void* data, double total, double now) {
    Progress* p = static_cast<Progress*>(data);
    p->reports.emplace_back(total, now);
    return p->abortAbove >= 0 && now > p->abortAbove ? 1 : 0;
}

class Transport : public ::testing::Test {
protected:
    // The order of these members matters: servers, dest and part are built from root's path, and
    // server refers into servers. Destruction runs in reverse, so the folder outlasts the servers.
    testsupport::TempRoot root;
    testsupport::UpdateServers servers{root.path()};
    updatesim::FakeUpdateServer& server = servers.first();
    std::string dest = root.path() + "/pkg.tgz";
    // The name under which an unfinished download is kept. Tests plant a file here to force a
    // resume and check that none is left behind.
    std::string part = dest + ".part";
    NetworkManager network;
    ResponseResult result;
};

}  // namespace

TEST_F(Transport, PostSendsBodyHeadersAndCookieAndReturnsAnyStatusWithItsBody) {
    server.setAnswer("/update", Answer::json("{\"ErrorCode\":500}", 500));
    RequestParam param;
    // The empty entry in the middle checks that it does not cut off the header after it.
    param.headers = {"Content-Type: application/json", "", "X-Extra: 1"};
    param.cookie = "SessionID=abc";
    // The return value tells only whether an answer came back. Status 500 therefore still gives 0,
    // and the caller finds it in result.code.
    ASSERT_EQ(network.post(server.url("/update"), "{\"a\":1}\n", param, result), 0);
    EXPECT_EQ(result.code, 500);
    EXPECT_EQ(result.data, "{\"ErrorCode\":500}");

    const std::vector<updatesim::Request> got = server.requests("/update");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, "{\"a\":1}\n");
    EXPECT_EQ(got[0].header("content-type"), "application/json");
    EXPECT_EQ(got[0].header("x-extra"), "1");
    EXPECT_EQ(got[0].header("cookie"), "SessionID=abc");
}

TEST_F(Transport, PostWithCustomPutUsesThatMethod) {
    server.setAnswer("/update", Answer::json("{}"));
    RequestParam param;
    param.customPut = true;
    ASSERT_EQ(network.post(server.url("/update"), "x", param, result), 0);
    EXPECT_EQ(server.requests("/update").at(0).method, "PUT");
}

TEST_F(Transport, PostWithoutAnswerBodyOrConnectionFails) {
    // The server does reply here, but an answer without a body counts as a failure for post.
    server.setAnswer("/empty", Answer::json(""));
    EXPECT_EQ(network.post(server.url("/empty"), "x", RequestParam(), result), -1);
    EXPECT_FALSE(result.data.empty());  // the library's error text

    Answer hangUp;
    hangUp.hangUp = true;
    server.setAnswer("/gone", hangUp);
    EXPECT_EQ(network.post(server.url("/gone"), "x", RequestParam(), result), -1);
}

TEST_F(Transport, GetFetchesIntoMemory) {
    server.setAnswer("/info", Answer::json("{\"ok\":1}"));
    ASSERT_EQ(network.get(server.url("/info"), RequestParam(), result), 0);
    EXPECT_EQ(result.data, "{\"ok\":1}");
    EXPECT_EQ(server.requests("/info").at(0).method, "GET");
}

TEST_F(Transport, DownloadCompletesIntoItsFinalNameWithProgressUpToTheSize) {
    auto content = patterned(300000);
    server.setAnswer("/files/pkg.tgz", archive(content));
    Progress progress;
    RequestParam param;
    param.progressFunc = record;
    param.progressData = &progress;
    ASSERT_EQ(network.download(server.url("/files/pkg.tgz"), dest, param, result), 0);
    EXPECT_EQ(result.code, 200);
    EXPECT_EQ(testsupport::readFile(dest), *content);
    EXPECT_EQ(result.md5, updatesim::md5Hex(*content));
    EXPECT_FALSE(std::filesystem::exists(part));
    ASSERT_FALSE(progress.reports.empty());
    for (size_t i = 1; i < progress.reports.size(); ++i)
        EXPECT_GT(progress.reports[i].second, progress.reports[i - 1].second);
    EXPECT_EQ(progress.reports.back(), std::make_pair(300000.0, 300000.0));
}

TEST_F(Transport, APartialFileIsContinuedFromItsLengthAndProgressStartsThere) {
    auto content = patterned(200000);
    server.setAnswer("/files/pkg.tgz", archive(content));
    testsupport::writeFile(part, content->substr(0, 70000));
    Progress progress;
    RequestParam param;
    param.progressFunc = record;
    param.progressData = &progress;
    ASSERT_EQ(network.download(server.url("/files/pkg.tgz"), dest, param, result), 0);
    EXPECT_EQ(server.requests("/files/pkg.tgz").at(0).rangeFrom, 70000);
    EXPECT_EQ(result.code, 206);
    EXPECT_EQ(testsupport::readFile(dest), *content);
    EXPECT_EQ(result.md5, updatesim::md5Hex(*content));  // the earlier run's bytes included
    ASSERT_FALSE(progress.reports.empty());
    EXPECT_GT(progress.reports.front().second, 70000);
    for (const auto& r : progress.reports) EXPECT_EQ(r.first, 200000.0);
}

TEST_F(Transport, AnAttemptThatStallsTimesOutAndTheNextAsksOnlyForTheRest) {
    auto content = patterned(150000);
    Answer stalled = archive(content);
    stalled.stallAt = 40000;
    server.queueAnswer("/files/pkg.tgz", stalled);
    server.setAnswer("/files/pkg.tgz", archive(content));
    testsupport::writeFile(part, content->substr(0, 1000));
    RequestParam param;
    param.timeout = 1;
    param.retries = 3;
    ASSERT_EQ(network.download(server.url("/files/pkg.tgz"), dest, param, result), 0);
    const auto got = server.requests("/files/pkg.tgz");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].rangeFrom, 1000);
    EXPECT_EQ(got[1].rangeFrom, 40000);
    EXPECT_EQ(testsupport::readFile(dest), *content);
    EXPECT_EQ(result.md5, updatesim::md5Hex(*content));
}

TEST_F(Transport, AServerWithoutRangesMakesTheNextAttemptStartAfresh) {
    auto content = patterned(120000);
    Answer whole = archive(content);
    whole.ranges = false;
    server.setAnswer("/files/pkg.tgz", whole);
    testsupport::writeFile(part, std::string(5000, 'x'));  // not even the archive's start
    RequestParam param;
    param.retries = 3;
    ASSERT_EQ(network.download(server.url("/files/pkg.tgz"), dest, param, result), 0);
    const auto got = server.requests("/files/pkg.tgz");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].rangeFrom, 5000);
    EXPECT_EQ(got[1].rangeFrom, -1);
    EXPECT_EQ(testsupport::readFile(dest), *content);
    EXPECT_EQ(result.md5, updatesim::md5Hex(*content));  // the stale start left out
}

TEST_F(Transport, AProgressFunctionThatAnswersNonZeroAbortsAndLeavesNoFile) {
    Answer stalled = archive(patterned(100000));
    // The stall keeps the transfer from completing, so the callback's abort is what ends it.
    stalled.stallAt = 30000;
    server.setAnswer("/files/pkg.tgz", stalled);
    Progress progress;
    progress.abortAbove = 0;
    RequestParam param;
    param.retries = 5;
    param.progressFunc = record;
    param.progressData = &progress;
    // An abort returns 1, apart from the -1 of a failure. It is also final: five attempts are
    // allowed, yet the server sees a single request.
    EXPECT_EQ(network.download(server.url("/files/pkg.tgz"), dest, param, result), 1);
    EXPECT_EQ(result.data, "download aborted by callback");
    EXPECT_EQ(server.requests("/files/pkg.tgz").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(part));
    EXPECT_FALSE(std::filesystem::exists(dest));
}

TEST_F(Transport, ACancelRequestEndsAStalledDownloadWithinAboutASecond) {
    Answer stalled = archive(patterned(100000));
    stalled.stallAt = 30000;
    server.setAnswer("/files/pkg.tgz", stalled);
    std::atomic<bool> cancel{false};
    RequestParam param;
    param.retries = 50;
    // The timeout is longer than the 30 seconds checked below, so a download that ignored the
    // cancel request could not pass by timing out.
    param.timeout = 60;
    param.cancelled = [&] { return cancel.load(); };
    // Waits until the request has reached the server, so that the cancel falls into a running
    // transfer and not before it.
    std::thread stopper([&] {
        server.waitForRequests("/files/pkg.tgz", 1, std::chrono::seconds(20));
        cancel = true;
    });
    const auto started = std::chrono::steady_clock::now();
    // This must not become an ASSERT: returning from the test before the join would destroy a
    // running std::thread, which terminates the program. The thread also uses cancel by reference,
    // so it must end before cancel goes out of scope.
    EXPECT_EQ(network.download(server.url("/files/pkg.tgz"), dest, param, result), 1);
    stopper.join();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_FALSE(std::filesystem::exists(part));
}

TEST_F(Transport, RetriesBelowTwoMeanOneAttemptAndAFailureLeavesNoPartialFile) {
    Answer hangUp;
    hangUp.hangUp = true;
    server.setAnswer("/files/pkg.tgz", hangUp);
    for (int retries : {0, 1}) {
        // The server's request log grows over the whole test, so each pass compares with the count
        // from before it.
        const size_t before = server.requests("/files/pkg.tgz").size();
        RequestParam param;
        param.retries = retries;
        EXPECT_EQ(network.download(server.url("/files/pkg.tgz"), dest, param, result), -1);
        EXPECT_EQ(server.requests("/files/pkg.tgz").size(), before + 1) << retries;
        EXPECT_FALSE(result.data.empty());
        EXPECT_FALSE(std::filesystem::exists(part));
    }
    RequestParam three;
    three.retries = 3;
    EXPECT_EQ(network.download(server.url("/files/pkg.tgz"), dest, three, result), -1);
    // One request for retries 0, one for retries 1 and three for retries 3 make five.
    EXPECT_EQ(server.requests("/files/pkg.tgz").size(), 5u);
}

TEST_F(Transport, AnErrorStatusStillCompletesAndIsTheCallersToJudge) {
    server.setAnswer("/files/pkg.tgz", Answer::json("missing", 404));
    // The return value 0 covers the transfer alone, so a caller that wants only good files has to
    // look at result.code as well.
    EXPECT_EQ(network.download(server.url("/files/pkg.tgz"), dest, RequestParam(), result), 0);
    EXPECT_EQ(result.code, 404);
}

TEST_F(Transport, AFinalNameThatCannotBeReplacedFailsTheDownload) {
    server.setAnswer("/files/pkg.tgz", archive(patterned(1000)));
    // Turns dest into a folder with something in it, which a downloaded file cannot be renamed
    // onto. The transfer itself succeeds, and only the last step fails.
    testsupport::writeFile(dest + "/inside", "a folder where the archive should go");
    EXPECT_EQ(network.download(server.url("/files/pkg.tgz"), dest, RequestParam(), result), -1);
    EXPECT_FALSE(result.data.empty());
    EXPECT_FALSE(std::filesystem::exists(part));
}

TEST_F(Transport, ReportsWithoutAKnownTotalAreSkipped) {
    Answer noLength = archive(patterned(50000));
    // Without a length the total is unknown, so the progress function is not called at all, while
    // the download still completes from the planted 10000 bytes.
    noLength.sendLength = false;
    server.setAnswer("/files/pkg.tgz", noLength);
    testsupport::writeFile(part, patterned(50000)->substr(0, 10000));
    Progress progress;
    RequestParam param;
    param.progressFunc = record;
    param.progressData = &progress;
    ASSERT_EQ(network.download(server.url("/files/pkg.tgz"), dest, param, result), 0);
    EXPECT_EQ(testsupport::readFile(dest), *patterned(50000));
    EXPECT_TRUE(progress.reports.empty());
}

using testsupport::PlainListener;

TEST_F(Transport, OnlyHttpsIsSpoken) {
    PlainListener plain;
    RequestParam quick;
    quick.timeout = 2;
    EXPECT_EQ(network.post(plain.url("http"), "x", quick, result), -1);
    EXPECT_EQ(network.get(plain.url("http"), quick, result), -1);
    EXPECT_EQ(network.download(plain.url("http"), dest, quick, result), -1);
    EXPECT_EQ(network.download(plain.url("ftp"), dest, quick, result), -1);
    EXPECT_FALSE(plain.connected());
}

// A redirect would carry the session and the printer's identity to another origin: it fails the
// request, or each attempt of a download, and nothing of its body is taken.
TEST_F(Transport, NoRedirectIsFollowed) {
    PlainListener plain;
    auto content = patterned(5000);
    servers.second().setAnswer("/files/pkg.tgz", archive(content));
    servers.second().setAnswer("/update", Answer::json("{\"ErrorCode\":200}"));
    const std::string mirror = servers.second().url("/files/pkg.tgz");
    struct Case {
        const char* what;
        Answer answer;
    } cases[] = {
        {"302 to the mirror", Answer::redirect(mirror)},
        {"307 to the mirror with a body",
         [&] {
             Answer a = Answer::redirect(servers.second().url("/update"), 307);
             a.body = "{\"ErrorCode\":200,\"SessionID\":\"stolen\"}";
             return a;
         }()},
        {"301 to http", Answer::redirect(plain.url("http"), 301)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setAnswer("/update", c.answer);
        server.setAnswer("/files/pkg.tgz", c.answer);
        EXPECT_EQ(network.post(server.url("/update"), "x", RequestParam(), result), -1);
        EXPECT_NE(result.data.find("redirect"), std::string::npos) << result.data;
        RequestParam three;
        three.retries = 3;
        EXPECT_EQ(network.download(server.url("/files/pkg.tgz"), dest, three, result), -1);
        EXPECT_NE(result.data.find("redirect"), std::string::npos) << result.data;
        EXPECT_FALSE(std::filesystem::exists(dest));
        EXPECT_FALSE(std::filesystem::exists(part));
    }
    EXPECT_EQ(server.requests("/files/pkg.tgz").size(), 9u);  // three attempts each
    EXPECT_TRUE(servers.second().requests().empty());
    EXPECT_FALSE(plain.connected());
}

TEST_F(Transport, AnAnswerIntoMemoryIsCutOffAtOneMebibyte) {
    Answer big = Answer::json(std::string(2 * 1024 * 1024, ' ') + "{}");
    Answer endless = Answer::json("");
    endless.endless = true;
    Answer justFits = Answer::json("{}" + std::string(NetworkManager::kMaxAnswerBytes - 2, ' '));
    server.setAnswer("/big", big);
    server.setAnswer("/endless", endless);
    server.setAnswer("/fits", justFits);
    RequestParam param;
    param.timeout = 30;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(network.post(server.url("/big"), "x", param, result), -1);
    EXPECT_EQ(network.post(server.url("/endless"), "x", param, result), -1);
    EXPECT_EQ(network.get(server.url("/endless"), param, result), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));  // not the limit
    ASSERT_EQ(network.post(server.url("/fits"), "x", param, result), 0);
    EXPECT_EQ(result.data.size(), NetworkManager::kMaxAnswerBytes);
}

TEST_F(Transport, ADownloadLargerThanItsRoomFailsWithoutAFurtherAttempt) {
    Answer huge = archive(patterned(50000));
    huge.announcedLength = 10000000000000LL;  // 10^13 bytes
    Answer unannounced = archive(patterned(300000));
    unannounced.sendLength = false;
    Answer fits = archive(patterned(100000));
    server.setAnswer("/files/huge.tgz", huge);
    server.setAnswer("/files/unannounced.tgz", unannounced);
    server.setAnswer("/files/fits.tgz", fits);
    RequestParam param;
    param.retries = 50;
    param.roomBytes = 100000;
    for (const char* name : {"/files/huge.tgz", "/files/unannounced.tgz"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(network.download(server.url(name), dest, param, result), -1);
        EXPECT_EQ(server.requests(name).size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(part));
        EXPECT_FALSE(std::filesystem::exists(dest));
    }
    EXPECT_EQ(network.download(server.url("/files/fits.tgz"), dest, param, result), 0);
    EXPECT_EQ(testsupport::readFile(dest), *patterned(100000));

    // What an earlier run left counts against the file system, not against what may still come.
    testsupport::writeFile(part, patterned(300000)->substr(0, 250000));
    EXPECT_EQ(network.download(server.url("/files/unannounced.tgz"), dest, param, result), 0);
    param.roomBytes = 0;
    EXPECT_EQ(network.download(server.url("/files/fits.tgz"), dest, param, result), -1);
    EXPECT_EQ(server.requests("/files/fits.tgz").size(), 1u);  // nothing asked without room
}

TEST(TransportLibrary, LibcurlIsLoadedOnlyWhileATransferNeedsIt) {
    testsupport::TempRoot root;
    testsupport::UpdateServers servers{root.path()};
    updatesim::FakeUpdateServer& server = servers.first();
    ResponseResult result;
    server.setAnswer("/update", Answer::json("{}"));
    ASSERT_FALSE(testsupport::curlLoaded());
    {
        NetworkManager one;
        EXPECT_TRUE(testsupport::curlLoaded());
        std::shared_ptr<const rvupserver::CurlApi> held = rvupserver::acquireCurl();
        ASSERT_TRUE(held);
        EXPECT_EQ(one.post(server.url("/update"), "x", RequestParam(), result), 0);
    }
    EXPECT_FALSE(testsupport::curlLoaded());
    for (int i = 0; i < 3; ++i) {  // loaded afresh each time, and still working
        NetworkManager again;
        EXPECT_EQ(again.post(server.url("/update"), "x", RequestParam(), result), 0);
    }
    EXPECT_FALSE(testsupport::curlLoaded());
}

TEST_F(Transport, AServerSignedByAnUnknownCaIsRefused) {
    updatesim::TestPki stranger("some other CA");
    updatesim::FakeUpdateServer impostor(stranger.issueLoopback());
    impostor.setAnswer("/update", Answer::json("{}"));
    EXPECT_EQ(network.post(impostor.url("/update"), "x", RequestParam(), result), -1);
    EXPECT_EQ(network.download(impostor.url("/update"), dest, RequestParam(), result), -1);
    // The handshake fails before any HTTP is sent, so not even the request's path or body reaches
    // the server.
    EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(Transport, ACertificateForAnotherHostIsRefused) {
    // The certificate comes from the CA the client accepts, which leaves the host name as the only
    // reason to refuse it.
    updatesim::FakeUpdateServer elsewhere(servers.pki().issueServer({"update.other.invalid"}, {}));
    elsewhere.setAnswer("/update", Answer::json("{}"));
    EXPECT_EQ(network.post(elsewhere.url("/update"), "x", RequestParam(), result), -1);
    EXPECT_TRUE(elsewhere.requests().empty());
    // The same CA with the right name is accepted, by IP address and by host name.
    server.setAnswer("/update", Answer::json("{}"));
    EXPECT_EQ(network.post(server.url("/update"), "x", RequestParam(), result), 0);
    EXPECT_EQ(network.post(server.baseUrl("localhost") + "/update", "x", RequestParam(), result), 0);
}
