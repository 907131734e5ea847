#pragma once
// The local reward server: cpp-httplib on 127.0.0.1, the reward API from a route table, state in
// SQLite, scripted faults and a request log for tests. Start and Stop from any thread; requests
// are answered on the server's own threads.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tools/reward-server/Fixtures.h"
#include "tools/reward-server/PlayerStore.h"
#include "tools/reward-server/RouteContext.h"
#include "tools/reward-server/ServerSettings.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace rewardserver {

struct Fault {
    enum class Kind { Status, Http, NoContent, Malformed, WrongTypes, Delay };
    Kind kind = Kind::Status;
    int status = 1;        // Status: the envelope status
    std::string message;   // Status: the envelope message
    int httpStatus = 500;  // Http: the HTTP status
    std::string body;      // Http: the raw body
    int delayMs = 0;       // any kind: wait this long on the server thread first
    int count = 1;         // how many requests it answers; -1: all

    static Fault WithStatus(int status, std::string message) {
        Fault fault;
        fault.status = status;
        fault.message = std::move(message);
        return fault;
    }
    static Fault WithHttp(int httpStatus, std::string body) {
        Fault fault;
        fault.kind = Kind::Http;
        fault.httpStatus = httpStatus;
        fault.body = std::move(body);
        return fault;
    }
    static Fault Of(Kind kind) {
        Fault fault;
        fault.kind = kind;
        return fault;
    }
    static Fault Delayed(int delayMs) {
        Fault fault;
        fault.kind = Kind::Delay;
        fault.delayMs = delayMs;
        return fault;
    }
};

struct LoggedRequest {
    std::string method, path, query, header, body;
    int httpStatus = 0;
    int status = 0;      // the envelope status; 0 also when the reply had no envelope
    int64_t userId = 0;  // 0 when the caller was not identified
    bool faulted = false;
};

class RewardServer {
public:
    static constexpr const char* kHeaderName = "X-Reward-Header";
    static constexpr const char* kBindAddress = "127.0.0.1";

    explicit RewardServer(ServerSettings settings);
    ~RewardServer();
    RewardServer(const RewardServer&) = delete;
    RewardServer& operator=(const RewardServer&) = delete;

    // Opens the store, loads the fixtures and listens. Throws std::runtime_error with a clear text
    // (no signing key, fixtures missing, store unreadable, port taken).
    void Start();
    // Opens the store and loads the fixtures and routes without listening, so Dispatch can answer
    // requests in-process (Start does this first). Throws like Start.
    void Open();
    // The same with fixtures loaded before (a caller that opens many servers loads them once).
    void Open(std::shared_ptr<const Fixtures> fixtures);
    void Stop();
    int port() const { return port_; }
    bool running() const { return running_; }
    // "http://127.0.0.1:<port>"
    std::string host() const;

    void ScriptFault(const std::string& method, const std::string& path, Fault fault);
    void ClearFaults();
    std::vector<LoggedRequest> RequestLog() const;
    void ClearRequestLog();

    // The server's own copy of the signed header for a device, as the host layer would send it
    // at its login (no token yet). For tests and the local host.
    nlohmann::json LoginHeader(const std::string& prdid, const std::string& deviceId) const;

    // Answers one parsed request as the listening server does, on the calling thread.
    void Dispatch(const httplib::Request& request, httplib::Response& response);

private:
    Reply Answer(const Route& route, const httplib::Request& request, LoggedRequest& entry);
    std::optional<Fault> TakeFault(const std::string& method, const std::string& path);
    int64_t NowMs() const;

    ServerSettings settings_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<PlayerStore> store_;
    std::shared_ptr<const Fixtures> fixtures_;
    std::map<std::pair<std::string, std::string>, Route> routes_;
    std::thread thread_;
    int port_ = 0;
    bool running_ = false;
    std::mt19937 random_;

    std::mutex stateMutex_;  // the store, the fixtures and the random source
    mutable std::mutex scriptMutex_;
    std::map<std::pair<std::string, std::string>, std::vector<Fault>> faults_;
    std::vector<LoggedRequest> log_;
};

}  // namespace rewardserver
