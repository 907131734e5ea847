/*
 * Signs request headers and checks them by building the same escaped text and comparing digests.
 * Sign and Verify both go through Signature, so a change to the connectors or the escaping alters
 * both sides at once, and clients that sign for themselves must follow it. The access token is
 * separate: it depends only on the user id and the key.
 */
#include "tools/reward-server/HeaderSigner.h"

#include <openssl/crypto.h>

#include <stdexcept>

#include "engine/Hash.h"

namespace rewardserver {
namespace {

constexpr const char* kConnectorFirst = "prdid=";
constexpr const char* kConnectorSecond = "&deviceId=";
constexpr const char* kConnectorTime = "&timestamp=";
constexpr const char* kConnectorKey = "&key=";
constexpr const char* kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kUnescaped = "-_.!*() ";
constexpr const char* kTokenPrefix = "access-token:";
constexpr size_t kTokenDigits = 32;

bool KeepsItself(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kUnescaped.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string HeaderSigner::UrlEncode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // The byte must be unsigned before it is shifted: as a negative char it would index
        // outside the digit table. Byte 0xE9 gives E and 9, so it becomes %E9.
        const auto c = static_cast<unsigned char>(ch);
        if (KeepsItself(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0x0F];
        }
    }
    return out;
}

std::string HeaderSigner::Signature(const std::string& first, const std::string& second, const std::string& timestamp,
                                    const std::string& key) {
    // The connectors are escaped along with the values, so "=" is hashed as %3D and "&" as %26.
    const std::string signedText = std::string(kConnectorFirst) + first + kConnectorSecond + second + kConnectorTime +
                                   timestamp + kConnectorKey + key;
    return engine::Hash::Md5Hex(UrlEncode(signedText));
}

void HeaderSigner::Sign(nlohmann::json& header, int64_t unixSeconds, const std::string& key) {
    const std::string stamp = std::to_string(unixSeconds);
    // A member that is absent or not a text is signed as empty text. Such a header still gets a
    // signature, but Verify calls it malformed.
    auto text = [&](const char* member) {
        return header.contains(member) && header[member].is_string() ? header[member].get<std::string>()
                                                                     : std::string();
    };
    header[kTimeMember] = stamp;
    header[kSignatureMember] = Signature(text(kFirstMember), text(kSecondMember), stamp, key);
}

HeaderSigner::Check HeaderSigner::Verify(const nlohmann::json& header, const std::string& key) {
    if (!header.is_object()) return Check::Malformed;
    // Types are checked before the values are read, because get would throw on a number and the
    // caller would not get Malformed.
    for (const char* member : {kFirstMember, kSecondMember, kTimeMember, kSignatureMember}) {
        if (!header.contains(member) || !header[member].is_string()) return Check::Malformed;
    }
    const std::string expected =
        Signature(header[kFirstMember].get<std::string>(), header[kSecondMember].get<std::string>(),
                  header[kTimeMember].get<std::string>(), key);
    const std::string given = header[kSignatureMember].get<std::string>();
    // An empty digest (OpenSSL failed) must never match an empty signature.
    if (expected.empty() || given.size() != expected.size() ||
        CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0) {
        return Check::BadSignature;
    }
    return Check::Good;
}

std::string HeaderSigner::AccessToken(int64_t userId, const std::string& key) {
    const std::string digest = engine::Hash::HmacSha256Hex(key, kTokenPrefix + std::to_string(userId));
    // A digest that is too short, such as an empty one after a failure, must not turn into a token
    // that is the same for many players.
    if (digest.size() < kTokenDigits) throw std::runtime_error("cannot derive an access token");
    return digest.substr(0, kTokenDigits);
}

}  // namespace rewardserver
