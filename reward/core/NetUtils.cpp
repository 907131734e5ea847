/*
 * Sends the reward layer's HTTP requests as coroutines, with a few helpers beside them for
 * colours, icons, particles and folder deletion. A signed request first checks the login held by
 * FrameConst, then awaits the HTTP client and ends in one of its two callbacks; the plain GET and
 * the ping skip the login. GetConfig goes the whole way: it builds a body, posts it through Run
 * and reads the reply's envelope before the configuration in it. The class holds no state, so
 * requests do not wait for one another here.
 */
#include "reward/core/NetUtils.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Image.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/ParticleSystemRenderer.h"
#include "foundation/util/GameLog.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKGaming.h"

namespace {

namespace fs = std::filesystem;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The reward request headers on a request.
engine::HttpRequest Signed(engine::HttpRequest request, const std::string& header) {
    request.Header(std::string(NetUtils::kSignedHeaderName), header);
    request.Header(std::string(NetUtils::kFixedHeaderName), std::string(NetUtils::kFixedHeaderValue));
    return request;
}

// A reply counts only with status 200 and no transport error (a 204 or 201 is a failure).
bool Succeeded(const engine::HttpResponse& response) { return !response.HasError() && response.status == 200; }

// Compares whole path elements, not text: with the folder /data/app, the path /data/app2/x fails
// at app2 although its text starts the same. Both paths must be resolved beforehand, since ".."
// would count as an ordinary element.
bool IsInside(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        // A trailing separator of the folder is an empty last element.
        if (f->empty() && std::next(f) == folder.end()) break;
        if (p == path.end() || *p != *f) return false;
    }
    return p != path.end();
}

}  // namespace

std::string NetUtils::DataBody(const nlohmann::json& data) {
    nlohmann::json body = nlohmann::json::object();
    body[std::string(kRequestDataMember)] = data;
    // Compact output with non-ASCII text kept as UTF-8. The replace handler puts U+FFFD in place
    // of invalid UTF-8, where the default handler would throw.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Pairs a=1 and b=2 on the address u give u?a=1&b=2. The question mark is added without looking at
// url, so url must not carry a query already.
std::string NetUtils::QueryUrl(const std::string& url, const std::optional<QueryData>& data) {
    if (!data) return url;
    std::string query;
    for (std::size_t i = 0; i < data->size(); ++i) {
        if (i > 0) query += kPairSeparator;
        query += engine::HttpRequest::Escape((*data)[i].first);
        query += kPairJoin;
        query += engine::HttpRequest::Escape((*data)[i].second);
    }
    return url + std::string(kQueryStart) + query;
}

// Walks the text once and consumes a backslash together with its successor, so the second half of
// a pair never starts a new one: a\/b becomes a/b, while a\\/b stays as it is. A lone backslash at
// the end has no successor and is copied.
std::string NetUtils::UnescapeSlashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            // An escape sequence is two characters: only "\/" changes, "\\" is kept whole.
            if (text[i + 1] == kPlainSlash[0]) {
                out += kPlainSlash;
            } else {
                out.push_back(text[i]);
                out.push_back(text[i + 1]);
            }
            ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

engine::RoutineHandle NetUtils::Run(engine::Routine routine) {
    SDKGaming* gaming = SDKGaming::instance();
    // An inactive SDKGaming object counts as no host; the routine then starts without an owner
    // instead of being dropped.
    if (gaming && gaming->gameObject()->activeInHierarchy()) return gaming->StartCoroutine(std::move(routine));
    engine::Log::Warning(kNoHostLog);
    return engine::RoutineScheduler::Start(nullptr, std::move(routine));
}

// The parameters are taken by value because the coroutine frame must keep them over the wait;
// references could dangle once the caller has returned. The same goes for the other request
// routines here.
engine::Routine NetUtils::SendGetRequest(std::string url, std::optional<QueryData> data, TextAction success,
                                         TextAction fail) {
    // The header must exist as well: a request without it would only be refused by the server.
    if (!FrameConst::loginInfo() || !FrameConst::AdHeader()) {
        engine::Log::Error(kGetNotLoggedIn);
        if (fail) fail(std::string(kGetNotLoggedIn));
        co_return;
    }
    const std::string requested = QueryUrl(url, data);
    engine::HttpRequest request = Signed(engine::HttpRequest::Get(requested), *FrameConst::AdHeader());
    request.Timeout(kGetTimeoutSeconds);
    const engine::HttpResponse response = co_await engine::HttpClient::Send(std::move(request));
    if (!Succeeded(response)) {
        GameLog::Log(kGetLog, LogPrivacy::Content(requested), kFailedLog, response.error, response.status);
        if (fail) fail(response.error);
        co_return;
    }
    const std::string text = UnescapeSlashes(response.body);
    GameLog::Log(kGetLog, LogPrivacy::Content(requested), LogPrivacy::Content(text), response.status);
    if (success) success(text);
}

// Follows SendGetRequest without the login check and without Signed, so the login header does not
// go to an outside address.
engine::Routine NetUtils::SendPlainGetRequest(std::string url, std::optional<QueryData> data, TextAction success,
                                              TextAction fail) {
    const std::string requested = QueryUrl(url, data);
    engine::HttpRequest request = engine::HttpRequest::Get(requested);
    request.Timeout(kGetTimeoutSeconds);
    const engine::HttpResponse response = co_await engine::HttpClient::Send(std::move(request));
    if (!Succeeded(response)) {
        GameLog::Log(kGetLog, LogPrivacy::Content(requested), kFailedLog, response.error, response.status);
        if (fail) fail(response.error);
        co_return;
    }
    const std::string text = UnescapeSlashes(response.body);
    GameLog::Log(kGetLog, LogPrivacy::Content(requested), LogPrivacy::Content(text), response.status);
    if (success) success(text);
}

engine::Routine NetUtils::SendPostRequest(std::string url, std::string bodyStr, TextAction success, TextAction fail,
                                          bool privateBody) {
    if (!FrameConst::loginInfo() || !FrameConst::AdHeader()) {
        if (fail) fail(std::string(kPostNotLoggedIn));
        co_return;
    }
    engine::HttpRequest request(std::string(kPostMethod), url);
    // An empty body sends no upload at all.
    if (!bodyStr.empty()) request.Body(bodyStr);
    request = Signed(std::move(request), *FrameConst::AdHeader());
    request.Timeout(kPostTimeoutSeconds);
    // Settled once before the wait, so the success and the failure entry show the body in the same
    // form.
    const std::string shownBody = privateBody ? LogPrivacy::Size(bodyStr) : LogPrivacy::Content(bodyStr);
    const engine::HttpResponse response = co_await engine::HttpClient::Send(std::move(request));
    if (!Succeeded(response)) {
        GameLog::Log(kPostLog, url, shownBody, kFailedLog, response.error,
                     LogPrivacy::Content(response.body), response.status);
        // The server's own refusal text when a reply came, else why none came.
        if (fail) fail(response.HasError() ? response.error : response.body);
        co_return;
    }
    GameLog::Log(kPostLog, url, shownBody, LogPrivacy::Content(response.body), response.status);
    if (success) success(response.body);
}

void NetUtils::PingUrl(std::string fullUrl) {
    // The address comes in as a parameter and not as a capture: the coroutine frame copies
    // parameters, whereas captures live in the lambda object, a temporary that is gone after this
    // statement while the routine still waits.
    Run([](std::string url) -> engine::Routine {
        engine::HttpRequest request = engine::HttpRequest::Get(url);
        request.Timeout(kGetTimeoutSeconds);
        const engine::HttpResponse response = co_await engine::HttpClient::Send(std::move(request));
        if (Succeeded(response)) {
            GameLog::Log(kPingLog, LogPrivacy::Content(url), LogPrivacy::Content(UnescapeSlashes(response.body)),
                         response.status);
        } else {
            GameLog::Log(kPingLog, LogPrivacy::Content(url), kFailedLog, response.error, response.status);
        }
    }(std::move(fullUrl)));
}

engine::Routine NetUtils::Invoke(float delayTime, std::function<void()> action) {
    co_await engine::WaitForSeconds(delayTime);
    if (action) action();
}

void NetUtils::GetConfig(std::function<void(const ConfigModel&)> success, TextAction fail) {
    nlohmann::json data = nlohmann::json::object();
    data[std::string(kConfigKindMember)] = std::string(kConfigKindClient);
    // Status 200 only proves that a reply came; its envelope may still hold a refusal, so that is
    // tested first. Each failing branch returns, so fail runs at most once.
    auto onReply = [success, fail](const std::string& text) {
        const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
        if (!reply.Ok()) {
            engine::Log::Warning(std::string(kConfigFailed) + reply.Problem());
            if (fail) fail(reply.Problem());
            return;
        }
        ConfigModel config;
        const auto member = reply.data.is_object() ? reply.data.find(std::string(kConfigMember)) : reply.data.end();
        if (!reply.data.is_object() || member == reply.data.end() || !ReplyEnvelope::Read(*member, config)) {
            engine::Log::Warning(std::string(kConfigFailed) + std::string(kConfigMalformed));
            if (fail) fail(std::string(kConfigMalformed));
            return;
        }
        if (success) success(config);
    };
    auto onFail = [fail](const std::string& error) {
        engine::Log::Warning(std::string(kConfigFailed) + error);
        if (fail) fail(error);
    };
    Run(SendPostRequest(FrameConst::ServerHost() + std::string(kConfigPath), DataBody(data), std::move(onReply),
                        std::move(onFail)));
}

void NetUtils::SetCurrencyIcon(engine::Image* image, std::string_view sysCode, std::string_view /*url*/) {
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite;
    // The loop runs on after a match, so a later entry with the same code replaces an earlier one;
    // if that last entry has no image, the icon stays as it was.
    for (const CoinCodes& coin : SDKConfig::Instance().currencyConfig) {
        if (coin.sysCode == sysCode) sprite = coin.image;
    }
    if (!sprite) return;
    image->sprite = std::move(sprite);
    image->preserveAspect = true;
}

engine::Color NetUtils::HexToColor(std::string_view hex) {
    constexpr std::size_t kDigits = 8;
    float channels[4] = {};
    bool valid = hex.size() == kDigits;
    // FF8000FF gives 1, 128 / 255 = 0.502, 0 and 1. The length is tested first, so the index 2 * i
    // + 1 stays at 7 or below; a leading # makes nine characters and is refused. A bad digit ends
    // the loop, and the channel computed from its -1 is discarded.
    for (std::size_t i = 0; valid && i < 4; ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        valid = high >= 0 && low >= 0;
        channels[i] = static_cast<float>(high * 16 + low) / 255.f;
    }
    if (!valid) {
        engine::Log::Warning(std::string(kBadHexLog) + std::string(hex));
        return kDefaultColor;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

bool NetUtils::IsPhone() {
    if (engine::Screen::width() <= 0) return false;
    // The casts keep the fraction: a screen 1920 high and 1080 wide gives 1.78 and counts as a
    // phone, where whole numbers would give 1. 2048 by 1536 gives 1.33 and does not.
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) > kPhoneAspect;
}

void NetUtils::SetParticleLayer(engine::Transform* particalRoot, std::string_view sortingLayerName, int sortingOrder) {
    if (!particalRoot) return;
    for (engine::ParticleSystem* system :
         particalRoot->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        auto* renderer = system->GetComponent<engine::ParticleSystemRenderer>();
        if (!renderer) continue;
        renderer->SetSortingLayerName(sortingLayerName);
        // A negative order leaves each renderer's own order alone, so layers within one effect
        // keep their sequence.
        if (sortingOrder >= 0) renderer->sortingOrder = sortingOrder;
    }
}

bool NetUtils::DeleteADirectory(std::string_view strPath) {
    std::error_code ec;
    // The root is resolved like the target below; if the data folder were reached through a link,
    // an unresolved root would not match the resolved target.
    const fs::path root = fs::weakly_canonical(engine::Files::PersistentDataPath(), ec);
    if (ec || strPath.empty()) {
        engine::Log::Warning(std::string(kDeleteRefusedLog) + std::string(strPath));
        return false;
    }
    const fs::path given(strPath);
    // Resolves "..", "." and links, so the test below sees where the delete would really go.
    const fs::path target = fs::weakly_canonical(given.is_absolute() ? given : root / given, ec);
    // Resolving works for a target that does not exist, so is_directory must still turn away
    // missing paths and plain files.
    if (ec || !IsInside(target, root) || !fs::is_directory(target, ec)) {
        engine::Log::Warning(std::string(kDeleteRefusedLog) + std::string(strPath));
        return false;
    }
    // Deletion goes entry by entry, so after a failure part of the tree may already be gone.
    fs::remove_all(target, ec);
    if (ec) {
        engine::Log::Warning(std::string(kDeleteFailedLog) + ec.message());
        return false;
    }
    return true;
}
