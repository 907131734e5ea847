#pragma once
// What the reward layer's log lines may show. Debug builds log the contents of requests and
// answers; release builds log only their sizes, never bodies, replies, account numbers, e-mail
// addresses, tokens or headers.
#include <string>
#include <string_view>

class LogPrivacy {
public:
    static constexpr std::string_view kSizeOpen = "<";
    static constexpr std::string_view kSizeClose = " bytes>";

    // True in debug builds. Tests switch it to see the release form.
    static bool ShowsContent() { return showsContent_; }
    static void SetShowsContent(bool shows) { showsContent_ = shows; }

    // The text itself when contents may be shown, else only its size ("<12 bytes>").
    static std::string Content(std::string_view text) {
        if (showsContent_) return std::string(text);
        return Size(text);
    }
    // Only the text's size, in every build.
    static std::string Size(std::string_view text) {
        return std::string(kSizeOpen) + std::to_string(text.size()) + std::string(kSizeClose);
    }

private:
#ifdef NDEBUG
    static inline bool showsContent_ = false;
#else
    static inline bool showsContent_ = true;
#endif
};
