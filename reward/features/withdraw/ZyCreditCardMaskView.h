#pragma once
// The cover page the credit-card entrance shows before the player owns a card. Outside guide mode
// it reveals its texts one per second and then offers to close; in guide mode it offers to claim
// the new-user envelope into the card.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyView.h"
#include "reward/extensions/mall/ZyNewUserAmount.h"

class ZyCreditCardMaskView : public ZyCommonView {
    ENGINE_COMPONENT(ZyCreditCardMaskView, ZyCommonView)
public:
    static constexpr float kRevealSeconds = 1.f;

    engine::Ref<engine::Button> btn_close;
    engine::Ref<engine::Button> btn_claim;
    engine::Ref<engine::Button> btn_close_mask;
    std::vector<engine::Ref<engine::Text>> txts;
    ENGINE_FIELDS(btn_close, btn_claim, btn_close_mask, txts)

    static inline std::optional<ZyNewUserAmount> _amount;
    static inline bool _isGuide = false;

    float _time = 0;
    int timeIndex = 0;

    static void Init(bool isGuide, std::optional<ZyNewUserAmount> amount);

    void ClaimBtnEvent();
    void CloseView();

    void Start() override;
    void Update() override;

private:
    static void Show(const engine::Ref<engine::Text>& text, bool shown);
};
