#pragma once
// The pop-up announcement of the scene configuration. The player may hide one text for good: its
// hash is stored, and only a different text shows again.
#include <cstdint>
#include <optional>
#include <string_view>

#include "reward/core/ConfigModel.h"
#include "reward/extensions/core/ZySDKExtends.h"

class ZyAnnounceModel : public ZySDKExtends::ViewModel<ZyAnnounceModel> {
public:
    static constexpr std::string_view kHiddenHashKey = "zy_announce_hidden_hash";
    static constexpr std::string_view kHiddenLog = "ZyAnnounceModel: the announcement was hidden by the player";

    std::optional<ZyPopUpAnnounceConfig> popUpAnnounce;

    // A stable 32-bit hash of a text (FNV-1a over its bytes): the same in every run.
    static std::int32_t Hash(std::string_view text);
    static std::int32_t HiddenHash();
    static void SetHiddenHash(std::int32_t hash);

    void Show(Listener caller) override;
    void ReqStar(Action success, Action fail) override;
};
