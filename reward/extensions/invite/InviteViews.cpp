#include "reward/extensions/invite/InviteViews.h"

#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/HtmlColor.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/invite/InviteTexts.h"

using namespace InviteTexts;

namespace InviteViews {

std::string UserIdText() {
    const auto& login = FrameConst::loginInfo();
    return SDKLanguageManager::Ins().GetTextByKey(kIdLabelKey) + std::string(kSeparator) + (login ? std::to_string(login->accountDto.userId) : std::string());
}

void MoveBelowCutOut(engine::Transform* root) {
    const engine::Rect safe = engine::Screen::safeArea();
    if (std::fabs(static_cast<float>(engine::Screen::height()) - safe.yMax()) < 1.f || !root) return;
    if (engine::Transform* panel = root->Find(std::string(kSafePanel)))
        if (auto* rect = dynamic_cast<engine::RectTransform*>(panel)) rect->SetOffsetMax({0.f, kCutOutOffset});
}

void SetButtonState(engine::Button* button, bool usable, std::string_view colour) {
    if (!button) return;
    button->interactable = usable;
    engine::Transform* child = button->transform()->Find(std::string(kOutlineChild));
    engine::Outline* outline = child ? child->GetComponent<engine::Outline>() : nullptr;
    if (!outline) return;
    try {
        outline->effectColor = engine::ParseHtmlColor(colour);
    } catch (const std::invalid_argument& error) {
        engine::Log::Error(error.what());
    }
}

void ClearAfterFirst(engine::Transform* parent) {
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 1; --i) engine::Destroy(parent->GetChild(i)->gameObject());
}

}  // namespace InviteViews
