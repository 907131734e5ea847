/*
 * Computes digests and keyed hashes through OpenSSL and turns them into hex text. Failures are
 * logged and come back as an empty string, which ToHex turns into an empty string again, so the
 * hex forms pass the failure signal on.
 */
#include "engine/Hash.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr std::string_view kDigestFailed = "Hash: digest failed: ";
constexpr std::string_view kHmacFailed = "Hash: HMAC-SHA256 failed";
constexpr const char* kHmacName = "HMAC";
constexpr const char* kSha256Name = "SHA256";
constexpr const char* kMd5Name = "MD5";
constexpr char kHexDigits[] = "0123456789abcdef";

// Lets unique_ptr release the OpenSSL handle on every return path.
struct MacDeleter {
    void operator()(EVP_MAC* mac) const { EVP_MAC_free(mac); }
};
struct MacCtxDeleter {
    void operator()(EVP_MAC_CTX* ctx) const { EVP_MAC_CTX_free(ctx); }
};

std::string Digest(std::string_view data, const EVP_MD* md, std::string_view name) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (md == nullptr || EVP_Digest(data.data(), data.size(), out, &length, md, nullptr) != 1) {
        Log::Error(std::string(kDigestFailed) + std::string(name));
        return {};
    }
    // The length is passed explicitly because a digest may contain zero bytes.
    return std::string(reinterpret_cast<const char*>(out), length);
}

}  // namespace

std::string Hash::Sha256(std::string_view data) { return Digest(data, EVP_sha256(), kSha256Name); }
std::string Hash::Sha256Hex(std::string_view data) { return ToHex(Sha256(data)); }
std::string Hash::Md5(std::string_view data) { return Digest(data, EVP_md5(), kMd5Name); }
std::string Hash::Md5Hex(std::string_view data) { return ToHex(Md5(data)); }

std::string Hash::HmacSha256(std::string_view key, std::string_view data) {
    std::unique_ptr<EVP_MAC, MacDeleter> mac(EVP_MAC_fetch(nullptr, kHmacName, nullptr));
    // A failed fetch leaves ctx null as well, so one check covers both steps. Being declared after
    // mac, ctx is freed first.
    std::unique_ptr<EVP_MAC_CTX, MacCtxDeleter> ctx(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr);
    if (!ctx) {
        Log::Error(kHmacFailed);
        return {};
    }
    // OpenSSL reads this array up to its end marker; a size of 0 makes it measure the name itself.
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, const_cast<char*>(kSha256Name), 0),
        OSSL_PARAM_construct_end(),
    };
    // A null key means "keep the previous key" to OpenSSL, so an empty key needs a real pointer.
    static const unsigned char kNoKey = 0;
    const auto* keyBytes = key.empty() ? &kNoKey : reinterpret_cast<const unsigned char*>(key.data());
    unsigned char out[EVP_MAX_MD_SIZE];
    std::size_t length = 0;
    // The calls depend on each other in this order; || stops at the first failure, and length is
    // read only after all three succeed.
    if (EVP_MAC_init(ctx.get(), keyBytes, key.size(), params) != 1 ||
        EVP_MAC_update(ctx.get(), reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1 ||
        EVP_MAC_final(ctx.get(), out, &length, sizeof(out)) != 1) {
        Log::Error(kHmacFailed);
        return {};
    }
    return std::string(reinterpret_cast<const char*>(out), length);
}

std::string Hash::HmacSha256Hex(std::string_view key, std::string_view data) { return ToHex(HmacSha256(key, data)); }

std::string Hash::ToHex(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Unsigned matters: a negative char would give a negative index after the shift. Byte 0xaf
    // gives the digits 10 and 15, so "af".
    for (unsigned char byte : bytes) {
        hex.push_back(kHexDigits[byte >> 4]);
        hex.push_back(kHexDigits[byte & 0x0f]);
    }
    return hex;
}

}  // namespace engine
