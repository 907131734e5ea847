#pragma once
// The request header's signature: two of the header's own text members, a time stamp and the
// signing key joined into one text, escaped, and digested with MD5 (the server checks MD5). The key
// is a deployment setting ($SLOT_SIGNING_KEY or the host settings' signingKey, as the local host
// reads it) and is never written into the header, the source or the log.
#include <cstdint>
#include <optional>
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

    static constexpr std::string_view kNoKeyLog =
        "HeaderUtils.ChangeHeader: no signing key (SLOT_SIGNING_KEY or signingKey in the host settings); the "
        "header keeps its signature";
    static constexpr std::string_view kBadHeaderLog =
        "HeaderUtils.ChangeHeader: the request header is not a JSON object; left unchanged";

    // Re-signs FrameConst::AdHeader in place: a new time stamp (UTC seconds now) and the signature
    // over the two signed members, the time stamp and the key. Every other member stays, in its
    // place. Nothing happens before the login, without a key or for a header that is not a JSON
    // object (the last two with a log line).
    static void ChangeHeader();

    // The signing key of the deployment; read once from the host settings unless set.
    static const std::string& SigningKey();
    // Sets the key for the run (the game from its host settings, tests their own value).
    static void SetSigningKey(std::string key);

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
