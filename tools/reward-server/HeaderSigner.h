#pragma once
// The signature of the request header: MD5 over the escaped text of two header values, the time
// stamp and the signing key. The same rules sign and verify.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace rewardserver {

class HeaderSigner {
public:
    static constexpr const char* kFirstMember = "prdid";
    static constexpr const char* kSecondMember = "deviceId";
    static constexpr const char* kTimeMember = "timestamp";
    static constexpr const char* kSignatureMember = "signature";

    enum class Check { Good, Malformed, BadSignature };

    // Letters, digits, "-_.!*()" and the space stay; every other byte becomes %XX (upper case).
    static std::string UrlEncode(const std::string& text);
    // Lower-case hex MD5 of the escaped signed text.
    static std::string Signature(const std::string& first, const std::string& second, const std::string& timestamp,
                                 const std::string& key);
    // Writes the time stamp (Unix seconds) and the signature into the header object.
    static void Sign(nlohmann::json& header, int64_t unixSeconds, const std::string& key);
    // Checks a parsed header: the two signed members and the time stamp must be texts.
    static Check Verify(const nlohmann::json& header, const std::string& key);
    // A player's access token, derived from the key so that no token is ever stored: the same on
    // every login and after a restart, and 32 hex digits. Throws when no digest can be made.
    static std::string AccessToken(int64_t userId, const std::string& key);
};

}  // namespace rewardserver
