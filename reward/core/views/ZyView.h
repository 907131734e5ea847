#pragma once
// Bases of the reward views, on the root of a view template beside its canvas. The view manager
// sets their listener and key; a view hides and destroys itself through the manager.
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "reward/core/SDKViewLifeListener.h"
#include "reward/core/views/SceneType.h"

// Scene views (boxes, sign-in, mini-games, loading, toast, settlement, advert loading, log).
class ZyView : public engine::Behaviour {
    ENGINE_COMPONENT(ZyView, engine::Behaviour)
public:
    static constexpr std::string_view kPageQuitClickEvent = "page_quit_click";
    static constexpr std::string_view kButtomClickCancelEvent = "buttom_click_cancel";
    // Key of the scene's entrance name in the view and page reports.
    static constexpr std::string_view kEntranceKey = "entrance";
    static constexpr std::string_view kReportLog = "ZyView report: ";

    std::shared_ptr<SDKViewLifeListener> listener;
    SceneType sceneType = SceneType::None;
    // Set by a derived view while one of its actions runs; its buttons do nothing then.
    bool isLockView = false;
    ENGINE_FIELDS()

    void Hide();
    // Clears the lock, then destroys the view through the manager.
    void Destroy();
    void ReportEvent_pageQuitClick();
    void ReportEvent_buttomClickCancel();

private:
    void Report(std::string_view eventName) const;
};

// Common views (withdrawal forms, reward popup, rate prompt, guides, card views). The banner stays
// hidden while the view is enabled.
class ZyCommonView : public engine::Behaviour {
    ENGINE_COMPONENT(ZyCommonView, engine::Behaviour)
public:
    std::shared_ptr<SDKViewLifeListener> listener;
    SceneCommonType sceneType = SceneCommonType::Withdraw;
    bool isLockView = false;
    ENGINE_FIELDS()

    void Hide();
    void Destroy();

    void OnEnable() override;
    void OnDisable() override;
};
