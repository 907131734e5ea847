// The host's login answer as the reward layer takes it: '|'-separated status, login information
// and signed header. A success with readable login information logs in, keeps the header and sets
// the server clock to the login's time in whole seconds; a failure or an unreadable login fails;
// any other status is ignored. The last field is also stored as the first-seen server time, as a
// damaged store may hold it: the new-day check then leaves a readable time stored.
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/host/ScriptedHost.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "fuzz/FuzzSupport.h"
#include "reward/core/FrameConst.h"
#include "reward/core/JavaHost.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/TimeMgr.h"
#include "reward/core/TimeUtil.h"
#include "reward/core/ZySDK.h"

namespace {

// Plays the host's side of a login and compares the outcome with a separate reading of the same
// answer. A scripted host records the login request, the answer is handed to the SDK callback, and
// the two counters show which handler ran. The expected outcome comes from splitting the answer
// here, without the reward layer's own parser. The clock, transport, host and preferences are
// process-wide, so they are set before the login and the first three are put back at the end.
constexpr std::int64_t kDeviceMs = 1700000000000;
constexpr int kFrames = 3;
constexpr std::string_view kTimeFormat = "yyyy-MM-dd HH:mm:ss.fff";

// Keeps empty parts: "a||b" gives three fields, and an empty answer gives one empty field. The
// result is therefore never empty, which fields[0] and fields.back() below depend on.
std::vector<std::string> Fields(std::string_view answer) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = answer.find(PlatformUtil::kFieldSeparator, start);
        fields.emplace_back(answer.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

// The whole text must be one 64-bit number. For "12x" from_chars stops at the x, so end falls
// short of the text's end and the result is false; a leading space or plus sign and an overflow
// fail too.
bool IsInteger(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string answer(fuzz::Text(data, size));
    engine::Prefs::UseInMemory();
    auto clock = std::make_shared<engine::FakeClock>(kDeviceMs, 0);
    clock->SetFollowFrames(false);
    const auto previousClock = engine::Clock::Set(clock);
    engine::HttpClient::SetTransport(std::make_shared<engine::FakeHttpTransport>());
    auto host = std::make_shared<engine::ScriptedHost>();
    host->SetField(PlatformUtilAndroid::kActivityClassName, PlatformUtilAndroid::kCurrentActivityField,
                   JavaObject{std::string("activity")});
    JavaHost::Attach(host);
    SDKGaming* gaming = engine::GameObject::Create(std::string(SDKGaming::kHostObjectName))->AddComponent<SDKGaming>();

    int succeeded = 0, failed = 0;
    ZySDK::SDKInit([&](const LoginInfo&) { ++succeeded; }, [&] { ++failed; }, false);
    const auto calls = host->CallsTo(PlatformUtilAndroid::kSDKInitMethod);
    fuzz::Check(calls.size() == 1, "the login does not ask the host once");
    // The callback text begins with the last text of the recorded request, so the request has to
    // be made before the answer can be built.
    gaming->SDKCallBack(engine::ScriptedHost::LastText(calls.back()) + PlatformUtil::kFieldSeparator + answer);

    const std::vector<std::string> fields = Fields(answer);
    const bool success = fields[0] == PlatformUtil::kSuccessStatus;
    // The size test guards fields[1]. With exceptions off, parse returns a discarded value for bad
    // JSON, which is no object, so broken text and a valid array both count as unreadable.
    const bool readable = success && fields.size() > 1 && nlohmann::json::parse(fields[1], nullptr, false).is_object();
    if (readable) {
        fuzz::Check(succeeded == 1 && failed == 0 && FrameConst::loginInfo(), "a readable login does not log in",
                    answer);
        if (fields.size() > 2) fuzz::Check(FrameConst::AdHeader() == fields[2], "the header is not kept", answer);
        // Division drops the milliseconds: 1700000000999 becomes 1700000000. The format used below
        // prints the fraction, so a leftover .999 in the server clock would show as a difference.
        const std::int64_t loginSeconds = FrameConst::loginInfo()->accountDto.currentTimeStamp / 1000;
        const std::string now = TimeMgr::Instance().NowTime().Format(kTimeFormat);
        const std::string expected = TimeUtil::ToDateTime(loginSeconds).Format(kTimeFormat);
        fuzz::Check(now == expected, "the server clock is not the login's time", now + " != " + expected);
    } else {
        // A success status without a readable login must fail once, like a plain failure. For any
        // other status both counters must stay at zero.
        const bool fails = fields[0] == PlatformUtil::kFailureStatus || success;
        fuzz::Check(succeeded == 0 && failed == (fails ? 1 : 0) && !FrameConst::loginInfo(),
                    "an unreadable login is taken or not refused", answer);
    }

    const std::int64_t seconds = readable ? FrameConst::loginInfo()->accountDto.currentTimeStamp / 1000 : kDeviceMs / 1000;
    engine::Prefs::SetString(TimeMgr::kFirstSeenTimeKey, fields.back());
    // The returned answers are ignored; what matters is the text each call leaves in the store.
    for (int zone = 0; zone < 2; ++zone) TimeMgr::Instance().IsFirstDay(seconds, zone);
    if (seconds > 0) {
        fuzz::Check(IsInteger(engine::Prefs::GetString(TimeMgr::kFirstSeenTimeKey)),
                    "the new-day check leaves an unreadable time stored");
    }
    for (int frame = 0; frame < kFrames; ++frame) engine::Engine::Tick(1.f / 60.f);

    // The engine is reset while the test host, transport and clock are still installed; only then
    // are they replaced.
    engine::Engine::Reset();
    JavaHost::Attach(nullptr);
    engine::HttpClient::SetTransport(nullptr);
    engine::Clock::Set(previousClock);
    return 0;
}
