#include "reward/extensions/luckydraw/LuckyDrawTaskItem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/HtmlColor.h"
#include "engine/Log.h"

ENGINE_REGISTER_COMPONENT(LuckyDrawTaskItem)

engine::Color LuckyDrawTaskItem::String2Color(std::string_view html) {
    try {
        return engine::ParseHtmlColor(html);
    } catch (const std::exception&) {
        engine::Log::Error(std::string(kBadColorLog) + std::string(html));
        return engine::Color::white();
    }
}

void LuckyDrawTaskItem::Init(const LuckyDrawTask& task, std::function<void()> action) {
    Refresh(task);
    if (engine::Button* button = redeemButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([action = std::move(action)] {
            if (action) action();
        });
    }
}

void LuckyDrawTaskItem::Refresh(const LuckyDrawTask& task) {
    if (engine::Text* text = nameTxt.Get()) text->SetText(task.title);
    if (engine::Text* text = taskCountTxt.Get()) {
        text->SetText(std::to_string(std::min(task.target, task.progress)) + std::string(kCountSeparator) +
                      std::to_string(task.target));
        text->color = String2Color(task.progress < task.target ? kOpenColor : kDoneColor);
    }
    if (engine::Text* text = rewardCountTxt.Get())
        text->SetText(std::string(kRewardPrefix) + std::to_string(task.reward));
    if (engine::Button* button = redeemButton.Get()) button->gameObject()->SetActive(task.progress < task.target);
}
