#pragma once
// What a route handler sees of one request, what it answers, and the route table entry.
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/reward-server/Fixtures.h"
#include "tools/reward-server/PlayerStore.h"
#include "tools/reward-server/ServerSettings.h"

namespace rewardserver {

// A request member that is missing or of the wrong type; answered with HTTP 400.
class BadRequest : public std::runtime_error {
public:
    explicit BadRequest(const std::string& member) : std::runtime_error(member) {}
};

struct Reply {
    int status = 0;
    std::string message;
    nlohmann::json data = nlohmann::json::object();
    int httpStatus = 200;

    static Reply Ok(nlohmann::json data) { return Reply{0, "", std::move(data), 200}; }
    static Reply Refuse(int status, std::string message) {
        return Reply{status, std::move(message), nlohmann::json::object(), 200};
    }
};

// The largest money amount a request may carry; beyond it millionths no longer fit in 64 bits
// once a few are added up.
inline constexpr double kMaxRequestAmount = 1e12;

int64_t ToMicros(double amount);
double FromMicros(int64_t micros);

struct RequestContext {
    std::string method, path;
    std::map<std::string, std::string> query;
    nlohmann::json body = nlohmann::json::object();  // the parsed body; an object
    nlohmann::json header;                           // the parsed signed header
    PlayerStore& store;
    const Fixtures& fixtures;
    const ServerSettings& settings;
    std::mt19937& random;
    int64_t nowMs = 0;
    std::string day, yesterday;                 // server days, UTC, "YYYY-MM-DD"
    std::optional<PlayerStore::Player> player;  // the caller, set for every route but the login

    // A request member: under the body's data object when it has one, else at the top level.
    const nlohmann::json* Member(const std::string& name) const;
    std::string Text(const std::string& name) const;
    int64_t Integer(const std::string& name) const;
    double Number(const std::string& name) const;
    // A number that is a money amount: within kMaxRequestAmount either way.
    double Money(const std::string& name) const;
    int64_t QueryInteger(const std::string& name, int64_t fallback) const;

    const PlayerStore::Player& Me() const { return *player; }
    int64_t Id() const { return player->userId; }
    double Balance(const std::string& account) const { return FromMicros(store.Balance(Id(), account)); }
    void Credit(const std::string& account, double amount, const std::string& note) const;
    int64_t NowSeconds() const { return nowMs / 1000; }
};

using Handler = Reply (*)(RequestContext&);

struct Route {
    const char* method;
    std::string path;
    Handler handler;
    bool needsPlayer = true;
};

}  // namespace rewardserver
