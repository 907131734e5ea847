#pragma once
// Hashing and signing through OpenSSL: SHA-256, MD5 and HMAC-SHA256 over bytes.
#include <string>
#include <string_view>

namespace engine {

// Digests of byte strings. The raw forms return the digest bytes (32 for SHA-256, 16 for MD5);
// the Hex forms return them as lower-case hex. On an OpenSSL failure an error is logged and the
// result is empty (a digest is never empty otherwise).
class Hash {
public:
    static std::string Sha256(std::string_view data);
    static std::string Sha256Hex(std::string_view data);
    static std::string Md5(std::string_view data);
    static std::string Md5Hex(std::string_view data);
    static std::string HmacSha256(std::string_view key, std::string_view data);
    static std::string HmacSha256Hex(std::string_view key, std::string_view data);

    // Lower-case hex of any bytes.
    static std::string ToHex(std::string_view bytes);
};

}  // namespace engine
