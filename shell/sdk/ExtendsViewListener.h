#pragma once
// The life listener the game hands to the reward layer when it opens an extension screen: it logs
// a refusal, and opening the novice envelope falls back to the popup-box hook when refused; the
// closing of the newcomer-welfare screen puts the guide on its entrance.
#include <string>
#include <string_view>

#include "reward/core/SDKViewLifeListener.h"

class ExtendsViewListener : public SDKViewLifeListener {
public:
    static constexpr std::string_view kFailSeparator = ": ";
    // The game's names of the extension screens it opens.
    static constexpr std::string_view kNewWheelView = "NewLuckyWheel";
    static constexpr std::string_view kNoviceTaskView = "NoviceTask";
    static constexpr std::string_view kNewcomerView = "NewcomerWelfare";
    static constexpr std::string_view kGuessColorView = "GuessColor";
    static constexpr std::string_view kPointsMallView = "PointsMall";

    explicit ExtendsViewListener(std::string pViewName) : viewName(std::move(pViewName)) {}

    void OnFail(const std::string& error) override;
    void OnDestroy() override;

    std::string viewName;
};
