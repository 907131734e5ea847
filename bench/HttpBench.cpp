// Main-thread cost per frame of the engine's HTTP client with 1, 8 and 64 requests in flight
// against a local cpp-httplib server, beside a bare libcurl multi loop doing the same work with
// the same server and the same 16 ms frame pacing (both run at once, half a frame apart); then the
// heap allocations of an idle frame.
// Output ends with "ratio http <in flight> <ours/bare>" per load and "allocs idle-frame <count>".
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AllocCounter.h"
#include "engine/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::milliseconds(16);
constexpr int kFrames = 600;  // measured frames per load, about ten seconds
constexpr int kWarmFrames = 20;
constexpr int kIdleFrames = 2000;
constexpr double kTimeoutSeconds = 10;
constexpr const char* kPath = "/api/info";
constexpr const char* kHeaderName = "X-Sign";
constexpr const char* kHeaderValue = "bench-signature-0123456789abcdef";
constexpr const char* kQueryKey = "uid";
constexpr const char* kQueryValue = "12345";
const std::string kReply(512, 'r');

class LocalServer {
public:
    LocalServer() {
        // A worker per kept-alive connection: both loops' 64, and spare.
        server.new_task_queue = [] { return new httplib::ThreadPool(160); };
        // Replies go out in two writes; without this the second waits on the client's delayed ack.
        server.set_tcp_nodelay(true);
        server.set_keep_alive_max_count(1000000);
        server.set_socket_options([this](socket_t sock) {
            httplib::default_socket_options(sock);
            listenSocket = sock;
        });
        server.Get(kPath,
                   [](const httplib::Request&, httplib::Response& res) { res.set_content(kReply, "text/plain"); });
        port = server.bind_to_any_port("127.0.0.1");
        ::listen(listenSocket, 256);  // the library's backlog is too small for a burst of 64
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + kPath; }

private:
    httplib::Server server;
    socket_t listenSocket = -1;
    int port = 0;
    std::thread thread;
};

std::unique_ptr<LocalServer>& ServerSlot() {
    static std::unique_ptr<LocalServer> server;
    return server;
}
LocalServer& Server() {
    if (!ServerSlot()) ServerSlot() = std::make_unique<LocalServer>();
    return *ServerSlot();
}

struct Result {
    double oursMicros = 0;
    double bareMicros = 0;
    int frames = 0;
};
std::map<int, Result>& Results() {
    static std::map<int, Result> results;
    return results;
}

template <class Work>
double Timed(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// ---- the engine's client ----

struct OursLoad {
    std::string url;
    int completed = 0;
    void SendOne() {
        engine::HttpClient::Send(engine::HttpRequest::Get(url)
                                     .Query(kQueryKey, kQueryValue)
                                     .Header(kHeaderName, kHeaderValue)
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
    BareLoop(std::string url, int inFlight) : url_(std::move(url) + "?" + kQueryKey + "=" + kQueryValue) {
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
        t.headers = curl_slist_append(nullptr, (std::string(kHeaderName) + ": " + kHeaderValue).c_str());
        t.headers = curl_slist_append(t.headers, "Expect:");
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
    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<BareTransfer>> transfers_;
};

// ---- both, frame by frame ----

// Both loops run at once on the same server, each ticking every 16 ms, half a frame apart; which
// of the two goes first alternates. So load on the machine and on the server falls on both alike.
// An iteration is one 16 ms frame of each; its time is the client's frame.
void BM_HttpFrame(benchmark::State& state) {
    const int inFlight = static_cast<int>(state.range(0));
    OursLoad ours{Server().Url()};
    BareLoop bare(Server().Url(), inFlight);
    for (int i = 0; i < inFlight; ++i) ours.SendOne();
    auto oursFrame = [] { engine::Engine::Tick(1.f / 60.f); };
    auto bareFrame = [&bare] { bare.Frame(); };

    Result& result = Results()[inFlight];
    bool oursFirst = true;
    auto period = [&](bool measured) {
        const auto start = Clock::now();
        double oursSeconds = 0;
        double bareSeconds = 0;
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
            state.SetIterationTime(oursSeconds);
            result.oursMicros += oursSeconds * 1e6;
            result.bareMicros += bareSeconds * 1e6;
            result.frames++;
        }
        std::this_thread::sleep_until(start + kFrame);
    };
    for (int i = 0; i < kWarmFrames; ++i) period(false);
    const int oursBefore = ours.completed;
    const int bareBefore = bare.completed;
    for (auto _ : state) period(true);
    engine::HttpClient::CancelAll();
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
    Server();
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::fflush(stdout);
    for (const auto& [inFlight, r] : Results()) {
        std::printf("frame-us http %d ours %.1f bare %.1f\n", inFlight, r.oursMicros / r.frames,
                    r.bareMicros / r.frames);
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
