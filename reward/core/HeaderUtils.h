#pragma once
// The request header's signature: two of the header's own text members, a time stamp and the
// signing key joined into one text, escaped, and digested with MD5. The key is a deployment
// setting and is never written into the header or the log.
#include <cstdint>
#include <string>
#include <string_view>

class HeaderUtils {
public:
    // Member names of the header.
    static constexpr std::string_view kFirstSignedMember = "prdid";
    static constexpr std::string_view kSecondSignedMember = "deviceId";
    static constexpr std::string_view kTimeStampMember = "timestamp";
    static constexpr std::string_view kSignatureMember = "signature";
    // Connectors of the signed text, in order.
    static constexpr std::string_view kConnector1 = "prdid=";
    static constexpr std::string_view kConnector2 = "&deviceId=";
    static constexpr std::string_view kConnector3 = "&timestamp=";
    static constexpr std::string_view kConnector4 = "&key=";

    // connector 1, first, connector 2, second, connector 3, time stamp, connector 4, key.
    static std::string SignedText(std::string_view first, std::string_view second, std::string_view timeStamp,
                                  std::string_view signingKey);
    // ToMD5 of the signed text: 32 lower-case hexadecimal digits.
    static std::string Signature(std::string_view first, std::string_view second, std::string_view timeStamp,
                                 std::string_view signingKey);
    // Unix seconds as decimal digits, the form of the time-stamp member.
    static std::string TimeStampText(std::int64_t unixSeconds);

    // Keeps ASCII letters, digits, "-_.!*()" and the space; every other byte becomes %XX with
    // upper-case hexadecimal digits (a character outside ASCII: each of its UTF-8 bytes).
    static std::string UrlEncode(std::string_view str);
    // MD5 over the bytes of UrlEncode(str), as lower-case hexadecimal.
    static std::string ToMD5(std::string_view str);
};
