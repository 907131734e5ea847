#include "reward/core/HeaderUtils.h"

#include "engine/Hash.h"

namespace {

constexpr std::string_view kUnescaped = "-_.!*() ";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool KeptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kUnescaped.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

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
