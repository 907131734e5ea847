#pragma once
// The newcomer programme's one-time introduction page, which starts the programme.
#include <string_view>

#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/core/ZySDKExtends.h"

class ZyNewcomerWelfareModel : public ZySDKExtends::ViewModel<ZyNewcomerWelfareModel> {
public:
    // The window's countdowns run while it is set.
    bool isStar = false;

    // Only before the programme started (state 0).
    void Show(Listener caller) override;
    void ReqStar(Action, Action) override {}
};

class ZyNewcomerWelfareView : public ExtendsView {
    ENGINE_COMPONENT(ZyNewcomerWelfareView, ExtendsView)
public:
    static constexpr std::string_view kMoneyFormat = "{0}{1}";

    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::Text> moneyTxt;
    engine::Ref<engine::Button> withDrawBtn;
    engine::Ref<engine::GameObject> icon;
    ENGINE_FIELDS(bg, moneyTxt, withDrawBtn, icon)

    void Awake() override;
    void OnWithdrawClick();
    void CloseView() { Close(true); }
};
