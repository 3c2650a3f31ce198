// The update-server client against two fake servers: the check and its answers (hostile ones
// too), the choice between the servers, downloads with their session, digests and feedback,
// stops, its threads and its teardown, and libcurl held only while it works.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "rvupserver/UpdateMessages.h"
#include "rvupserver/UpdateServer.h"
#include "rvupserver/UpdateServerImpl.h"
#include "tests/support/Probes.h"
#include "tests/support/TempRoot.h"
#include "tests/support/UpdateServers.h"
#include "updatesim/Offers.h"

using namespace rvupserver;
using updatesim::Answer;
using updatesim::Offer;

namespace {

// An upper limit for waits that normally end much sooner; it is used up only when something
// expected does not happen.
constexpr auto kWait = std::chrono::seconds(30);

// The kernel version 1.0.0 and control version 1.2.0 come back as ClientVersion in the feedback,
// where a test checks them.
CheckParam printerCheck() {
    CheckParam p;
    p.sn = "SN-42";
    p.vid = "2E3C";
    p.pid = "1001";
    p.name = "Vimor";
    p.oemName = "None";
    p.hardware = {KernelPackage, 1, 0, 0, 0};
    p.packageVersions = {{KernelPackage, 1, 0, 0, 0}, {ControlPackage, 1, 2, 0, 0}};
    return p;
}

// Collects what callbacks deliver on the client's threads.
struct Calls {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<int, std::string>> errors;
    std::vector<PackageUpdateInfo> answers;
    std::vector<std::pair<int, std::string>> results;
    std::vector<ArchiveDigests> digests;
    std::vector<std::pair<PackageType, double>> progress;

    ErrorCallback onError() {
        return [this](int code, const std::string& m) { add([&] { errors.emplace_back(code, m); }); };
    }
    CheckCallback onAnswer() {
        return [this](const PackageUpdateInfo& a) { add([&] { answers.push_back(a); }); };
    }
    DownloadResultCallback onResult() {
        return [this](int r, const std::string& m, const ArchiveDigests& d) {
            add([&] {
                results.emplace_back(r, m);
                digests.push_back(d);
            });
        };
    }
    DownloadProgressCallback onProgress() {
        return [this](PackageType t, double, double now) { add([&] { progress.emplace_back(t, now); }); };
    }
    template <typename F>
    void add(F f) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            f();
        }
        changed.notify_all();
    }
    template <typename P>
    bool waitFor(P done) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, kWait, done);
    }
};

// A check answer of s offering files (kernel first, then control ...) after delayMs.
Answer offering(updatesim::FakeUpdateServer& s, const std::vector<std::string>& files, int delayMs = 0) {
    std::vector<Offer> offers;
    // The position in files picks the kind and the last version digit: with k.tgz and c.tgz, c.tgz
    // becomes ControlPackage 2.0.1. There are four keys, so files may hold at most four names; an
    // empty list gives a successful answer without packages.
    const char* keys[] = {"KernelPackage", "ControlPackage", "LibraryPackage", "SoftwarePackage"};
    for (size_t i = 0; i < files.size(); ++i)
        offers.push_back({keys[i], "2.0." + std::to_string(i), s.url("/files/" + files[i]), "0123"});
    Answer a = Answer::json(updatesim::checkAnswer(200, "sess-" + std::to_string(s.port()), offers));
    a.delay = std::chrono::milliseconds(delayMs);
    return a;
}

class Client : public ::testing::Test {
protected:
    // As root's path is handed to servers, root has to be declared first. The two references point
    // into servers.
    testsupport::TempRoot root;
    testsupport::UpdateServers servers{root.path()};
    updatesim::FakeUpdateServer& first = servers.first();
    updatesim::FakeUpdateServer& second = servers.second();
    Calls calls;

    void serveFile(updatesim::FakeUpdateServer& s, const std::string& name, const std::string& content) {
        Answer a;
        a.content = std::make_shared<const std::string>(content);
        s.setAnswer("/files/" + name, a);
    }
};

}  // namespace

TEST_F(Client, TheCheckPostsTheIdentityToEachServerInTurnWithTheFixedHeaders) {
    first.setAnswer("/update", Answer::json(updatesim::checkAnswer(200, "s", {})));
    second.setAnswer("/update", Answer::json(updatesim::checkAnswer(200, "s", {})));
    // Given no addresses, this client asks both servers, unlike UpdateServerImpl in other tests,
    // which is handed its list.
    UpdateServer client(5, false);
    PackageUpdateInfo answer;
    EXPECT_EQ(client.checkUpdate(answer, printerCheck()), 0);

    for (auto* s : {&first, &second}) {
        const auto got = s->requests("/update");
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].method, "POST");
        EXPECT_EQ(got[0].header("content-type"), "application/json");
        EXPECT_EQ(got[0].header("connection"), "keep-alive");
        EXPECT_EQ(got[0].header("cookie"), "");
        // The body is compared as text, so it must match checkRequestJson to the byte, including
        // the closing line feed.
        EXPECT_EQ(got[0].body, checkRequestJson(printerCheck()));
    }
    // The arrival times show that the servers are asked one after the other, the first one first.
    EXPECT_LT(first.requests("/update")[0].received, second.requests("/update")[0].received);
}

TEST_F(Client, IncompleteParametersAreRefusedWithoutTraffic) {
    UpdateServer client(5, false);
    // Each pass empties one of the four required fields and leaves the other three valid, so every
    // field is shown to be enough for a refusal on its own.
    for (int missing = 0; missing < 4; ++missing) {
        CheckParam p = printerCheck();
        if (missing == 0) p.sn.clear();
        if (missing == 1) p.vid.clear();
        if (missing == 2) p.pid.clear();
        if (missing == 3) p.packageVersions.clear();
        PackageUpdateInfo answer;
        EXPECT_EQ(client.checkUpdate(answer, p), -1);
        EXPECT_EQ(answer.message, "invalid params(sn|vid|pid|packageVersions)");
    }
    // The parameters are checked before anything is sent, so neither server sees a request.
    EXPECT_TRUE(first.requests().empty());
    EXPECT_TRUE(second.requests().empty());
}

TEST_F(Client, ErrorCodesDecideTheResultAndTheErrorCallback) {
    // Codes 200 and 204 succeed and give 0, while 199 and 300 mark the edges just outside the
    // accepted range and are returned as they are. A missing code returns 0 too, yet still calls
    // the error callback. Text that does not parse returns -1 without that callback.
    struct Case {
        const char* body;
        // Expected both as the return value and as answer.code.
        int code;
        int errorCalls;
        int errorCode;
        // Compared only when errorCalls is not zero.
        const char* errorText;
    } cases[] = {
        {"{\"ErrorCode\":204,\"SessionID\":\"s\"}", 0, 0, 0, ""},
        {"{\"ErrorCode\":200}", 0, 0, 0, ""},
        {"{\"ErrorCode\":199,\"Message\":\"too early\"}", 199, 1, 199, "too early"},
        {"{\"ErrorCode\":300}", 300, 1, 300, "unknown error"},
        {"{\"Message\":\"no code\"}", 0, 1, 0, "no code"},
        {"{}", 0, 1, 0, "unknown error"},
        {"not json", -1, 0, 0, ""},
        {"{\"ErrorCode\":\"200\"}", -1, 0, 0, ""},
    };
    for (const Case& c : cases) {
        first.setAnswer("/update", Answer::json(c.body));
        // With one address there is no second server whose answer could be chosen, so the result
        // comes from this body alone.
        UpdateServerImpl client(5, {first.baseUrl()});
        Calls seen;
        client.setErrorCB(seen.onError());
        PackageUpdateInfo answer;
        EXPECT_EQ(client.checkUpdate(answer, printerCheck()), c.code) << c.body;
        EXPECT_EQ(answer.code, c.code) << c.body;
        EXPECT_TRUE(answer.packages.empty());
        // The callback runs before this form of checkUpdate returns, so the list can be read
        // without waiting. The ASSERT protects the index below.
        ASSERT_EQ(seen.errors.size(), static_cast<size_t>(c.errorCalls)) << c.body;
        if (c.errorCalls) {
            EXPECT_EQ(seen.errors[0].first, c.errorCode) << c.body;
            EXPECT_EQ(seen.errors[0].second, c.errorText) << c.body;
        }
    }
    // A transport failure calls back with -1.
    Answer hangUp;
    hangUp.hangUp = true;
    first.setAnswer("/update", hangUp);
    UpdateServerImpl client(5, {first.baseUrl()});
    client.setErrorCB(calls.onError());
    PackageUpdateInfo answer;
    EXPECT_EQ(client.checkUpdate(answer, printerCheck()), -1);
    ASSERT_EQ(calls.errors.size(), 1u);
    EXPECT_EQ(calls.errors[0], std::make_pair(-1, std::string("post check data error")));
}

TEST_F(Client, TheAnswerListsTheValidPackagesInKindOrderWithTheSession) {
    // SoftwarePackage is listed first but must come out after KernelPackage, and ControlPackage is
    // dropped for its empty MD5.
    first.setAnswer("/update", Answer::json(updatesim::checkAnswer(
                                   200, "sess-1",
                                   {{"SoftwarePackage", "1.1.4", "https://h/s.tgz", "aa"},
                                    {"ControlPackage", "2.0.0", "https://h/c.tgz", ""},
                                    {"KernelPackage", "4.0.0", "https://h/k.tgz", "bb"}})));
    UpdateServerImpl client(5, {first.baseUrl()});
    PackageUpdateInfo answer;
    ASSERT_EQ(client.checkUpdate(answer, printerCheck()), 0);
    EXPECT_EQ(answer.sessionID, "sess-1");
    ASSERT_EQ(answer.packages.size(), 2u);
    EXPECT_EQ(answer.packages[0].type, KernelPackage);
    EXPECT_EQ(answer.packages[0].url, "https://h/k.tgz");
    EXPECT_EQ(answer.packages[1].type, SoftwarePackage);
    EXPECT_EQ(answer.packages[1].md5, "aa");
}

// Which answer is kept, seen in the answer and in where the feedback of a download goes.
TEST_F(Client, TheMirrorCountsOnlyWhenItSucceedsFasterWithPackages) {
    using Servers = updatesim::FakeUpdateServer;
    // Each script sets the answers of the first server and the mirror, with delays that decide
    // which is faster. The numbers of packages differ where needed to show whose answer was kept.
    struct Case {
        const char* what;
        std::function<void(Servers&, Servers&)> script;
        int code;
        size_t packages;
        bool mirrorChosen;
    } cases[] = {
        {"first fails fast, mirror slow with packages",
         [](Servers& a, Servers& b) {
             Answer fail;
             fail.hangUp = true;
             // The failure arrives after 50 ms and the mirror's good answer after 400 ms. Being
             // slower, the mirror does not count, and the check as a whole returns -1.
             fail.delay = std::chrono::milliseconds(50);
             a.setAnswer("/update", fail);
             b.setAnswer("/update", offering(b, {"k.tgz", "c.tgz"}, 400));
         },
         -1, 0, false},
        {"first without packages, mirror faster with packages",
         [](Servers& a, Servers& b) {
             Answer none = Answer::json(updatesim::checkAnswer(200, "s", {}));
             // The delay makes the mirror clearly faster. Both servers succeed, but only the
             // mirror offers a package, so its answer replaces the first.
             none.delay = std::chrono::milliseconds(800);
             a.setAnswer("/update", none);
             b.setAnswer("/update", offering(b, {"k.tgz"}));
         },
         0, 1, true},
        {"both with packages, mirror slower",
         [](Servers& a, Servers& b) {
             // One package here against two from the mirror: a count of 1 in the answer proves
             // that the first server's was kept.
             a.setAnswer("/update", offering(a, {"k.tgz"}));
             b.setAnswer("/update", offering(b, {"k.tgz", "c.tgz"}, 800));
         },
         0, 1, false},
        {"mirror faster but fails",
         [](Servers& a, Servers& b) {
             // Speed alone is not enough: the mirror answers at once but with ErrorCode 500, so
             // the slower first server wins.
             a.setAnswer("/update", offering(a, {"k.tgz"}, 800));
             b.setAnswer("/update", Answer::json("{\"ErrorCode\":500}"));
         },
         0, 1, false},
    };
    for (auto* s : {&first, &second}) {
        s->setAnswer("/download/feedback", Answer::json(updatesim::feedbackAnswer()));
        serveFile(*s, "k.tgz", "kernel archive");
    }
    // One client serves all cases, so each check must also undo the choice of the one before: the
    // second case picks the mirror, the third goes back to the first server.
    UpdateServer client(5, false);
    for (const Case& c : cases) {
        c.script(first, second);
        PackageUpdateInfo answer;
        EXPECT_EQ(client.checkUpdate(answer, printerCheck()), c.code) << c.what;
        EXPECT_EQ(answer.packages.size(), c.packages) << c.what;

        // The feedback logs keep growing across the cases, so only the difference to these counts
        // belongs to the current one.
        const size_t before[2] = {first.requests("/download/feedback").size(),
                                  second.requests("/download/feedback").size()};
        // The file always comes from the first server. Only the feedback follows the chosen
        // server, which makes the choice visible.
        DownloadParam d{"2E3C",
                        "1001",
                        "sess",
                        {{KernelPackage, "2.0.0", first.url("/files/k.tgz"), root.path() + "/k.tgz"}}};
        // Without a result callback the download runs to its end inside the call, so the feedback
        // can be counted right after it.
        EXPECT_EQ(client.download(d, nullptr), 0) << c.what;
        EXPECT_EQ(first.requests("/download/feedback").size() - before[0], c.mirrorChosen ? 0u : 1u)
            << c.what;
        EXPECT_EQ(second.requests("/download/feedback").size() - before[1], c.mirrorChosen ? 1u : 0u)
            << c.what;
    }
}

TEST_F(Client, DownloadsCarryTheSessionAndEachOutcomeIsReportedUntilOneFails) {
    serveFile(first, "k.tgz", "kernel archive");
    // The transport completes a 404 with 0, so it is the client that has to turn this status into
    // a failed download.
    first.setAnswer("/files/c.tgz", Answer::json("gone", 404));
    serveFile(first, "s.tgz", "software archive");
    first.setAnswer("/update", offering(first, {}));
    first.setAnswer("/download/feedback", Answer::json(updatesim::feedbackAnswer()));
    UpdateServerImpl client(5, {first.baseUrl()});
    client.setErrorCB(calls.onError());
    PackageUpdateInfo answer;
    // The check has to come before the download because DownloadParam has no serial number or
    // installed versions; the feedback takes them from the check's parameters.
    ASSERT_EQ(client.checkUpdate(answer, printerCheck()), 0);

    DownloadParam d{"2E3C",
                    "1001",
                    "sess-7",
                    {{KernelPackage, "2.0.0", first.url("/files/k.tgz"), root.path() + "/k.tgz"},
                     {ControlPackage, "2.1.0", first.url("/files/c.tgz"), root.path() + "/c.tgz"},
                     {SoftwarePackage, "2.2.0", first.url("/files/s.tgz"), root.path() + "/s.tgz"}}};
    // With a result callback, 0 means only that the download was started. The outcome, here -1,
    // arrives through the callback.
    ASSERT_EQ(client.download(d, calls.onResult(), calls.onProgress()), 0);
    ASSERT_TRUE(calls.waitFor([&] { return !calls.results.empty(); }));
    EXPECT_EQ(calls.results[0], std::make_pair(-1, std::string("download error")));
    EXPECT_EQ(testsupport::readFile(root.path() + "/k.tgz"), "kernel archive");
    EXPECT_FALSE(std::filesystem::exists(root.path() + "/c.tgz"));  // the error page is not kept
    // Packages are fetched in list order and the first failure ends the run, so the third is never
    // asked for.
    EXPECT_TRUE(first.requests("/files/s.tgz").empty());

    // The cookie carries the session given in DownloadParam, not the one the check returned.
    for (const char* path : {"/files/k.tgz", "/files/c.tgz"})
        EXPECT_EQ(first.requests(path).at(0).header("cookie"), "SessionID=sess-7") << path;
    const auto feedback = first.requests("/download/feedback");
    // One feedback for the package that arrived and one for the package that failed; the third,
    // never tried, gets none.
    ASSERT_EQ(feedback.size(), 2u);
    EXPECT_EQ(feedback[0].header("cookie"), "SessionID=sess-7");
    const Json::Value one = updatesim::parseJson(feedback[0].body);
    const Json::Value two = updatesim::parseJson(feedback[1].body);
    EXPECT_EQ(one["Type"], 0);
    EXPECT_EQ(one["Version"], "2.0.0");
    EXPECT_EQ(one["Result"], 0);
    EXPECT_EQ(one["ClientSN"], "SN-42");
    // Version 2.0.0 is the package just fetched, while ClientVersion 1.0.0 is the kernel entry
    // from the check.
    EXPECT_EQ(one["ClientVersion"], "1.0.0");
    EXPECT_EQ(two["Type"], 1);
    EXPECT_EQ(two["Result"], -1);
    EXPECT_EQ(two["ClientVersion"], "1.2.0");
    ASSERT_FALSE(calls.errors.empty());
    EXPECT_EQ(calls.errors[0].first, -1);
    std::lock_guard<std::mutex> lock(calls.mutex);
    ASSERT_FALSE(calls.progress.empty());
    EXPECT_EQ(calls.progress.front().first, KernelPackage);
    // The text "kernel archive" has 14 bytes, so this is the report of the complete kernel file.
    // Reports for the next package may follow it, so the whole list is searched.
    EXPECT_TRUE(
        std::count(calls.progress.begin(), calls.progress.end(), std::make_pair(KernelPackage, 14.0)));
}

TEST_F(Client, IncompleteDownloadParametersFetchNothing) {
    UpdateServerImpl client(5, {first.baseUrl()});
    DownloadParam d{
        "2E3C", "1001", "", {{KernelPackage, "2.0.0", first.url("/files/k.tgz"), root.path() + "/k"}}};
    // The session id is empty here while everything else is filled in. The second call has a
    // session but no packages, so each lack is refused by itself.
    EXPECT_EQ(client.download(d, nullptr), -1);
    d.sessionID = "s";
    d.packages.clear();
    EXPECT_EQ(client.download(d, nullptr), -1);
    EXPECT_TRUE(first.requests().empty());
}

TEST_F(Client, AStopMidTransferEndsTheDownloadAsCancelledAndReportsIt) {
    Answer stalled;
    stalled.content = std::make_shared<const std::string>(std::string(200000, 'k'));
    // Stops sending after 50000 of 200000 bytes, so the download cannot finish before stopDownload
    // is called.
    stalled.stallAt = 50000;
    first.setAnswer("/files/k.tgz", stalled);
    first.setAnswer("/download/feedback", Answer::json(updatesim::feedbackAnswer()));
    first.setAnswer("/update", offering(first, {}));
    UpdateServer client(5, false);
    PackageUpdateInfo answer;
    ASSERT_EQ(client.checkUpdate(answer, printerCheck()), 0);
    DownloadParam d{
        "2E3C", "1001", "s", {{KernelPackage, "2.0.0", first.url("/files/k.tgz"), root.path() + "/k.tgz"}}};
    ASSERT_EQ(client.download(d, calls.onResult(), calls.onProgress()), 0);
    ASSERT_TRUE(first.waitForRequests("/files/k.tgz", 1, kWait));
    // Waits for the first progress report so that the stop hits a transfer that has already
    // received data.
    ASSERT_TRUE(calls.waitFor([&] { return !calls.progress.empty(); }));
    client.stopDownload();
    ASSERT_TRUE(calls.waitFor([&] { return !calls.results.empty(); }));
    // A stop reports 1, which sets it apart from the -1 of a failed download.
    EXPECT_EQ(calls.results[0], std::make_pair(1, std::string("download canceled")));
    EXPECT_FALSE(std::filesystem::exists(root.path() + "/k.tgz.part"));
    EXPECT_FALSE(std::filesystem::exists(root.path() + "/k.tgz"));
    // The feedback is waited for separately, as the result callback does not promise that it has
    // already arrived. Its Result is 1 as well, so the server can tell a stop from a failure.
    ASSERT_TRUE(first.waitForRequests("/download/feedback", 1, kWait));
    EXPECT_EQ(updatesim::parseJson(first.requests("/download/feedback")[0].body)["Result"], 1);
}

TEST_F(Client, TwoChecksInARowBothReachTheServer) {
    first.setAnswer("/update", offering(first, {}));
    UpdateServerImpl client(5, {first.baseUrl()});
    ASSERT_EQ(client.checkUpdate(printerCheck(), calls.onAnswer()), 0);
    ASSERT_TRUE(calls.waitFor([&] { return calls.answers.size() == 1; }));
    // Called as soon as the first answer is delivered, when the client's thread may still be
    // finishing that check. The new request must not get lost, nor be answered from the earlier
    // result.
    ASSERT_EQ(client.checkUpdate(printerCheck(), calls.onAnswer()), 0);
    ASSERT_TRUE(calls.waitFor([&] { return calls.answers.size() == 2; }));
    EXPECT_EQ(first.requests("/update").size(), 2u);
}

TEST_F(Client, ACheckAskedForWhileOneRunsAnswersTheNewestCallback) {
    // The 600 ms delay keeps the first check running long enough for the second call to fall into
    // it.
    first.setAnswer("/update", offering(first, {}, 600));
    UpdateServerImpl client(5, {first.baseUrl()});
    Calls older;
    ASSERT_EQ(client.checkUpdate(printerCheck(), older.onAnswer()), 0);
    // Makes sure the first check is already on its way; otherwise the second call might replace it
    // before anything was sent.
    ASSERT_TRUE(first.waitForRequests("/update", 1, kWait));
    ASSERT_EQ(client.checkUpdate(printerCheck(), calls.onAnswer()), 0);
    ASSERT_TRUE(calls.waitFor([&] { return calls.answers.size() == 1; }));
    // The newer callback takes the place of the older one, which is never called, and the request
    // already running serves it without a second one.
    EXPECT_TRUE(older.answers.empty());
    EXPECT_EQ(first.requests("/update").size(), 1u);
}

TEST_F(Client, DestroyingTheClientEndsAStalledCheckWithoutCallingBack) {
    // The answer would come after 60 seconds and the client's timeout is 30. Ending within 20 can
    // therefore only be the work of the destructor.
    Answer slow = offering(first, {}, 60000);
    first.setAnswer("/update", slow);
    const auto started = std::chrono::steady_clock::now();
    {
        UpdateServer client(30, false);
        ASSERT_EQ(client.checkUpdate(printerCheck(), calls.onAnswer()), 0);
        // Without this wait the client might be destroyed before the check had started, and
        // nothing would be stalled.
        ASSERT_TRUE(first.waitForRequests("/update", 1, kWait));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    // The interrupted check is dropped silently, not reported as a failed answer.
    EXPECT_TRUE(calls.answers.empty());
}

// Answers that would end the program, grow it without bound or carry its identity elsewhere: each
// is a failed check (code -1, no packages), and the client goes on answering.
TEST_F(Client, HostileCheckAnswersAreFailedChecks) {
    testsupport::PlainListener plain;
    second.setAnswer("/update", offering(second, {"k.tgz"}));
    const auto started = std::chrono::steady_clock::now();
    for (const auto& c : testsupport::hostileCheckAnswers(second.url("/update"), plain.url())) {
        first.setAnswer("/update", c.answer);
        UpdateServerImpl client(30, {first.baseUrl()});
        ASSERT_EQ(client.checkUpdate(printerCheck(), calls.onAnswer()), 0) << c.what;
        ASSERT_TRUE(calls.waitFor([&] { return !calls.answers.empty(); })) << c.what;
        std::lock_guard<std::mutex> lock(calls.mutex);
        EXPECT_EQ(calls.answers.back().code, -1) << c.what;
        EXPECT_TRUE(calls.answers.back().packages.empty()) << c.what;
        EXPECT_TRUE(calls.answers.back().sessionID.empty()) << c.what;
        calls.answers.clear();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));  // no time limit hit
    EXPECT_TRUE(second.requests().empty());
    EXPECT_FALSE(plain.connected());
}

TEST_F(Client, HostileFeedbackAnswersChangeNothingOfTheDownload) {
    serveFile(first, "k.tgz", "kernel archive");
    first.setAnswer("/update", offering(first, {}));
    testsupport::PlainListener plain;
    const auto hostile = testsupport::hostileCheckAnswers(second.url("/download/feedback"), plain.url());
    for (const auto& feedback : hostile) {
        SCOPED_TRACE(feedback.what);
        first.setAnswer("/download/feedback", feedback.answer);
        UpdateServerImpl client(30, {first.baseUrl()});
        PackageUpdateInfo answer;
        ASSERT_EQ(client.checkUpdate(answer, printerCheck()), 0);
        DownloadParam d{"2E3C",
                        "1001",
                        "s",
                        {{KernelPackage, "2.0.0", first.url("/files/k.tgz"), root.path() + "/k.tgz"}}};
        EXPECT_EQ(client.download(d, nullptr), 0);
        EXPECT_EQ(testsupport::readFile(root.path() + "/k.tgz"), "kernel archive");
    }
    EXPECT_EQ(first.requests("/download/feedback").size(), hostile.size());
    EXPECT_TRUE(second.requests().empty());
    EXPECT_FALSE(plain.connected());
}

TEST_F(Client, AnArchiveAnnouncingMoreThanTheFolderHoldsIsOneFailedRequest) {
    Answer huge;
    huge.content = std::make_shared<const std::string>(std::string(10000, 'k'));
    huge.announcedLength = 10000000000000LL;  // 10^13 bytes
    first.setAnswer("/files/k.tgz", huge);
    first.setAnswer("/update", offering(first, {}));
    first.setAnswer("/download/feedback", Answer::json(updatesim::feedbackAnswer()));
    UpdateServerImpl client(5, {first.baseUrl()});
    PackageUpdateInfo answer;
    ASSERT_EQ(client.checkUpdate(answer, printerCheck()), 0);
    DownloadParam d{
        "2E3C", "1001", "s", {{KernelPackage, "2.0.0", first.url("/files/k.tgz"), root.path() + "/k.tgz"}}};
    EXPECT_EQ(client.download(d, nullptr), -1);
    EXPECT_EQ(first.requests("/files/k.tgz").size(), 1u);  // not fifty
    EXPECT_FALSE(std::filesystem::exists(root.path() + "/k.tgz"));
    EXPECT_FALSE(std::filesystem::exists(root.path() + "/k.tgz.part"));
    ASSERT_EQ(first.requests("/download/feedback").size(), 1u);
    EXPECT_EQ(updatesim::parseJson(first.requests("/download/feedback")[0].body)["Result"], -1);
}

TEST_F(Client, EachArchiveFetchedWholeComesWithItsDigest) {
    serveFile(first, "k.tgz", "kernel archive");
    serveFile(first, "s.tgz", "software archive");
    first.setAnswer("/update", offering(first, {}));
    first.setAnswer("/download/feedback", Answer::json(updatesim::feedbackAnswer()));
    UpdateServerImpl client(5, {first.baseUrl()});
    PackageUpdateInfo answer;
    ASSERT_EQ(client.checkUpdate(answer, printerCheck()), 0);
    testsupport::writeFile(root.path() + "/s.tgz.part", "software");  // left by an earlier run
    DownloadParam d{"2E3C",
                    "1001",
                    "s",
                    {{KernelPackage, "2.0.0", first.url("/files/k.tgz"), root.path() + "/k.tgz"},
                     {SoftwarePackage, "2.2.0", first.url("/files/s.tgz"), root.path() + "/s.tgz"}}};
    const ArchiveDigests expected = {{root.path() + "/k.tgz", updatesim::md5Hex("kernel archive")},
                                     {root.path() + "/s.tgz", updatesim::md5Hex("software archive")}};
    ArchiveDigests digests;
    ASSERT_EQ(client.download(d, nullptr, &digests), 0);
    EXPECT_EQ(digests, expected);
    ASSERT_EQ(client.download(d, calls.onResult(), nullptr), 0);
    ASSERT_TRUE(calls.waitFor([&] { return !calls.results.empty(); }));
    EXPECT_EQ(calls.results[0].first, 0);
    EXPECT_EQ(calls.digests[0], expected);
}

// The destructor moves the threads out before it joins them: a download a check callback asks for
// meanwhile must not start (a thread left behind ends the process).
TEST_F(Client, DestroyedWhileACheckCallbackStartsADownload) {
    serveFile(first, "k.tgz", "kernel archive");
    first.setAnswer("/update", offering(first, {"k.tgz"}));
    first.setAnswer("/download/feedback", Answer::json(updatesim::feedbackAnswer()));
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        auto client = std::make_unique<UpdateServerImpl>(5, std::vector<std::string>{first.baseUrl()});
        UpdateServerImpl* raw = client.get();
        std::atomic<bool> entered{false};
        const auto pause = std::chrono::milliseconds(round % 4 * 5);
        const std::string dest = root.path() + "/k" + std::to_string(round) + ".tgz";
        ASSERT_EQ(client->checkUpdate(printerCheck(),
                                      [&, raw, pause](const PackageUpdateInfo& a) {
                                          entered = true;
                                          std::this_thread::sleep_for(pause);
                                          DownloadParam d{"2E3C", "1001", a.sessionID, {}};
                                          for (const PackageInfo& p : a.packages)
                                              d.packages.push_back({p.type, p.version, p.url, dest});
                                          raw->download(d, calls.onResult(), calls.onProgress());
                                      }),
                  0);
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (!entered && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(entered);
        client.reset();
    }
    std::lock_guard<std::mutex> lock(calls.mutex);
    EXPECT_TRUE(calls.results.empty());  // a client being destroyed calls nobody back
}

namespace {

// The check thread lets go of the library just after its callback returned.
bool curlReleasedSoon() {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (testsupport::curlLoaded()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace

TEST_F(Client, LibcurlStaysLoadedFromACheckThroughTheDownloadItStartsAndNoLonger) {
    Answer slow;
    slow.content = std::make_shared<const std::string>(std::string(200000, 'k'));
    slow.delay = std::chrono::milliseconds(600);
    first.setAnswer("/files/k.tgz", slow);
    first.setAnswer("/download/feedback", Answer::json(updatesim::feedbackAnswer()));
    first.setAnswer("/update", offering(first, {}));
    UpdateServerImpl client(5, {first.baseUrl()});
    ASSERT_FALSE(testsupport::curlLoaded());

    // A check that offers nothing: the library goes when it ends.
    ASSERT_EQ(client.checkUpdate(printerCheck(), calls.onAnswer()), 0);
    ASSERT_TRUE(calls.waitFor([&] { return calls.answers.size() == 1; }));
    EXPECT_TRUE(curlReleasedSoon());

    // A check whose callback starts a download: held until the download has ended.
    first.setAnswer("/update", offering(first, {"k.tgz"}));
    ASSERT_EQ(client.checkUpdate(printerCheck(),
                                 [&](const PackageUpdateInfo& a) {
                                     DownloadParam d{"2E3C",
                                                     "1001",
                                                     a.sessionID,
                                                     {{KernelPackage, "2.0.0", a.packages.at(0).url,
                                                       root.path() + "/k.tgz"}}};
                                     client.download(d, calls.onResult(), calls.onProgress());
                                 }),
              0);
    ASSERT_TRUE(first.waitForRequests("/files/k.tgz", 1, kWait));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the check thread has ended
    EXPECT_TRUE(testsupport::curlLoaded());
    ASSERT_TRUE(calls.waitFor([&] { return !calls.results.empty(); }));
    EXPECT_EQ(calls.results[0].first, 0);
    EXPECT_TRUE(curlReleasedSoon());
}
