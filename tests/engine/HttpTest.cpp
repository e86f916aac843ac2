/*
 * Checks the HTTP client against two transports: a scripted one that answers from rules after a
 * chosen number of frames, and the curl one talking to a small server inside the test process.
 * Calls made by the fixture copy each reply into a list, and replies arrive only when a test runs
 * a frame, so order, frame and thread of the callbacks can be compared exactly. The client, the
 * queue of the game thread and the autorelease pool are shared by the whole process, so the
 * fixture empties them around its tests. A test installs its transport before it sends anything.
 */
#include "engine/net/Http.h"
#include "engine/base/GameThread.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpReply.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/testkit/Harness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::GameThread;
using engine::Http;
using engine::HttpCall;
using engine::HttpMethod;
using engine::HttpReply;
using Answer = engine::ScriptedTransport::Answer;

// What a reply said, copied inside the callback, so a test can still look at it once the reply and
// its request are gone. The frame is the fixture's count at that moment.
struct Completion {
    std::string tag;
    long status;
    bool succeeded;
    bool timedOut;
    std::string body;
    std::string error;
    bool onGameThread;
    int frame;
};

// Plays the game thread by hand: nothing completes between two frames, so a test decides when
// callbacks may run.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Http::shared().reset();
        GameThread::clear();
        GameThread::drain(); // this thread is the game thread
    }
    void TearDown() override {
        // The callbacks hold a pointer to this fixture, so calls still pending are dropped before
        // it is destroyed. Dropping them calls nothing back.
        Http::shared().reset();
        GameThread::clear();
        engine::AutoreleasePool::shared().drain();
    }

    // The new call belongs to the autorelease pool, which the next frame drains. Send it before
    // that, or nothing keeps it alive.
    HttpCall* call(const std::string& tag, const std::string& url, HttpMethod method = HttpMethod::Get) {
        HttpCall* c = HttpCall::create();
        c->setTag(tag);
        c->setUrl(url);
        c->setMethod(method);
        c->setCallback([this](Http&, const HttpReply& reply) {
            done.push_back({reply.request()->tag(), reply.status(), reply.succeeded(), reply.timedOut(), reply.body(),
                            reply.error(), GameThread::isGameThread(), frame});
        });
        return c;
    }

    // One frame of the game thread.
    void frameStep() {
        // Counted before the drain, so callbacks that run in the first frame record 1, and 0 would
        // mean a callback from inside the send.
        ++frame;
        GameThread::drain();
        engine::AutoreleasePool::shared().drain();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frameStep();
    }
    // Frames until the predicate holds or the wall-clock bound passes (real transport).
    bool pumpUntil(const std::function<bool()>& predicate, double seconds = 10) {
        // Replies of the real transport are delivered by the drain, so waiting has to keep running
        // frames. The steady clock keeps the bound right when the system time is changed, and the
        // short sleep keeps the loop from spinning.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frameStep();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::vector<Completion> done;
    int frame = 0;
};

TEST_F(HttpTest, QueuedRequestsCompleteInOrderOnTheGameThreadAndNeverInsideTheSend) {
    auto& scripted = Http::shared().useScriptedTransport();
    scripted.respond("https://a.test/slow", Answer::ok("slow").after(5));
    scripted.respond("https://a.test/fast", Answer::ok("fast"));
    // A rule also answers longer URLs that begin with its own: "/other" has no rule of its own and
    // gets this 404.
    scripted.respond("https://a.test/", Answer::reply(404, "none").after(1));

    Http::shared().enqueue(call("1", "https://a.test/slow"));
    Http::shared().enqueue(call("2", "https://a.test/fast"));
    Http::shared().enqueue(call("3", "https://a.test/other"));
    Http::shared().sendNow(call("now", "https://a.test/fast"));
    // Even the answer without a delay has to wait for a frame, so a caller can finish its own work
    // after sending before its callback runs.
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(Http::shared().pendingCount(), 4u);

    frames(20);
    ASSERT_EQ(done.size(), 4u);
    // The immediate request does not wait behind the queue; the queue serves one at a time.
    EXPECT_EQ(done[0].tag, "now");
    EXPECT_EQ(done[0].frame, 1);
    EXPECT_EQ(done[1].tag, "1");
    // A call sent before the first frame with delay n completes in frame n + 1: delay 0 in frame
    // 1, delay 5 in frame 6.
    EXPECT_EQ(done[1].frame, 6);
    EXPECT_EQ(done[1].body, "slow");
    EXPECT_EQ(done[2].tag, "2");
    EXPECT_EQ(done[3].tag, "3");
    EXPECT_EQ(done[3].status, 404);
    EXPECT_TRUE(done[3].succeeded); // the transfer ran; the status tells the rest
    for (const auto& c : done)
        EXPECT_TRUE(c.onGameThread) << c.tag;
    EXPECT_EQ(Http::shared().pendingCount(), 0u);

    // Only the queued requests went out one by one: the log shows the starting order.
    std::vector<std::string> started;
    for (const auto& t : scripted.requests())
        started.push_back(t.tag + (t.immediate ? "!" : ""));
    // "1" comes first because an empty queue starts its request at once. "now" starts while "1" is
    // still moving, and "2" has to wait until "1" is done.
    EXPECT_EQ(started, (std::vector<std::string>{"1", "now!", "2", "3"}));
}

TEST_F(HttpTest, TimeOutsAndMissingConnectionsFailTheCall) {
    testing_support::LogCapture log;
    auto& scripted = Http::shared().useScriptedTransport();
    scripted.respond("https://b.test/hang", Answer::neverAnswers());
    scripted.respond("https://b.test/down", Answer::noConnection().after(2));

    HttpCall* hang = call("hang", "https://b.test/hang");
    // At 60 frames a second this is 30 frames, so like a delay of 30 it ends in frame 31.
    hang->setTimeout(0.5f);
    Http::shared().enqueue(hang);
    Http::shared().sendNow(call("down", "https://b.test/down"));
    Http::shared().sendNow(call("unscripted", "https://nowhere.test/"));

    // Stops short of the time limit: by now the two immediate calls have failed and "hang" must
    // still be open.
    frames(29);
    ASSERT_EQ(done.size(), 2u);
    // A URL without a rule fails as well, and without a delay, so it overtakes "down", which was
    // sent earlier but waits two frames.
    EXPECT_EQ(done[0].tag, "unscripted");
    EXPECT_FALSE(done[0].succeeded);
    EXPECT_EQ(done[1].tag, "down");
    EXPECT_FALSE(done[1].succeeded);
    EXPECT_FALSE(done[1].timedOut);

    frames(2); // 0.5 s of frames has passed
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[2].tag, "hang");
    EXPECT_EQ(done[2].frame, 31);
    EXPECT_TRUE(done[2].timedOut);
    EXPECT_FALSE(done[2].succeeded);
    // No answer came, so there is no HTTP status to report.
    EXPECT_EQ(done[2].status, 0);
    EXPECT_TRUE(log.contains("\"hang\" failed"));
}

TEST_F(HttpTest, ServicesTakeTheirBaseFromSettingsAndFailAtOnceWhenUnset) {
    testing_support::LogCapture log;
    auto& scripted = Http::shared().useScriptedTransport();
    scripted.respond(HttpMethod::Post, "https://events.test/", Answer::ok("{}"));
    // The second entry is a number, not a string. It is passed over without harming the first, and
    // its base address reads as empty below.
    Http::shared().loadBaseAddresses({{"eventlog", engine::Value("https://events.test/")}, {"bad", engine::Value(3)}});

    HttpCall* known = call("known", "");
    known->setService("eventlog", "v1/log");
    known->setMethod(HttpMethod::Post);
    known->setData("{\"a\":1}");
    known->setHeaders({"Content-Type: application/json; charset=utf-8", "X-Client-Timestamp: 17"});
    HttpCall* unknown = call("unknown", "");
    unknown->setService("filestore", "settings/x.txt");
    // Queued ahead of the good call to show that a failure before the transport neither calls back
    // inside the send nor blocks the queue.
    Http::shared().enqueue(unknown);
    Http::shared().enqueue(known);
    EXPECT_TRUE(done.empty());

    frames(2);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].tag, "unknown");
    EXPECT_FALSE(done[0].succeeded);
    EXPECT_EQ(done[0].frame, 1);
    EXPECT_NE(done[0].error.find("no base address is set for service \"filestore\""), std::string::npos);
    EXPECT_TRUE(log.contains("\"unknown\" fails: no base address is set for service \"filestore\""));
    EXPECT_TRUE(done[1].succeeded);

    // Nothing reached the transport for the unset service; the other went out as asked.
    ASSERT_EQ(scripted.requests().size(), 1u);
    const auto& sent = scripted.requests()[0];
    EXPECT_EQ(sent.url, "https://events.test/v1/log");
    EXPECT_EQ(sent.method, HttpMethod::Post);
    EXPECT_EQ(sent.body, "{\"a\":1}");
    EXPECT_EQ(sent.headers.size(), 2u);
    EXPECT_EQ(sent.timeout, 30.f); // the default when the request sets none
    EXPECT_EQ(Http::shared().baseAddress("bad"), "");
}

TEST(HttpSettingsTest, BaseAddressesComeFromASettingsFile) {
    engine::Harness harness;
    testing_support::LogCapture log;
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before it is loaded.
    std::ofstream(harness.writableFolder() + "services.plist")
        << "<plist><dict><key>filestore</key><string>https://files.test/</string></dict></plist>";
    // Ends inside the dictionary, so the parser cannot finish it and the load gives false.
    std::ofstream(harness.writableFolder() + "broken.plist") << "<plist><dict><key>x</key>";
    // The settings are looked up by a relative name, which resolves below the asset root, so the
    // folder holding the two files is made that root.
    engine::Files::shared().setAssetRoot(harness.writableFolder());
    EXPECT_TRUE(Http::shared().loadBaseAddressesFromFile("services.plist"));
    EXPECT_EQ(Http::shared().baseAddress("filestore"), "https://files.test/");
    EXPECT_FALSE(Http::shared().loadBaseAddressesFromFile("broken.plist"));
    EXPECT_FALSE(Http::shared().loadBaseAddressesFromFile("absent.plist"));
    EXPECT_TRUE(log.contains("HTTP settings \"absent.plist\" unusable: not found"));
}

TEST(HttpFramesTest, AnswersArriveInTheDirectorsFramesAlsoWhilePaused) {
    engine::Harness harness; // installs a scripted transport: no network from tests
    // The harness hands out the transport by its base type. The cast gives access to the rules and
    // also proves that no real transport is in place.
    auto* scripted = dynamic_cast<engine::ScriptedTransport*>(&Http::shared().transport());
    ASSERT_NE(scripted, nullptr);
    scripted->respond("https://g.test/", Answer::ok("ok").after(2));
    engine::Director::shared().pause();
    std::vector<uint64_t> frames;
    HttpCall* request = HttpCall::create();
    request->setUrl("https://g.test/x");
    request->setCallback([&](Http&, const HttpReply& reply) {
        EXPECT_TRUE(reply.succeeded());
        frames.push_back(harness.frame());
    });
    Http::shared().sendNow(request);
    harness.stepFrames(5);
    EXPECT_EQ(frames.size(), 1u);
    // The check above does not stop the test when it fails, so the size is tested again before the
    // first element is read.
    EXPECT_EQ(frames.size() == 1 ? frames[0] : 0, 3u); // delay 2: the third frame
}

TEST_F(HttpTest, BadRequestsFailWithoutReachingTheTransport) {
    auto& scripted = Http::shared().useScriptedTransport();
    scripted.respond("https://c.test/", Answer::ok("x"));
    HttpCall* smuggler = call("smuggler", "https://c.test/");
    // The line break would turn one header into two on the wire, so the whole call is failed.
    smuggler->setHeaders({"X-A: 1\r\nX-Injected: 2"});
    Http::shared().enqueue(smuggler);
    Http::shared().enqueue(call("empty", ""));
    HttpCall* fine = call("fine", "https://c.test/");
    fine->setTimeout(1e9f); // beyond the ceiling: the default applies
    Http::shared().enqueue(fine);
    frames(3);
    // The two refused calls complete like the others, in queue order, and the queue goes on to the
    // good one behind them.
    ASSERT_EQ(done.size(), 3u);
    EXPECT_FALSE(done[0].succeeded);
    EXPECT_FALSE(done[1].succeeded);
    EXPECT_TRUE(done[2].succeeded);
    ASSERT_EQ(scripted.requests().size(), 1u);
    EXPECT_EQ(scripted.requests()[0].timeout, 30.f);
}

// Raises a flag owned by the test when it is destroyed, so the test can tell when the last
// reference went. The flag has to outlive the object.
struct Target : engine::Ref {
    explicit Target(bool* gone) : gone(gone) {}
    ~Target() override { *gone = true; }
    bool* gone;
};

TEST_F(HttpTest, TheCallKeepsItsTargetAndMaySendItselfAgainFromItsCallback) {
    auto& scripted = Http::shared().useScriptedTransport();
    int served = 0;
    // Runs once for each transfer, so the count tells the first try, answered with 500, from the
    // second, answered with 200.
    scripted.respondWith("https://d.test/", [&](const engine::HttpTransfer&) {
        return ++served == 1 ? Answer::reply(500, "") : Answer::ok("second");
    });
    bool gone = false;
    // Starts with one reference, held by the test. The call adds its own below, so giving this one
    // up leaves the call as the only owner.
    auto* target = new Target(&gone);
    HttpCall* retry = HttpCall::create();
    retry->setUrl("https://d.test/");
    retry->setKeepAlive(target);
    target->release(); // only the request holds it now
    std::vector<long> statuses;
    retry->setCallback([&](Http& client, const HttpReply& reply) {
        statuses.push_back(reply.status());
        // Asks for the status because a 500 still counts as a completed transfer. The same call
        // object goes out again, so the client must be done with its first run before it calls
        // back.
        if (reply.status() != 200) client.sendNow(reply.request());
    });
    Http::shared().sendNow(retry);
    frames(4);
    EXPECT_EQ(statuses, (std::vector<long>{500, 200}));
    EXPECT_TRUE(gone); // released with the request once nothing holds it
}

TEST_F(HttpTest, ResetDropsPendingCallsWithoutCallingBack) {
    auto& scripted = Http::shared().useScriptedTransport();
    scripted.respond("https://e.test/", Answer::ok("late").after(3));
    Http::shared().enqueue(call("a", "https://e.test/"));
    Http::shared().enqueue(call("b", "https://e.test/"));
    // After one frame "a" is with the transport and "b" still waits in the queue, so the reset
    // meets a call in either place.
    frames(1);
    Http::shared().reset();
    // Well past frame 4, where the first answer was due, so a late callback would have shown.
    frames(10);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(Http::shared().pendingCount(), 0u);
}

TEST_F(HttpTest, ReplacingTheTransportFailsWhatItWasMoving) {
    auto& scripted = Http::shared().useScriptedTransport();
    scripted.respond("https://f.test/", Answer::ok("late").after(5));
    Http::shared().enqueue(call("moving", "https://f.test/"));
    Http::shared().enqueue(call("waiting", "https://f.test/"));
    // Puts "moving" into the first transport while "waiting" has not left the queue. Only the
    // former is lost with that transport.
    frames(1);
    // The reference above names the transport being replaced, so the new rule goes on the one
    // returned here.
    Http::shared().useScriptedTransport().respond("https://f.test/", Answer::ok("new"));
    frames(3);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].tag, "moving");
    // Unlike a reset, a replaced transport does call back, with a failure, and the queue then
    // carries on with the new one.
    EXPECT_FALSE(done[0].succeeded);
    EXPECT_EQ(done[1].tag, "waiting");
    EXPECT_EQ(done[1].body, "new");
}

// A one-connection-at-a-time HTTP server on 127.0.0.1 for the real transport.
class LoopbackServer {
public:
    // Gets the raw request; returns the raw answer, or "" to close without answering; "HOLD" keeps the
    // connection open without a word until the server stops, serving the next ones meanwhile.
    using Handler = std::function<std::string(const std::string& request)>;

    // The socket is bound and listening and its port is known before the thread starts, so url()
    // can be used, and a client can connect, as soon as the constructor returns.
    explicit LoopbackServer(Handler handler) : _handler(std::move(handler)) {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, so parallel test runs do not collide. The number
        // is read back with getsockname.
        address.sin_port = 0;
        ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listen, 8);
        socklen_t length = sizeof address;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { serve(); });
    }
    // The thread polls the listening socket, so it is joined before that socket is closed. An idle
    // server sees the flag within about 20 ms; one that is reading a request may need longer.
    ~LoopbackServer() {
        _stop = true;
        _thread.join();
        ::close(_listen);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    std::vector<std::string> requests() {
        // The server thread appends to the list while the test runs, so the caller gets a copy
        // made under the lock.
        std::lock_guard<std::mutex> lock(_mutex);
        return _requests;
    }

private:
    static bool readable(int fd, int ms) {
        pollfd p{fd, POLLIN, 0};
        // A timeout gives 0 and an error gives -1; both count as not readable. A connection closed
        // by the other side does count, and the read that follows then returns 0.
        return ::poll(&p, 1, ms) > 0;
    }
    static std::string readRequest(int fd) {
        std::string text;
        char buffer[4096];
        // Data may arrive in pieces, so they are collected until the request is complete. Two
        // seconds of silence or a closed connection end the wait, and whatever came so far is
        // returned.
        while (readable(fd, 2000)) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            text.append(buffer, static_cast<size_t>(n));
            auto end = text.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            size_t length = 0;
            auto at = text.find("Content-Length: ");
            // 16 is the length of "Content-Length: ". Without that header the length stays 0 and
            // the request ends at the blank line.
            if (at != std::string::npos) length = std::stoul(text.substr(at + 16));
            // The 4 stands for the blank line's "\r\n\r\n". If that begins at 100 and the body has
            // 28 bytes, reading goes on until 132 bytes are there.
            if (text.size() >= end + 4 + length) break;
        }
        return text;
    }
    void serve() {
        while (!_stop) {
            // The short wait is what brings the loop back to the stop flag while nobody connects.
            if (!readable(_listen, 20)) continue;
            int fd = ::accept(_listen, nullptr, nullptr);
            if (fd < 0) continue;
            std::string request = readRequest(fd);
            {
                // Locked only for the append, so the handler runs without holding up a test that
                // asks for the list.
                std::lock_guard<std::mutex> lock(_mutex);
                _requests.push_back(request);
            }
            std::string answer = _handler(request);
            if (answer == "HOLD") {
                // Neither answered nor closed, so the client sees an open, silent connection and
                // has to rely on its own time limit.
                _held.push_back(fd);
                continue;
            }
            // Without MSG_NOSIGNAL, writing to a client that has already hung up would raise
            // SIGPIPE and end the test process.
            if (!answer.empty()) ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(fd);
        }
        for (int fd : _held)
            ::close(fd);
    }

    Handler _handler;
    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::mutex _mutex;
    std::vector<std::string> _requests;
    // Used on the server thread only, so it needs no lock.
    std::vector<int> _held;
    std::thread _thread;
};

// Builds a complete reply whose length is taken from the body. It announces the close because the
// server shuts each connection after answering.
std::string answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\nX-Served: yes\r\n\r\n" + body;
}

TEST_F(HttpTest, TheRealTransportTalksToALoopbackServer) {
    Http::shared().setTransport(std::make_unique<engine::CurlTransport>());
    LoopbackServer server([](const std::string& request) {
        if (request.find("/close") != std::string::npos) return std::string();
        if (request.find("/garbage") != std::string::npos) return std::string("NOT HTTP AT ALL\r\n\r\n");
        if (request.find("/hang") != std::string::npos) return std::string("HOLD");
        if (request.find("/first") != std::string::npos) return answer(200, "one");
        if (request.find("/second") != std::string::npos) return answer(201, "two");
        // Any other path gets its own body back: what follows the blank line, behind "pong:". This
        // shows exactly which bytes the transport sent.
        return answer(200, "pong:" + request.substr(request.find("\r\n\r\n") + 4));
    });

    HttpCall* post = call("post", server.url("/ping"), HttpMethod::Post);
    // The escaped "%26" has to arrive unchanged; decoding it would turn it into a second separator
    // between fields.
    post->setData("token=AB%26C&gameVersion=1.2");
    post->setHeaders({"Content-Type: application/x-www-form-urlencoded"});
    // All three are queued, so they run one after the other and the positions in the results are
    // fixed.
    Http::shared().enqueue(post);
    Http::shared().enqueue(call("first", server.url("/first")));
    Http::shared().enqueue(call("second", server.url("/second")));
    ASSERT_TRUE(pumpUntil([&] { return done.size() == 3; }));
    EXPECT_EQ(done[0].tag, "post");
    EXPECT_EQ(done[0].status, 200);
    EXPECT_TRUE(done[0].succeeded);
    EXPECT_EQ(done[0].body, "pong:token=AB%26C&gameVersion=1.2");
    EXPECT_EQ(done[1].body, "one");
    EXPECT_EQ(done[2].status, 201);
    for (const auto& c : done)
        EXPECT_TRUE(c.onGameThread) << c.tag;
    auto seen = server.requests();
    ASSERT_GE(seen.size(), 1u);
    // Searching backwards from position 0 can match only there, so this tests that the request
    // begins with the line.
    EXPECT_EQ(seen[0].rfind("POST /ping HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(seen[0].find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);

    // A closed connection, an answer that is not HTTP and one that never comes all fail; none waits forever.
    done.clear();
    HttpCall* hang = call("hang", server.url("/hang"));
    hang->setTimeout(0.3f);
    Http::shared().sendNow(hang);
    // This and "hang" move side by side, so no order is assumed between them: the checks below go
    // by tag.
    Http::shared().sendNow(call("close", server.url("/close")));
    ASSERT_TRUE(pumpUntil([&] { return done.size() == 2; }));
    Http::shared().sendNow(call("garbage", server.url("/garbage")));
    ASSERT_TRUE(pumpUntil([&] { return done.size() == 3; }));
    for (const auto& c : done) {
        EXPECT_FALSE(c.succeeded) << c.tag;
        EXPECT_FALSE(c.error.empty()) << c.tag;
        EXPECT_EQ(c.timedOut, c.tag == "hang") << c.tag;
    }
}

TEST_F(HttpTest, TheRealTransportRefusesOtherProtocols) {
    Http::shared().setTransport(std::make_unique<engine::CurlTransport>());
    // libcurl itself can read local files through this scheme, so the failure and the empty body
    // show that the transport does not allow it.
    Http::shared().sendNow(call("file", "file:///etc/hostname"));
    ASSERT_TRUE(pumpUntil([&] { return done.size() == 1; }));
    EXPECT_FALSE(done[0].succeeded);
    EXPECT_TRUE(done[0].body.empty());
}

} // namespace
