// The reward server's login reply as the desktop host reads it: the envelope, then the login
// information and the signed header, passed on as the host's '|'-separated login answer. A reply
// taken gives exactly its fields, each the JSON of its part; a refused one gives the failure
// status alone and says why.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "reward/core/LocalHost.h"

namespace {

using nlohmann::json;

std::vector<std::string> Fields(const std::string& answer) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = answer.find(LocalHost::kFieldSeparator, start);
        fields.push_back(answer.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

// The part as the answer must carry it: its JSON text read again.
json Written(const json& part) { return json::parse(part.dump()); }

void Read(bool replied, std::string_view body, bool withHeader) {
    const LocalHost::ServerAnswer read = LocalHost::ReadServerReply(replied, body, withHeader);
    if (!read.problem.empty()) {
        fuzz::Check(read.answer == LocalHost::kFailureStatus, "a refused reply answers more than failure", read.answer);
        return;
    }
    const json reply = json::parse(body, nullptr, false);
    fuzz::Check(replied && reply.is_object() && reply["status"] == 0, "a reply is taken against its envelope");
    const std::vector<std::string> fields = Fields(read.answer);
    fuzz::Check(fields.size() == (withHeader ? 3u : 2u), "the answer does not split into its fields", read.answer);
    fuzz::Check(fields[0] == LocalHost::kSuccessStatus, "a taken reply does not answer success", read.answer);
    const json& data = reply["data"];
    fuzz::Check(json::parse(fields[1], nullptr, false) == Written(data["loginInfo"]),
                "the login field is not the login information", read.answer);
    if (withHeader) {
        fuzz::Check(json::parse(fields[2], nullptr, false) == Written(data["header"]),
                    "the header field is not the header", read.answer);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view body = fuzz::Text(data, size);
    Read(true, body, true);
    Read(true, body, false);
    Read(false, body, true);
    LocalHost::AnswerFromServerReply(true, body, true);
    return 0;
}
