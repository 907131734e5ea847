#pragma once
// System services behind replaceable backends: the link opener, the clipboard and network
// reachability. Tests install recording backends; the executable uses the system ones.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class SystemBackend {
public:
    virtual ~SystemBackend() = default;
    // Hands an http(s) address to the desktop's opener; true when the opener was started.
    virtual bool OpenURL(const std::string& url) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string GetClipboard() const = 0;
    virtual NetworkReachability Reachability() const = 0;
};

// The machine's own services: links through xdg-open started with an argument vector (no shell),
// a clipboard kept in the process, reachability from the network interfaces that are up.
class DesktopSystemBackend : public SystemBackend {
public:
    // opener: the program a link is handed to (looked up on PATH unless it has a slash).
    explicit DesktopSystemBackend(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
    bool OpenURL(const std::string& url) override;
    // Collects openers that have exited; each OpenURL does this too, so none stays a zombie.
    void ReapOpeners();
    std::size_t RunningOpeners() const { return openers_.size(); }
    void SetClipboard(const std::string& text) override { clipboard_ = text; }
    std::string GetClipboard() const override { return clipboard_; }
    NetworkReachability Reachability() const override;

private:
    std::string opener_;
    std::vector<int> openers_;  // process ids not yet collected
    std::string clipboard_;
};

// Records links and keeps a settable reachability, for tests.
class RecordingSystemBackend : public SystemBackend {
public:
    bool OpenURL(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    std::string GetClipboard() const override { return clipboard; }
    NetworkReachability Reachability() const override { return reachability; }

    std::vector<std::string> openedUrls;
    std::string clipboard;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

class Application {
public:
    // Opens http and https addresses only; anything else is refused with a warning (false).
    static bool OpenURL(std::string_view url);
    static NetworkReachability internetReachability();
    static void SetClipboard(std::string_view text);
    static std::string GetClipboard();
    // Asks the frame loop's owner to stop after raising OnApplicationQuit.
    static void Quit();

    static SystemBackend& Backend();
    // Null restores the desktop backend. Engine::Reset keeps the backend (tests set it per fixture).
    static void SetBackend(std::shared_ptr<SystemBackend> backend);
    static bool IsWebAddress(std::string_view url);
};

}  // namespace engine
