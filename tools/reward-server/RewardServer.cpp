#include "tools/reward-server/RewardServer.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <httplib.h>
#include <openssl/crypto.h>
#include <sys/socket.h>

#include "tools/reward-server/HeaderSigner.h"
#include "tools/reward-server/RewardRoutes.h"

namespace rewardserver {
namespace {

constexpr const char* kStatusKey = "status";
constexpr const char* kMessageKey = "message";
constexpr const char* kDataKey = "data";
constexpr const char* kJsonType = "application/json";
constexpr const char* kAnyPath = ".*";
constexpr const char* kUserIdMember = "userId";
constexpr const char* kTokenMember = "token";
constexpr const char* kHostPrefix = "http://";
constexpr const char* kMalformedReply = "{\"status\":0,\"message\":\"\",\"data\":{\"cut";
constexpr const char* kWrongTypeText = "wrong type";
constexpr size_t kMaxBodyBytes = 1 << 20;
constexpr auto kStartWait = std::chrono::seconds(5);
// cpp-httplib gives each kept-alive connection a worker until it idles out, and listens with a
// backlog of 5: a client with many requests at once would wait seconds for a worker or a SYN retry.
constexpr size_t kWorkerThreads = 160;
constexpr int kListenBacklog = 256;
constexpr size_t kKeepAliveRequests = 1000;

constexpr const char* kTextNoKey =
    "the signing key is not set (settings file member signingKey or REWARD_SERVER_SIGNING_KEY)";
constexpr const char* kTextPortTaken = "cannot listen on 127.0.0.1 port ";
constexpr const char* kTextNoStart = "the reward server did not start listening";
constexpr const char* kTextUnknownPath = "unknown path";
constexpr const char* kTextMalformedBody = "malformed request body";
constexpr const char* kTextMissingHeader = "missing request header";
constexpr const char* kTextMalformedHeader = "malformed request header";
constexpr const char* kTextBadSignature = "bad signature";
constexpr const char* kTextExpired = "request header expired";
constexpr const char* kTextUnknownPlayer = "unknown player";
constexpr const char* kTextBadMember = "missing or wrong member: ";
constexpr const char* kTextInternal = "internal error";
constexpr const char* kLogInternal = "reward-server: internal error on %s %s: %s\n";

enum Statuses {
    kStatusMissingHeader = 1001,
    kStatusMalformedHeader = 1002,
    kStatusBadSignature = 1003,
    kStatusExpired = 1004,
    kStatusUnknownPlayer = 1005,
    kStatusMalformedBody = 4000,
    kStatusBadMember = 4001,
    kStatusUnknownPath = 4004,
    kStatusInternal = 5000,
};

Reply Failure(int status, std::string message, int httpStatus) {
    return Reply{status, std::move(message), nlohmann::json::object(), httpStatus};
}

std::string DayOf(int64_t ms) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_time<milliseconds>(milliseconds(ms)))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

bool AllDigits(const std::string& text) {
    return !text.empty() && text.size() < 19 && text.find_first_not_of("0123456789") == std::string::npos;
}

bool SameSecret(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Every member of the data object changes to another JSON type.
nlohmann::json WrongTypes(const nlohmann::json& data) {
    if (!data.is_object()) return nlohmann::json::object({{kDataKey, data}});
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : data.items()) {
        if (value.is_number())
            out[key] = value.dump();
        else if (value.is_boolean())
            out[key] = value.get<bool>() ? 1 : 0;
        else if (value.is_string())
            out[key] = nlohmann::json::array({value});
        else if (value.is_array())
            out[key] = nlohmann::json::object();
        else if (value.is_object())
            out[key] = 1;
        else
            out[key] = kWrongTypeText;
    }
    return out;
}

std::string QueryText(const httplib::Request& request) {
    std::string text;
    for (const auto& [key, value] : request.params) {
        if (!text.empty()) text += '&';
        text += key + '=' + value;
    }
    return text;
}

}  // namespace

RewardServer::RewardServer(ServerSettings settings) : settings_(std::move(settings)) {}

RewardServer::~RewardServer() { Stop(); }

int64_t RewardServer::NowMs() const {
    if (settings_.nowMs) return settings_.nowMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string RewardServer::host() const { return std::string(kHostPrefix) + kBindAddress + ":" + std::to_string(port_); }

void RewardServer::Open() {
    if (settings_.signingKey.empty()) throw std::runtime_error(kTextNoKey);
    Open(std::make_shared<const Fixtures>(Fixtures::Load(settings_.fixtureDir)));
}

void RewardServer::Open(std::shared_ptr<const Fixtures> fixtures) {
    if (settings_.signingKey.empty()) throw std::runtime_error(kTextNoKey);
    fixtures_ = std::move(fixtures);
    store_ = std::make_unique<PlayerStore>(settings_.dataFile);
    random_.seed(settings_.randomSeed != 0 ? settings_.randomSeed : std::random_device{}());
    routes_.clear();
    for (Route& route : RewardRoutes()) routes_.emplace(std::make_pair(std::string(route.method), route.path), route);
}

void RewardServer::Start() {
    if (running_) return;
    Open();

    http_ = std::make_unique<httplib::Server>();
    http_->set_payload_max_length(kMaxBodyBytes);
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    http_->set_keep_alive_max_count(kKeepAliveRequests);
    http_->set_tcp_nodelay(true);  // a reply goes out in two writes; the second must not wait for an ack
    socket_t listenSocket = INVALID_SOCKET;
    http_->set_socket_options([&listenSocket](socket_t sock) {
        httplib::default_socket_options(sock);
        listenSocket = sock;
    });
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Dispatch(request, response);
    };
    http_->Get(kAnyPath, handler);
    http_->Post(kAnyPath, handler);
    if (settings_.port == 0) {
        port_ = http_->bind_to_any_port(kBindAddress);
    } else {
        port_ = http_->bind_to_port(kBindAddress, settings_.port) ? settings_.port : -1;
    }
    if (port_ <= 0) {
        const int wanted = settings_.port;
        http_.reset();
        store_.reset();
        throw std::runtime_error(kTextPortTaken + std::to_string(wanted));
    }
    http_->set_socket_options(httplib::default_socket_options);                  // the lambda above holds a local
    if (listenSocket != INVALID_SOCKET) ::listen(listenSocket, kListenBacklog);  // only raises the backlog
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + kStartWait;
    while (!http_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!http_->is_running()) {
        Stop();
        throw std::runtime_error(kTextNoStart);
    }
    running_ = true;
}

void RewardServer::Stop() {
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
    http_.reset();
    std::lock_guard lock(stateMutex_);
    store_.reset();
    running_ = false;
}

void RewardServer::ScriptFault(const std::string& method, const std::string& path, Fault fault) {
    std::lock_guard lock(scriptMutex_);
    faults_[{method, path}].push_back(std::move(fault));
}

void RewardServer::ClearFaults() {
    std::lock_guard lock(scriptMutex_);
    faults_.clear();
}

std::vector<LoggedRequest> RewardServer::RequestLog() const {
    std::lock_guard lock(scriptMutex_);
    return log_;
}

void RewardServer::ClearRequestLog() {
    std::lock_guard lock(scriptMutex_);
    log_.clear();
}

nlohmann::json RewardServer::LoginHeader(const std::string& prdid, const std::string& deviceId) const {
    nlohmann::json header = {{HeaderSigner::kFirstMember, prdid}, {HeaderSigner::kSecondMember, deviceId}};
    HeaderSigner::Sign(header, NowMs() / 1000, settings_.signingKey);
    return header;
}

std::optional<Fault> RewardServer::TakeFault(const std::string& method, const std::string& path) {
    std::lock_guard lock(scriptMutex_);
    const auto found = faults_.find({method, path});
    if (found == faults_.end() || found->second.empty()) return std::nullopt;
    Fault fault = found->second.front();
    if (found->second.front().count > 0 && --found->second.front().count == 0)
        found->second.erase(found->second.begin());
    return fault;
}

void RewardServer::Dispatch(const httplib::Request& request, httplib::Response& response) {
    LoggedRequest entry;
    entry.method = request.method;
    entry.path = request.path;
    entry.query = QueryText(request);
    entry.header = request.get_header_value(kHeaderName);
    entry.body = request.body;

    const std::optional<Fault> fault = TakeFault(request.method, request.path);
    if (fault && fault->delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));

    int httpStatus = 200;
    std::string body;
    const bool replacesReply = fault && fault->kind != Fault::Kind::Delay && fault->kind != Fault::Kind::WrongTypes;
    if (replacesReply) {
        entry.faulted = true;
        switch (fault->kind) {
            case Fault::Kind::Status:
                entry.status = fault->status;
                body = nlohmann::json{{kStatusKey, fault->status},
                                      {kMessageKey, fault->message},
                                      {kDataKey, nlohmann::json::object()}}
                           .dump();
                break;
            case Fault::Kind::Http:
                httpStatus = fault->httpStatus;
                body = fault->body;
                break;
            case Fault::Kind::NoContent:
                httpStatus = 204;
                break;
            default:
                body = kMalformedReply;
                break;
        }
    } else {
        const auto route = routes_.find({request.method, request.path});
        Reply reply = route == routes_.end() ? Failure(kStatusUnknownPath, kTextUnknownPath, 404)
                                             : Answer(route->second, request, entry);
        if (fault && fault->kind == Fault::Kind::WrongTypes) {
            entry.faulted = true;
            reply.data = WrongTypes(reply.data);
        }
        entry.faulted = entry.faulted || (fault.has_value());
        httpStatus = reply.httpStatus;
        entry.status = reply.status;
        body = nlohmann::json{{kStatusKey, reply.status}, {kMessageKey, reply.message}, {kDataKey, reply.data}}.dump();
    }
    entry.httpStatus = httpStatus;
    {
        std::lock_guard lock(scriptMutex_);
        log_.push_back(entry);
    }
    response.status = httpStatus;
    if (httpStatus != 204) response.set_content(body, kJsonType);
}

Reply RewardServer::Answer(const Route& route, const httplib::Request& request, LoggedRequest& entry) {
    std::lock_guard lock(stateMutex_);
    if (!store_) return Failure(kStatusInternal, kTextInternal, 500);
    RequestContext context{request.method,
                           request.path,
                           {},
                           nlohmann::json::object(),
                           nlohmann::json(),
                           *store_,
                           *fixtures_,
                           settings_,
                           random_,
                           0,
                           "",
                           "",
                           std::nullopt};
    for (const auto& [key, value] : request.params) context.query.emplace(key, value);
    if (!request.body.empty()) {
        context.body = nlohmann::json::parse(request.body, nullptr, false);
        if (context.body.is_discarded() || !context.body.is_object())
            return Failure(kStatusMalformedBody, kTextMalformedBody, 400);
    }
    if (request.has_header(kHeaderName))
        context.header = nlohmann::json::parse(request.get_header_value(kHeaderName), nullptr, false);
    context.nowMs = NowMs();
    context.day = DayOf(context.nowMs);
    context.yesterday = DayOf(context.nowMs - 86400000);

    if (route.needsPlayer) {
        if (!request.has_header(kHeaderName)) return Failure(kStatusMissingHeader, kTextMissingHeader, 401);
        switch (HeaderSigner::Verify(context.header, settings_.signingKey)) {
            case HeaderSigner::Check::Malformed:
                return Failure(kStatusMalformedHeader, kTextMalformedHeader, 401);
            case HeaderSigner::Check::BadSignature:
                return Failure(kStatusBadSignature, kTextBadSignature, 401);
            case HeaderSigner::Check::Good:
                break;
        }
        const std::string stamp = context.header[HeaderSigner::kTimeMember].get<std::string>();
        if (!AllDigits(stamp)) return Failure(kStatusMalformedHeader, kTextMalformedHeader, 401);
        if (settings_.maxHeaderAgeSeconds > 0 &&
            context.NowSeconds() - std::stoll(stamp) > settings_.maxHeaderAgeSeconds) {
            return Failure(kStatusExpired, kTextExpired, 401);
        }
    }
    try {
        store_->Begin();
        if (route.needsPlayer) {
            context.player = store_->FindPlayer(context.header[HeaderSigner::kFirstMember].get<std::string>(),
                                                context.header[HeaderSigner::kSecondMember].get<std::string>());
            auto text = [&](const char* member) {
                return context.header.contains(member) && context.header[member].is_string()
                           ? context.header[member].get<std::string>()
                           : std::string();
            };
            if (!context.player ||
                !SameSecret(text(kTokenMember),
                            HeaderSigner::AccessToken(context.player->userId, settings_.signingKey)) ||
                text(kUserIdMember) != std::to_string(context.player->userId)) {
                store_->Rollback();
                return Failure(kStatusUnknownPlayer, kTextUnknownPlayer, 401);
            }
            entry.userId = context.player->userId;
        }
        Reply reply = route.handler(context);
        if (context.player) entry.userId = context.player->userId;
        store_->Commit();
        return reply;
    } catch (const BadRequest& error) {
        store_->Rollback();
        return Failure(kStatusBadMember, kTextBadMember + std::string(error.what()), 400);
    } catch (const std::exception& error) {
        store_->Rollback();
        std::fprintf(stderr, kLogInternal, request.method.c_str(), request.path.c_str(), error.what());
        return Failure(kStatusInternal, kTextInternal, 500);
    }
}

}  // namespace rewardserver
