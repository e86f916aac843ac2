// Facebook's login answers and friend scores come from the Java side, the profile pictures from the network: any
// of them must be taken without a crash; only a plain user id may become a picture request or a file name, and a
// picture file holds exactly the last image downloaded for its user (no other bytes, none after the user changed).
#include "engine/director/Director.h"
#include "engine/io/DownloadedImage.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/nodes/Sprite.h"
#include "fuzz/FuzzSupport.h"
#include "platform/FacebookHelper.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

const char* const kGraph = "http://graph.fuzz";

// A fresh helper for every input, reached as the game reaches it.
struct Fresh : gn::FacebookHelperAndroid {
    static void make() { _fbHelperInstance = std::make_unique<Fresh>(); }
};

FuzzedDataProvider* input = nullptr;
// Per user id, what its file must hold: the last image saved, or nothing (never saved, or removed).
std::map<std::string, std::string> expected;
int requests = 0;

std::string someUserId(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return in.ConsumeRandomLengthString(80);
    case 1: return "../" + in.ConsumeRandomLengthString(8);
    default: return "user" + std::to_string(in.ConsumeIntegralInRange(0, 5));
    }
}

engine::ScriptedTransport::Answer pictureAnswer(const engine::HttpTransfer& transfer) {
    FuzzedDataProvider& in = *input;
    ++requests;
    const std::string& user = transfer.tag;
    check(gn::FacebookHelper::isValidUserId(user));
    const std::string size = std::to_string(gn::FacebookHelper::pictureSize());
    check(transfer.url == kGraph + ("/" + user + "/picture?width=" + size + "&height=" + size));
    if (in.ConsumeIntegralInRange(0, 7) == 0) return engine::ScriptedTransport::Answer::noConnection();
    std::string body;
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: body = "\x89PNG\r\n\x1a\n"; break;
    case 1: body = "\xff\xd8\xff"; break;
    default: break;
    }
    body += in.ConsumeRandomLengthString(256);
    const long status = in.ConsumeBool() ? 200 : in.ConsumeIntegralInRange<long>(0, 599);
    // The transfer ran to its end, so the helper keeps any image it brought, whatever its status.
    if (engine::DownloadedImage::isPngOrJpeg(body)) expected[user] = body;
    return engine::ScriptedTransport::Answer::reply(status, body);
}

void settle() {
    for (int frame = 0; frame < 64 && engine::Http::shared().pendingCount() > 0; ++frame)
        engine::Director::shared().step(1.0f / 60);
    check(engine::Http::shared().pendingCount() == 0);
}

std::string fileBytes(const std::string& path) {
    const std::vector<unsigned char> bytes = engine::Files::shared().readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = fuzz_support::writableScratchFolder("facebookfuzz");
    static engine::ScriptedTransport* transport = [] {
        engine::Http::shared().setBaseAddress("facebookGraph", kGraph);
        engine::ScriptedTransport* made = &engine::Http::shared().useScriptedTransport();
        made->respondWith(kGraph, pictureAnswer);
        return made;
    }();
    transport->clearLog();
    for (const auto& entry : expected) std::remove((folder + entry.first + ".jpg").c_str());
    expected.clear();
    requests = 0;
    Fresh::make();
    gn::FacebookHelper& helper = *gn::FacebookHelper::sharedInstance();

    FuzzedDataProvider in(data, size);
    input = &in;
    int asked = 0;
    for (int answer = 0; answer < 12 && in.remaining_bytes() > 0; ++answer) {
        switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            const bool success = in.ConsumeBool();
            gn::UserInfo user;
            user.userId = someUserId(in);
            user.token = in.ConsumeBool() ? "" : in.ConsumeRandomLengthString(32);
            user.error = in.ConsumeBool();
            user.cancel = in.ConsumeBool();
            const std::string was = helper.userId(), wasToken = helper.accessToken();
            const std::string id = success ? user.userId : "", token = success ? user.token : "";
            // Another user or token removes every picture kept so far.
            if (id != was || token != wasToken)
                for (auto& entry : expected) entry.second.clear();
            helper.loginAnswered(success, user);
            check(helper.userId() == id && helper.accessToken() == token);
            if (!token.empty() && gn::FacebookHelper::isValidUserId(id)) ++asked;
            break;
        }
        case 1: {
            const bool success = in.ConsumeBool();
            std::vector<std::shared_ptr<gn::FacebookScoreData>> scores(in.ConsumeIntegralInRange(0, 5));
            for (auto& score : scores) {
                if (in.ConsumeIntegralInRange(0, 5) == 0) continue; // a null record
                score = std::make_shared<gn::FacebookScoreData>();
                score->userId = someUserId(in);
                score->points = in.ConsumeIntegral<int64_t>();
                if (success && gn::FacebookHelper::isValidUserId(score->userId)) ++asked;
            }
            const size_t had = helper.scores().size();
            helper.scoresAnswered(success, scores);
            check(helper.scores().size() == (success ? scores.size() : had));
            break;
        }
        default: {
            const int64_t best = in.ConsumeIntegral<int64_t>();
            helper.bestScoreAnswered(best);
            check(helper.bestScore() == best);
            break;
        }
        }
        settle();
    }
    check(requests == asked && static_cast<int>(transport->requests().size()) == asked);

    for (const auto& [user, path] : helper.pictureFiles()) {
        check(gn::FacebookHelper::isValidUserId(user) && path == folder + user + ".jpg");
        check(expected.count(user));
        helper.getProfileImageForUser(user);
    }
    for (const auto& [user, bytes] : expected) {
        const std::string path = folder + user + ".jpg";
        if (bytes.empty()) {
            check(!engine::Files::shared().exists(path));
        } else {
            check(helper.pictureFiles().count(user) && fileBytes(path) == bytes);
        }
    }
    check(!helper.getProfileImageForUser(someUserId(in) + "/"));
    return 0;
}
