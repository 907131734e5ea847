// The local reward server's request parser: request target and query, the signed header and the
// body, answered in-process by a freshly opened server (memory store, fixed clock and seed) with
// one logged-in player. The input holds up to four requests separated by a line "===":
//     POST /reward/api/v1/server/withdraw?a=1    method, path and query
//     @{"deviceId":"other"}                      header: "@" + members over the player's header,
//                                                 signed again; empty: none; else sent as it is
//     {"amount":1,"type":"invitation"}           body: the rest
// Every answer must be the reply envelope, outside input must never reach an internal error, and
// money moves only as an accepted answer says.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "tools/reward-server/HeaderSigner.h"
#include "tools/reward-server/RewardServer.h"

namespace {

using nlohmann::json;
using rewardserver::HeaderSigner;
using rewardserver::RewardServer;

constexpr const char* kKey = "fuzz-signing-k16";
constexpr const char* kPrdid = "10001";
constexpr const char* kDeviceId = "fuzz-device";
constexpr const char* kLoginPath = "/reward/host/v1/login";
constexpr const char* kPost = "POST";
constexpr std::int64_t kNowMs = 1700000000000;
constexpr std::uint32_t kSeed = 7;
constexpr std::string_view kRequestSeparator = "\n===\n";
constexpr std::size_t kMaxRequests = 4;
constexpr char kResign = '@';
constexpr const char* kDetailMember = "userCoinDetail";
constexpr const char* kBeforeMember = "beforeCoin";
constexpr const char* kActualMember = "actualCoin";
constexpr const char* kAmountMember = "amount";
constexpr std::string_view kSubtractSuffix = "/coin/sub";
constexpr std::string_view kWithdrawSuffix = "/server/withdraw";
constexpr int kHttpInternal = 500;
constexpr int kHttpOk = 200;
constexpr int kHttpNoContent = 204;

struct Answer {
    int http = 0;
    json body;
};

Answer Send(RewardServer& server, const httplib::Request& request) {
    httplib::Response response;
    server.Dispatch(request, response);
    Answer answer{response.status, json::parse(response.body, nullptr, false)};
    const std::string where = request.method + " " + request.path + "\n  " + response.body;
    fuzz::Check(answer.http != kHttpInternal, "outside input reaches an internal error", where);
    fuzz::Check(answer.http != kHttpNoContent, "an unscripted reply without content", where);
    const json& body = answer.body;
    fuzz::Check(body.is_object() && body.size() == 3 && body.contains("status") && body["status"].is_number_integer() &&
                    body.contains("message") && body["message"].is_string() && body.contains("data"),
                "a reply is not the envelope", where);
    fuzz::Check(answer.http == kHttpOk || body["status"].get<std::int64_t>() != 0, "a refusal reports success", where);
    return answer;
}

// The input's header line as the header value to send; nullopt: no header.
std::optional<std::string> HeaderValue(std::string_view line, const json& playerHeader) {
    if (line.empty()) return std::nullopt;
    if (line.front() != kResign) return std::string(line);
    json header = playerHeader;
    const json members = json::parse(line.substr(1), nullptr, false);
    if (members.is_object()) {
        for (const auto& [key, value] : members.items()) header[key] = value;
    }
    const auto text = [&](const char* member) {
        return header.contains(member) && header[member].is_string() ? header[member].get<std::string>()
                                                                     : std::string();
    };
    header[HeaderSigner::kSignatureMember] = HeaderSigner::Signature(
        text(HeaderSigner::kFirstMember), text(HeaderSigner::kSecondMember), text(HeaderSigner::kTimeMember), kKey);
    return header.dump();
}

httplib::Request Parse(std::string_view text, const json& playerHeader) {
    httplib::Request request;
    const std::size_t firstEnd = text.find('\n');
    const std::string_view first = text.substr(0, firstEnd);
    std::string_view rest = firstEnd == std::string_view::npos ? std::string_view() : text.substr(firstEnd + 1);
    const std::size_t secondEnd = rest.find('\n');
    const std::string_view second = rest.substr(0, secondEnd);
    request.body = secondEnd == std::string_view::npos ? std::string() : std::string(rest.substr(secondEnd + 1));

    const std::size_t space = first.find(' ');
    request.method = std::string(first.substr(0, space));
    const std::string_view target = space == std::string_view::npos ? std::string_view() : first.substr(space + 1);
    const std::size_t mark = target.find('?');
    request.path = std::string(target.substr(0, mark));
    if (mark != std::string_view::npos)
        httplib::detail::parse_query_text(std::string(target.substr(mark + 1)), request.params);
    if (auto header = HeaderValue(second, playerHeader)) request.headers.emplace(RewardServer::kHeaderName, *header);
    return request;
}

// Money moves the way an accepted answer says: an add never lowers a wallet, a subtraction never
// raises it or takes it below zero, and a withdrawal pays out a real, bounded amount.
void CheckMoney(const httplib::Request& request, const Answer& answer) {
    const json& body = answer.body;
    if (body["status"] != 0 || !body["data"].is_object()) return;
    const json& data = body["data"];
    const std::string where = request.path + "\n  " + request.body + "\n  " + data.dump();
    if (data.contains(kDetailMember) && data[kDetailMember].is_object()) {
        const double before = data[kDetailMember].value(kBeforeMember, 0.0);
        const double after = data[kDetailMember].value(kActualMember, 0.0);
        if (request.path.ends_with(kSubtractSuffix)) {
            fuzz::Check(after <= before && after >= 0, "a subtraction does not take coins", where);
        } else {
            fuzz::Check(after >= before, "an add takes coins", where);
        }
    }
    if (request.path.ends_with(kWithdrawSuffix)) {
        const double amount = data.value(kAmountMember, 0.0);
        fuzz::Check(amount > 0 && amount <= rewardserver::kMaxRequestAmount, "a withdrawal of no real amount", where);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    rewardserver::ServerSettings settings;
    settings.fixtureDir = REWARD_SERVER_FIXTURE_DIR;
    settings.signingKey = kKey;
    settings.randomSeed = kSeed;
    settings.nowMs = [] { return kNowMs; };
    // Read once: a fresh server per input, but the same fixtures.
    static const auto fixtures =
        std::make_shared<const rewardserver::Fixtures>(rewardserver::Fixtures::Load(settings.fixtureDir));
    RewardServer server(std::move(settings));
    server.Open(fixtures);

    httplib::Request login;
    login.method = kPost;
    login.path = kLoginPath;
    login.body = "{}";
    login.headers.emplace(RewardServer::kHeaderName, server.LoginHeader(kPrdid, kDeviceId).dump());
    const Answer loggedIn = Send(server, login);
    fuzz::Check(loggedIn.body["status"] == 0, "the player does not log in");
    const json playerHeader = loggedIn.body["data"]["header"];

    std::string_view text = fuzz::Text(data, size);
    for (std::size_t n = 0; n < kMaxRequests && !text.empty(); ++n) {
        const std::size_t end = text.find(kRequestSeparator);
        const httplib::Request request = Parse(text.substr(0, end), playerHeader);
        const std::size_t logged = server.RequestLog().size();
        CheckMoney(request, Send(server, request));
        fuzz::Check(server.RequestLog().size() == logged + 1, "a request is not logged once");
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + kRequestSeparator.size());
    }
    return 0;
}
