/*
 * Fills the mall grid's cells from the WithdrawItems in data and passes a press on the background
 * to the mall. Init stores the action and then calls the virtual InitData, so each kind of cell
 * draws its own look, and goods cells build on the gift card's. The press listener is added in
 * Awake and reads clickAction at press time, so Init can run again without stacking listeners;
 * data must be set before Init.
 */
#include "reward/extensions/mall/MallGroupItems.h"

#include <algorithm>
#include <exception>

#include "engine/HtmlColor.h"
#include "engine/Log.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/MediaLoader.h"

ENGINE_REGISTER_COMPONENT(BaseMallTaskGroupItem)
ENGINE_REGISTER_COMPONENT(CardGroupItem)
ENGINE_REGISTER_COMPONENT(GoodsGroupItem)
ENGINE_REGISTER_COMPONENT(MoneyGroupItem)

namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->SetText(std::move(value));
}

template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    if (auto* target = ref.Get()) {
        // The choice is made at compile time because a GameObject is switched directly, while a
        // component is switched through the object that owns it.
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            target->SetActive(shown);
        } else {
            target->gameObject()->SetActive(shown);
        }
    }
}

}  // namespace

void BaseMallTaskGroupItem::Awake() {
    engine::Ref<BaseMallTaskGroupItem> self(this);
    if (auto* button = bg.Get())
        button->onClick.AddListener([self] {
            // The reference gives null once the cell is destroyed, so a late press does nothing.
            BaseMallTaskGroupItem* cell = self.Get();
            if (!cell || !cell->clickAction) return;
            // A copy: the action may make the mall lay its cells out again.
            auto action = cell->clickAction;
            action();
        });
}

void BaseMallTaskGroupItem::Init(std::function<void()> action) {
    clickAction = std::move(action);
    InitData();
}

void BaseMallTaskGroupItem::ButtonState(bool isMySelf) { SetShown(select, isMySelf); }

engine::Color BaseMallTaskGroupItem::String2Color(std::string_view text) {
    try {
        return engine::ParseHtmlColor(text);
    } catch (const std::exception&) {
        engine::Log::Error(std::string(kBadColourLog) + std::string(text));
        return engine::Color{0, 0, 0, 0};
    }
}

std::string BaseMallTaskGroupItem::CashText(double amount) {
    const auto& login = FrameConst::loginInfo();
    return (login ? login->accountDto.symbol : std::string()) + DoubleExtensions::ToCurrencyString(amount, true);
}

void CardGroupItem::InitData() {
    SetText(cash, CashText(data.amount));
    engine::Image* picture = icon.Get();
    if (!picture) return;
    // The loading sprite goes in before the request; set afterwards it could cover a picture that
    // had already arrived.
    picture->sprite = loadSprite;
    MediaLoader::SetImage(data.image, picture, std::string_view(), nullptr);
}

void GoodsGroupItem::InitData() {
    CardGroupItem::InitData();
    SetText(name, data.title);
}

// With 5 allowed and 3 used this gives 2; with 3 allowed and 4 used, max turns -1 into 0.
int MoneyGroupItem::Left(const WithdrawItems& item) { return std::max(0, item.maxWithdrawTimes - item.withdrawTimes); }

void MoneyGroupItem::InitData() {
    const bool newUser = data.resetType == kNewUserReset;
    SetShown(newRewardBg, newUser);
    SetShown(normalRewardBg, !newUser);
    SetShown(des1, newUser);
    SetShown(des, !newUser);
    SetShown(count, !newUser);
    const int left = Left(data);
    SetText(count, std::to_string(left));
    // Both cases assign a colour, so a cell refilled with another item does not keep the red.
    if (auto* text = count.Get()) text->color = left < 1 ? String2Color(kNoneLeftColour) : countColour;
    SetText(cash, CashText(data.amount));
}
