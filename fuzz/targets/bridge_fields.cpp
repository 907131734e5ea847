// Host answer texts as the reward layer splits them, and the desktop bridge's coin answers. A
// status answer splits at its first '|' and the fields at every '|': both join back to the answer.
// A coin reply answers the success prefix and the JSON of the asked member of its data exactly
// when it is an envelope of status 0 whose data object has that member, else the failure status.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/PlatformUtilDefault.h"

namespace {

using nlohmann::json;

// The members the coin operations answer with ("" is the whole data object).
constexpr std::string_view kMembers[] = {"", PlatformUtilDefault::kCoinConfigMember,
                                         PlatformUtilDefault::kUserCoinMember, PlatformUtilDefault::kListMember};

const json* Answered(const json& reply, std::string_view member) {
    if (!reply.is_object()) return nullptr;
    const auto status = reply.find(std::string(PlatformUtilDefault::kStatusMember));
    if (status == reply.end() || !status->is_number_integer()) return nullptr;
    if (status->is_number_unsigned() ? status->get<std::uint64_t>() != 0 : status->get<std::int64_t>() != 0) {
        return nullptr;
    }
    const auto data = reply.find(std::string(PlatformUtilDefault::kDataMember));
    if (data == reply.end() || !data->is_object()) return nullptr;
    if (member.empty()) return &*data;
    const auto found = data->find(std::string(member));
    return found == data->end() ? nullptr : &*found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text = fuzz::Text(data, size);

    const PlatformUtil::StatusAnswer split = PlatformUtil::SplitStatusAnswer(text);
    const bool separated = text.find(PlatformUtil::kFieldSeparator) != std::string_view::npos;
    fuzz::Check(split.status.find(PlatformUtil::kFieldSeparator) == std::string::npos,
                "a status holds the separator", split.status);
    fuzz::Check((separated ? split.status + PlatformUtil::kFieldSeparator + split.data : split.status) == text &&
                    (separated || split.data.empty()),
                "a status answer does not join back");

    const std::vector<std::string> fields = PlatformUtil::SplitFields(text);
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fuzz::Check(fields[i].find(PlatformUtil::kFieldSeparator) == std::string::npos, "a field holds the separator");
        if (i > 0) joined += PlatformUtil::kFieldSeparator;
        joined += fields[i];
    }
    fuzz::Check(joined == text && fields.front() == split.status, "the fields do not join back");

    const json reply = json::parse(text, nullptr, false);
    for (std::string_view member : kMembers) {
        const std::string answer = PlatformUtilDefault::CoinReplyAnswer(text, member);
        const json* expected = Answered(reply, member);
        if (!expected) {
            fuzz::Check(answer == PlatformUtil::kFailureStatus, "a refused coin reply answers more than failure",
                        answer);
            continue;
        }
        const std::string prefix(PlatformUtilDefault::kSuccessPrefix);
        fuzz::Check(answer.rfind(prefix, 0) == 0, "a taken coin reply does not answer success", answer);
        const json carried = json::parse(answer.substr(prefix.size()), nullptr, false);
        const json written = json::parse(expected->dump(-1, ' ', false, json::error_handler_t::replace));
        fuzz::Check(carried == written, "a coin answer does not carry its member", answer);
    }
    return 0;
}
