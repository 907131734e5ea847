#include "reward/extensions/luckydraw/LuckyDrawTaskItem.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

ENGINE_REGISTER_COMPONENT(LuckyDrawTaskItem)

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

engine::Color LuckyDrawTaskItem::String2Color(std::string_view html) {
    const bool sized = html.size() == 7 || html.size() == 9;
    float channels[4] = {1, 1, 1, 1};
    bool ok = sized && html.front() == '#';
    for (std::size_t i = 1; ok && i < html.size(); i += 2) {
        const int high = HexDigit(html[i]);
        const int low = HexDigit(html[i + 1]);
        ok = high >= 0 && low >= 0;
        if (ok) channels[(i - 1) / 2] = static_cast<float>(high * 16 + low) / 255.f;
    }
    if (!ok) {
        engine::Log::Error(std::string(kBadColorLog) + std::string(html));
        return engine::Color::white();
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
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
