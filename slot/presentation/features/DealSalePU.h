#pragma once
// The deal sale's window: the working countdown and the buy button, shown only while the deal
// runs. The purchase itself is wired on the button in the scene (the kit shop).
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/popups/PopUpsController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class DealSaleController;

class DealSalePU : public PopUpsController {
    ENGINE_COMPONENT(DealSalePU, PopUpsController)
public:
    // Each may be missing; missing ones are skipped.
    engine::Ref<engine::Button> thingBuyButton;
    engine::Ref<engine::Text> dealTimeText;
    ENGINE_FIELDS(thingBuyButton, dealTimeText)

    void RefreshWindow() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void ShowBuyButton(bool show);
    void SetTime(const std::string& text);

    engine::Ref<DealSaleController> controller_;
    engine::EventToken tickToken_ = 0;
    engine::EventToken passedToken_ = 0;
    engine::EventToken workingStartToken_ = 0;
    engine::EventToken pausedStartToken_ = 0;
};
