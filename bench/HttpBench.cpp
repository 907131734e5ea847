// Main-thread cost per frame of the engine's HTTP client with 1, 8 and 64 requests in flight
// against the local reward server (in-process), beside a bare libcurl multi loop doing the same
// work (the same signed GET with a query) with the same server and the same 16 ms frame pacing
// (both run at once, half a frame apart); then the heap allocations of a whole idle engine frame.
// The client's time is its frame step, the call the frame loop makes once a frame (replies,
// callbacks and the requests they send); the rest of an engine frame is not the client's cost.
// Output ends with "ratio http <in flight> <ours/bare>" per load and "allocs idle-frame <count>".
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <time.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "AllocCounter.h"
#include "engine/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "tools/reward-server/RewardServer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::milliseconds(16);
constexpr double kFrameSeconds = 0.016;
constexpr int kFrames = 600;  // measured frames per load, about ten seconds
constexpr int kWarmFrames = 20;
constexpr int kIdleFrames = 2000;
constexpr int kLoginFrames = 5000;
constexpr double kTimeoutSeconds = 10;
constexpr const char* kSigningKey = "bench-signing-16";  // the in-process server's own key
constexpr const char* kPrdid = "10001";
constexpr const char* kDeviceId = "bench-device";
constexpr const char* kLoginPath = "/reward/host/v1/login";
constexpr const char* kPath = "/reward/api/v1/server/invite/rebate";
constexpr const char* kJsonHeader = "Content-Type";
constexpr const char* kJsonType = "application/json";
constexpr const char* kNoExpect = "Expect:";
constexpr const char* kQueryPage = "pageNum";
constexpr const char* kQueryPageValue = "1";
constexpr const char* kQuerySize = "pageSize";
constexpr const char* kQuerySizeValue = "10";
constexpr const char* kDataMember = "data";
constexpr const char* kHeaderMember = "header";
constexpr const char* kLoginFailed = "HttpBench: the login at the local reward server failed: ";

struct Server {
    std::unique_ptr<rewardserver::RewardServer> server;
    std::string signedHeader;  // the player's signed request header after its login
    std::string Url() const { return server->host() + kPath; }
};

std::unique_ptr<Server>& ServerSlot() {
    static std::unique_ptr<Server> server;
    return server;
}

// Starts the server and logs a device in through the client, as the host layer would.
Server& TheServer() {
    auto& slot = ServerSlot();
    if (slot) return *slot;
    slot = std::make_unique<Server>();
    rewardserver::ServerSettings settings;
    settings.fixtureDir = REWARD_SERVER_FIXTURE_DIR;
    settings.signingKey = kSigningKey;
    slot->server = std::make_unique<rewardserver::RewardServer>(settings);
    slot->server->Start();
    const std::string loginHeader = slot->server->LoginHeader(kPrdid, kDeviceId).dump();
    engine::HttpCall login = engine::HttpClient::Send(engine::HttpRequest::Post(slot->server->host() + kLoginPath, "{}")
                                                          .Header(rewardserver::RewardServer::kHeaderName, loginHeader)
                                                          .Header(kJsonHeader, kJsonType)
                                                          .Timeout(kTimeoutSeconds));
    for (int i = 0; i < kLoginFrames && login.IsPending(); ++i) {
        engine::Engine::Tick(1.f / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto reply = nlohmann::json::parse(login.Response().body, nullptr, false);
    if (!reply.is_object() || !reply.contains(kDataMember) || !reply[kDataMember].contains(kHeaderMember)) {
        throw std::runtime_error(kLoginFailed + login.Response().error + login.Response().body);
    }
    slot->signedHeader = reply[kDataMember][kHeaderMember].dump();
    return *slot;
}

struct Result {
    double oursMicros = 0;  // main-thread CPU time
    double bareMicros = 0;
    double oursWallMicros = 0;
    double bareWallMicros = 0;
    int frames = 0;
};
std::map<int, Result>& Results() {
    static std::map<int, Result> results;
    return results;
}

struct Spent {
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// CPU time is what the work costs the main thread; wall time on a shared machine also holds the
// time other programs ran. Neither loop ever waits, so both measures hold the same work.
template <class Work>
Spent Timed(Work&& work) {
    const double cpuStart = ThreadCpuSeconds();
    const auto start = Clock::now();
    work();
    return Spent{ThreadCpuSeconds() - cpuStart, std::chrono::duration<double>(Clock::now() - start).count()};
}

// ---- the engine's client ----

struct OursLoad {
    std::string url;
    std::string signedHeader;
    int completed = 0;
    void SendOne() {
        engine::HttpClient::Send(engine::HttpRequest::Get(url)
                                     .Query(kQueryPage, kQueryPageValue)
                                     .Query(kQuerySize, kQuerySizeValue)
                                     .Header(rewardserver::RewardServer::kHeaderName, signedHeader)
                                     .Header(kJsonHeader, kJsonType)
                                     .Timeout(kTimeoutSeconds),
                                 [this](const engine::HttpResponse& response) {
                                     if (response.status == 200) completed++;
                                     SendOne();  // keep the load in flight
                                 });
    }
};

// ---- a bare libcurl multi loop ----

struct BareTransfer {
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;
    ~BareTransfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        static_cast<BareTransfer*>(self)->body.append(data, size * count);
        return size * count;
    }
};

class BareLoop {
public:
    BareLoop(const std::string& url, const std::string& signedHeader, int inFlight)
        : url_(url + "?" + kQueryPage + "=" + kQueryPageValue + "&" + kQuerySize + "=" + kQuerySizeValue),
          signedHeader_(rewardserver::RewardServer::kHeaderName + std::string(": ") + signedHeader),
          jsonHeader_(kJsonHeader + std::string(": ") + kJsonType) {
        multi_ = curl_multi_init();
        for (int i = 0; i < inFlight; ++i) {
            transfers_.push_back(std::make_unique<BareTransfer>());
            Start(*transfers_.back());
        }
    }
    ~BareLoop() {
        for (auto& t : transfers_) curl_multi_remove_handle(multi_, t->easy);
        transfers_.clear();
        curl_multi_cleanup(multi_);
    }
    void Frame() {
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            BareTransfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            if (msg->data.result == CURLE_OK && status == 200) completed++;
            std::string reply = std::move(t->body);  // handed to the caller, as a client would
            benchmark::DoNotOptimize(reply);
            curl_multi_remove_handle(multi_, t->easy);
            Start(*t);
        }
    }
    int completed = 0;

private:
    void Start(BareTransfer& t) {
        curl_easy_reset(t.easy);
        curl_slist_free_all(t.headers);
        t.headers = curl_slist_append(nullptr, signedHeader_.c_str());
        t.headers = curl_slist_append(t.headers, jsonHeader_.c_str());
        t.headers = curl_slist_append(t.headers, kNoExpect);
        t.body.clear();
        curl_easy_setopt(t.easy, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &BareTransfer::OnBody);
        curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(kTimeoutSeconds * 1000));
        curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_multi_add_handle(multi_, t.easy);
    }
    std::string url_;
    std::string signedHeader_;
    std::string jsonHeader_;
    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<BareTransfer>> transfers_;
};

// ---- both, frame by frame ----

// Both loops run at once on the same server, each ticking every 16 ms, half a frame apart; which
// of the two goes first alternates. So load on the machine and on the server falls on both alike.
// An iteration is one 16 ms frame of each; its time is the client's frame.
void BM_HttpFrame(benchmark::State& state) {
    const int inFlight = static_cast<int>(state.range(0));
    Server& server = TheServer();
    OursLoad ours{server.Url(), server.signedHeader};
    BareLoop bare(server.Url(), server.signedHeader, inFlight);
    for (int i = 0; i < inFlight; ++i) ours.SendOne();
    auto oursFrame = [] { engine::HttpClient::Update(kFrameSeconds); };
    auto bareFrame = [&bare] { bare.Frame(); };

    Result& result = Results()[inFlight];
    bool oursFirst = true;
    auto period = [&](bool measured) {
        const auto start = Clock::now();
        Spent oursSeconds;
        Spent bareSeconds;
        if (oursFirst) {
            oursSeconds = Timed(oursFrame);
            std::this_thread::sleep_until(start + kFrame / 2);
            bareSeconds = Timed(bareFrame);
        } else {
            bareSeconds = Timed(bareFrame);
            std::this_thread::sleep_until(start + kFrame / 2);
            oursSeconds = Timed(oursFrame);
        }
        oursFirst = !oursFirst;
        if (measured) {
            state.SetIterationTime(oursSeconds.cpuSeconds);
            result.oursMicros += oursSeconds.cpuSeconds * 1e6;
            result.bareMicros += bareSeconds.cpuSeconds * 1e6;
            result.oursWallMicros += oursSeconds.wallSeconds * 1e6;
            result.bareWallMicros += bareSeconds.wallSeconds * 1e6;
            result.frames++;
        }
        std::this_thread::sleep_until(start + kFrame);
    };
    for (int i = 0; i < kWarmFrames; ++i) period(false);
    const int oursBefore = ours.completed;
    const int bareBefore = bare.completed;
    for (auto _ : state) period(true);
    engine::HttpClient::CancelAll();
    server.server->ClearRequestLog();  // the log would otherwise grow through every load
    state.counters["ours_us"] = result.oursMicros / result.frames;
    state.counters["bare_us"] = result.bareMicros / result.frames;
    state.counters["ours_replies"] = ours.completed - oursBefore;
    state.counters["bare_replies"] = bare.completed - bareBefore;
}

void Register() {
    for (int inFlight : {1, 8, 64}) {
        benchmark::RegisterBenchmark("BM_HttpFrame", BM_HttpFrame)
            ->Arg(inFlight)
            ->Iterations(kFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
}

// Most operator-new calls one frame made over many frames; nothing else runs meanwhile.
template <class Frame>
std::size_t MostAllocsPerFrame(int frames, Frame&& frame) {
    std::size_t most = 0;
    for (int i = 0; i < frames; ++i) {
        const std::size_t before = benchalloc::count.load();
        frame();
        most = std::max(most, benchalloc::count.load() - before);
    }
    return most;
}

}  // namespace

int main(int argc, char** argv) {
    engine::HttpClient::SetTransport(std::make_shared<engine::CurlTransport>());
    try {
        TheServer();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::fflush(stdout);
    for (const auto& [inFlight, r] : Results()) {
        std::printf("frame-us http %d ours %.1f bare %.1f (cpu), wall ours %.1f bare %.1f\n", inFlight,
                    r.oursMicros / r.frames, r.bareMicros / r.frames, r.oursWallMicros / r.frames,
                    r.bareWallMicros / r.frames);
    }
    for (const auto& [inFlight, r] : Results()) {
        std::printf("ratio http %d %.3f\n", inFlight, r.oursMicros / r.bareMicros);
    }
    // The server goes first: its threads allocate too, and only the main thread's frame counts here.
    ServerSlot().reset();
    // Idle: the client set up and used, nothing in flight.
    for (int i = 0; i < 10; ++i) engine::Engine::Tick(1.f / 60.f);
    std::printf("allocs idle-frame %zu\n", MostAllocsPerFrame(kIdleFrames, [] { engine::Engine::Tick(1.f / 60.f); }));
    return 0;
}
