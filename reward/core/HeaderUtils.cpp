#include "reward/core/HeaderUtils.h"

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Hash.h"
#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LocalHost.h"

namespace {

constexpr std::string_view kUnescaped = "-_.!*() ";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool KeptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kUnescaped.find(static_cast<char>(c)) != std::string_view::npos;
}

std::optional<std::string>& KeyHolder() {
    static std::optional<std::string> key;
    static const bool resetHook = [] {
        // Tests: every run reads its own setting.
        engine::Engine::AddResetHook([] { key.reset(); });
        return true;
    }();
    (void)resetHook;
    return key;
}

// A member's text; a member that is missing or not a text adds nothing.
std::string TextMember(const nlohmann::ordered_json& header, std::string_view name) {
    const auto found = header.find(std::string(name));
    if (found == header.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

}  // namespace

const std::string& HeaderUtils::SigningKey() {
    std::optional<std::string>& key = KeyHolder();
    if (!key) key = LocalHostSettings::Load().signingKey;
    return *key;
}

void HeaderUtils::SetSigningKey(std::string key) { KeyHolder() = std::move(key); }

void HeaderUtils::ChangeHeader() {
    std::optional<std::string>& adHeader = FrameConst::AdHeader();
    if (!adHeader) return;
    const std::string& key = SigningKey();
    if (key.empty()) {
        engine::Log::Error(kNoKeyLog);
        return;
    }
    // Ordered: the header goes back with its members where the host put them.
    nlohmann::ordered_json header = nlohmann::ordered_json::parse(*adHeader, nullptr, false);
    if (!header.is_object()) {
        engine::Log::Error(kBadHeaderLog);
        return;
    }
    const std::string timeStamp = TimeStampText(engine::Clock::Current().UtcNowSeconds());
    header[std::string(kTimeStampMember)] = timeStamp;
    header[std::string(kSignatureMember)] =
        Signature(TextMember(header, kFirstSignedMember), TextMember(header, kSecondSignedMember), timeStamp, key);
    adHeader = header.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string HeaderUtils::SignedText(std::string_view first, std::string_view second, std::string_view timeStamp,
                                    std::string_view signingKey) {
    std::string text;
    text.reserve(kConnector1.size() + first.size() + kConnector2.size() + second.size() + kConnector3.size() +
                 timeStamp.size() + kConnector4.size() + signingKey.size());
    text.append(kConnector1).append(first).append(kConnector2).append(second);
    text.append(kConnector3).append(timeStamp).append(kConnector4).append(signingKey);
    return text;
}

std::string HeaderUtils::Signature(std::string_view first, std::string_view second, std::string_view timeStamp,
                                   std::string_view signingKey) {
    return ToMD5(SignedText(first, second, timeStamp, signingKey));
}

std::string HeaderUtils::TimeStampText(std::int64_t unixSeconds) { return std::to_string(unixSeconds); }

std::string HeaderUtils::UrlEncode(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (char ch : str) {
        const auto c = static_cast<unsigned char>(ch);
        if (KeptAsIs(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHexDigits[c >> 4]);
            out.push_back(kHexDigits[c & 0x0f]);
        }
    }
    return out;
}

std::string HeaderUtils::ToMD5(std::string_view str) { return engine::Hash::Md5Hex(UrlEncode(str)); }
