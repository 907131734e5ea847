#pragma once
// The cells of the malls' grids, three to a row: a cash item, a gift card or a goods item. A cell
// shows one WithdrawItems and tells the mall when its background is pressed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/extensions/mall/ZyWithdrawPage.h"

class BaseMallTaskGroupItem : public engine::Behaviour {
    ENGINE_COMPONENT(BaseMallTaskGroupItem, engine::Behaviour)
public:
    static constexpr std::string_view kBadColourLog = "BaseMallTaskGroupItem: not an HTML colour: ";

    engine::Ref<engine::Button> bg;
    engine::Ref<engine::GameObject> select;
    ENGINE_FIELDS(bg, select)

    WithdrawItems data;
    std::function<void()> clickAction;
    int itemIndex = -1;

    virtual void InitData() {}
    // Keeps the action and shows the data.
    virtual void Init(std::function<void()> action);
    void ButtonState(bool isMySelf);
    // An HTML colour text; anything else logs and gives all zeros.
    static engine::Color String2Color(std::string_view text);
    // The account's currency symbol and the money text of an amount.
    static std::string CashText(double amount);

    void Awake() override;
};

// A gift card: its price and its picture (the loading picture until it arrives).
class CardGroupItem : public BaseMallTaskGroupItem {
    ENGINE_COMPONENT(CardGroupItem, BaseMallTaskGroupItem)
public:
    engine::Ref<engine::Text> cash;
    engine::Ref<engine::Image> icon;
    std::shared_ptr<engine::Sprite> loadSprite;  // shown while the picture loads
    ENGINE_FIELDS(cash, icon, loadSprite)

    void InitData() override;
};

// A goods item: a gift card's cell with the item's title.
class GoodsGroupItem : public CardGroupItem {
    ENGINE_COMPONENT(GoodsGroupItem, CardGroupItem)
public:
    engine::Ref<engine::Text> name;
    ENGINE_FIELDS(name)

    void InitData() override;
};

// A cash item: its price and the cash-outs left (red when none), or the new-user offer's look.
class MoneyGroupItem : public BaseMallTaskGroupItem {
    ENGINE_COMPONENT(MoneyGroupItem, BaseMallTaskGroupItem)
public:
    static constexpr std::string_view kCountColour = "#381452";
    static constexpr std::string_view kNoneLeftColour = "#C62828";
    static constexpr int kNewUserReset = 3;

    engine::Ref<engine::Text> des;
    engine::Ref<engine::Text> des1;
    engine::Ref<engine::Text> count;
    engine::Ref<engine::Text> cash;
    engine::Ref<engine::Image> bgIcon;
    engine::Ref<engine::GameObject> newRewardBg;
    engine::Ref<engine::GameObject> normalRewardBg;
    ENGINE_FIELDS(des, des1, count, cash, bgIcon, newRewardBg, normalRewardBg)

    engine::Color countColour = String2Color(kCountColour);

    void InitData() override;
    // The cash-outs left, never below 0.
    static int Left(const WithdrawItems& item);
};
