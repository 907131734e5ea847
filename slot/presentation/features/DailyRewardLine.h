#pragma once
// One day of the daily reward popup: a received mark on days already paid (the whole line faded),
// the current mark and the get button on the claimable day. The day's amount is part of the
// line's own artwork and texts.
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

struct GameReward;

class DailyRewardLine : public engine::Behaviour {
    ENGINE_COMPONENT(DailyRewardLine, engine::Behaviour)
public:
    static constexpr std::string_view kCurrentDayText = "TODAY";

    // Each may be missing; missing ones are skipped.
    engine::Ref<engine::Image> rewardReceivedImage;
    engine::Ref<engine::Image> currentRewardImage;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Button> getButton;
    // Alpha of a received day's images and texts, percent.
    int opacityReceived = 50;
    ENGINE_FIELDS(rewardReceivedImage, currentRewardImage, dayText, getButton, opacityReceived)

    // Shows the line as a received day (day < rewardDay), the claimable day (day == rewardDay) or a
    // day to come.
    void SetData(const GameReward& reward, int day, int rewardDay);
};
