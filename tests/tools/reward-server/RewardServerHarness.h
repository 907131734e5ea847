#pragma once
// Starts a reward server in-process on a free port with a temporary store and a settable clock,
// and talks to it the way the client does.
#include <atomic>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tools/reward-server/RewardServer.h"

namespace rewardserver::test {

inline constexpr const char* kKey = "local-test-key-16";
inline constexpr const char* kPrdid = "10001";
inline constexpr const char* kServer = "/reward/api/v1/server/";
inline constexpr const char* kPay = "/reward/api/v1/payee/";
inline constexpr const char* kAccount = "/reward/api/v1/acct/user/";
inline constexpr const char* kWallet = "/reward/api/v1/wallet/";
inline constexpr const char* kCommon = "/reward/common/v1/basic/";
inline constexpr const char* kLoginPath = "/reward/host/v1/login";
inline constexpr int64_t kStartMs = 1700000000000;  // 2023-11-14 22:13:20 UTC

struct Answer {
    int http = 0;
    std::string body;
    nlohmann::json json;  // the parsed body, or null
    int status() const { return json.is_object() && json.contains("status") ? json["status"].get<int>() : -1; }
    const nlohmann::json& data() const { return json.at("data"); }
};

class RewardServerHarness : public ::testing::Test {
protected:
    void SetUp() override {
        dataFile_ = std::filesystem::temp_directory_path() /
                    ("reward-server-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++) + ".db");
        RemoveStore();
        StartServer();
    }
    void TearDown() override {
        server_.reset();
        RemoveStore();
    }

    ServerSettings Settings() {
        ServerSettings settings;
        settings.dataFile = dataFile_.string();
        settings.fixtureDir = REWARD_SERVER_FIXTURE_DIR;
        settings.signingKey = kKey;
        settings.randomSeed = 7;
        settings.nowMs = [this] { return now_.load(); };
        return settings;
    }
    void StartServer() { StartServer(Settings()); }
    void StartServer(ServerSettings settings) {
        server_ = std::make_unique<RewardServer>(std::move(settings));
        server_->Start();
    }
    void RestartServer() {
        server_->Stop();
        server_.reset();
        StartServer();
    }

    httplib::Client Client() {
        httplib::Client client(RewardServer::kBindAddress, server_->port());
        client.set_read_timeout(5, 0);
        return client;
    }

    static Answer Read(const httplib::Result& result) {
        Answer answer;
        if (!result) return answer;
        answer.http = result->status;
        answer.body = result->body;
        answer.json = nlohmann::json::parse(result->body, nullptr, false);
        if (answer.json.is_discarded()) answer.json = nullptr;
        return answer;
    }

    Answer Post(const std::string& path, const std::string& body, const std::string& header) {
        auto client = Client();
        httplib::Headers headers;
        if (!header.empty()) headers.emplace(RewardServer::kHeaderName, header);
        return Read(client.Post(path.c_str(), headers, body, "application/json"));
    }
    Answer Post(const std::string& path, const nlohmann::json& body) {
        return Post(path, body.is_null() ? "" : body.dump(), header_.dump());
    }
    Answer Get(const std::string& path, const std::string& header) {
        auto client = Client();
        httplib::Headers headers;
        if (!header.empty()) headers.emplace(RewardServer::kHeaderName, header);
        return Read(client.Get(path.c_str(), headers));
    }
    Answer Get(const std::string& path) { return Get(path, header_.dump()); }

    // Logs a device in as the host layer does and keeps its header for later requests.
    Answer Login(const std::string& deviceId, const nlohmann::json& body = nlohmann::json::object()) {
        Answer answer = Post(kLoginPath, body.dump(), server_->LoginHeader(kPrdid, deviceId).dump());
        if (answer.status() == 0) header_ = answer.data().at("header");
        return answer;
    }

    void RemoveStore() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dataFile_.string() + suffix);
    }

    static inline int counter_ = 0;
    std::filesystem::path dataFile_;
    std::atomic<int64_t> now_{kStartMs};
    std::unique_ptr<RewardServer> server_;
    nlohmann::json header_;
};

}  // namespace rewardserver::test
