#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port, run on its own thread for the test's life.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace nettest {

class LocalHttpServer {
public:
    static constexpr int kWorkers = 80;  // more than the most connections a test opens at once
    static constexpr int kBacklog = 256;

    explicit LocalHttpServer(std::unique_ptr<httplib::Server> owned = std::make_unique<httplib::Server>())
        : owned_(std::move(owned)), server(*owned_) {
        server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        server.set_keep_alive_max_count(1000);
        server.set_socket_options([this](socket_t sock) {
            httplib::default_socket_options(sock);
            listenSocket = sock;
        });
    }
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Binds and serves; handlers must be added first. Returns the port.
    int Start() {
        port = server.bind_to_any_port("127.0.0.1");
        // The library listens with a tiny backlog; a burst of connections would wait for SYN
        // retries. Listening again only raises the backlog.
        ::listen(listenSocket, kBacklog);
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the accept loop runs would be lost.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return port;
    }
    void Stop() {
        ReleaseHeld();
        server.stop();
        if (thread.joinable()) thread.join();
    }
    std::string Url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
    }

    // Held handlers wait here until the test releases them (or a few seconds pass).
    void Hold() {
        std::unique_lock lock(mutex);
        cv.wait_for(lock, std::chrono::seconds(5), [this] { return released; });
    }
    void ReleaseHeld() {
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        cv.notify_all();
    }

private:
    std::unique_ptr<httplib::Server> owned_;

public:
    httplib::Server& server;
    int port = 0;
    socket_t listenSocket = -1;

private:
    std::thread thread;
    std::mutex mutex;
    std::condition_variable cv;
    bool released = false;
};

// A TLS server whose certificate, made for 127.0.0.1 just now, signs itself: no trusted
// authority vouches for it.
inline std::unique_ptr<httplib::Server> SelfSignedTlsServer() {
    EVP_PKEY* key = EVP_EC_gen("prime256v1");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    char altName[] = "IP:127.0.0.1";
    if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, altName)) {
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);  // takes its own references
    X509_free(cert);
    EVP_PKEY_free(key);
    return server;
}

}  // namespace nettest
