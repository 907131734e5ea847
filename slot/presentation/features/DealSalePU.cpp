/*
 * Keeps the buy button and the countdown text in step with the deal controller while the window
 * lives. RefreshWindow drops old subscriptions, takes new ones and corrects the display for a
 * pause already running; OnDestroy drops them for good. Without a controller the button and text
 * keep their state and the base refresh still runs.
 */
#include "slot/presentation/features/DealSalePU.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slot/presentation/features/DealSaleController.h"
#include "slot/presentation/features/DealSaleGUIController.h"

ENGINE_REGISTER_COMPONENT(DealSalePU)

void DealSalePU::RefreshWindow() {
    Unsubscribe();  // a second refresh must not double the handlers
    if (DealSaleController* controller = DealSaleController::Instance()) {
        controller_ = controller;
        const engine::Ref<DealSalePU> self(this);
        tickToken_ = controller->WorkingDealTickRestDaysHourMinSecEvent.Subscribe([self](int, int h, int m, float s) {
            if (self) self->SetTime(DealSaleGUIController::CountdownText(h, m, s));
        });
        passedToken_ = controller->WorkingDealTimePassedEvent.Subscribe([self](double, double) {
            if (!self) return;
            self->ShowBuyButton(false);
            self->SetTime(DealSaleGUIController::ZeroCountdownText());
        });
        // The text is left alone here; the first tick fills it in about a second later.
        workingStartToken_ = controller->WorkingDealStartEvent.Subscribe([self] {
            if (self) self->ShowBuyButton(true);
        });
        // Arrives right after the passed event and repeats its effect; on its own it covers a
        // pause that is resumed at start.
        pausedStartToken_ = controller->PausedDealStartEvent.Subscribe([self] {
            if (!self) return;
            self->ShowBuyButton(false);
            self->SetTime(DealSaleGUIController::ZeroCountdownText());
        });
        // Opened during a pause the window must not offer the deal until the next working period.
        if (!controller->IsDealTime()) {
            ShowBuyButton(false);
            SetTime(DealSaleGUIController::ZeroCountdownText());
        }
    }
    PopUpsController::RefreshWindow();
}

void DealSalePU::OnDestroy() { Unsubscribe(); }

void DealSalePU::Unsubscribe() {
    DealSaleController* controller = controller_.Get();
    // Cleared so that a second call does nothing; the tokens keep their old values but belong to
    // no subscription any more.
    controller_ = nullptr;
    if (!controller) return;
    controller->WorkingDealTickRestDaysHourMinSecEvent.Unsubscribe(tickToken_);
    controller->WorkingDealTimePassedEvent.Unsubscribe(passedToken_);
    controller->WorkingDealStartEvent.Unsubscribe(workingStartToken_);
    controller->PausedDealStartEvent.Unsubscribe(pausedStartToken_);
}

void DealSalePU::ShowBuyButton(bool show) {
    if (engine::Button* button = thingBuyButton.Get()) button->gameObject()->SetActive(show);
}

void DealSalePU::SetTime(const std::string& text) { SetTextString(dealTimeText.Get(), text); }
