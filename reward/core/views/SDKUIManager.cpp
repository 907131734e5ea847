/*
 * Opens, hides and destroys the views of three families (scene, common and extends), each with its
 * own registry from type to live object. The public overloads turn a type into a configuration
 * row, a key and a name, then hand over to the shared Show, Hide and Destroy. Hiding keeps the
 * object and its entry for a later reopening, whereas destroying drops both and reports how long
 * the page was open. Listeners are called in the middle of these steps and may call back into the
 * manager, so the order of callbacks and registry changes matters.
 */
#include "reward/core/views/SDKUIManager.h"

#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AdModel.h"
#include "reward/core/NetUtils.h"
#include "reward/core/SDKReport.h"
#include "reward/core/views/SDKResConfig.h"
#include "reward/core/views/ZyView.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/core/SDKExtendsResConfig.h"

SDKUIManager& SDKUIManager::Instance() {
    static SDKUIManager instance;
    return instance;
}

SDKUIManager::SDKUIManager() {
    engine::Engine::AddResetHook([this] { Clear(); });
}

// Drops the references and times without destroying any object or telling a listener.
void SDKUIManager::Clear() {
    commonViewDic.clear();
    uiRoot.Reset();
    uiCamera.Reset();
    viewDic.clear();
    viewOpenDateTime.clear();
    extendsViewDic.clear();
}

engine::Transform* SDKUIManager::UIRoot() {
    // The reference is empty before the first lookup and again once the root is destroyed, so a
    // replacement root is found by name at the next call.
    if (!uiRoot) {
        if (engine::GameObject* root = engine::GameObject::Find(kUIRootName)) uiRoot = root->transform();
    }
    return uiRoot.Get();
}

engine::Camera* SDKUIManager::UICamera() {
    if (!uiCamera) {
        if (engine::GameObject* holder = engine::GameObject::Find(kUICameraName))
            uiCamera = holder->GetComponent<engine::Camera>();
    }
    return uiCamera.Get();
}

// Gives an offset in sorting order, not a plain count. Hidden views still count because their
// entries remain, and FloatBox is left out. With FloatBox, one other scene view and one common
// view registered, the result is 2 * kOrderStep.
int SDKUIManager::GetViewCount() const {
    const bool floatBoxOpen = viewDic.count(static_cast<int>(SceneType::FloatBox)) != 0;
    const auto views = static_cast<int>(viewDic.size() + commonViewDic.size() + extendsViewDic.size());
    return kOrderStep * (views - (floatBoxOpen ? 1 : 0));
}

int SDKUIManager::OrderOf(const Row& row) const {
    return row.explicitOrder ? row.baseOrder : row.baseOrder + GetViewCount();
}

// The row borrows the template pointer and the layer name from the configuration asset, which is
// enough because Show uses them before returning. A type without configuration is passed on as a
// null row, so that Show handles the failure for all families.
void SDKUIManager::ShowView(SceneType type, Listener listener) {
    const SDKUIConfig* config = SDKResConfig::GetConfig(type);
    Row row;
    if (config) {
        row.view = &config->view;
        row.sortingLayer = config->sortingLayer;
        row.baseOrder = config->showType == ShowType::Top      ? kTopSortingOrder
                        : config->showType == ShowType::Bottom ? kBottomSortingOrder
                                                               : kSortingOrder;
    }
    Show(Family::Scene, viewDic, static_cast<int>(type), SceneTypeName(type), config ? &row : nullptr,
         std::move(listener));
}

engine::GameObject* SDKUIManager::ShowView(SceneCommonType type, Listener listener, int sortingOrder) {
    const SDKCommonUIConfig* config = SDKCommonResConfig::GetConfig(type);
    Row row;
    if (config) {
        row.view = &config->view;
        row.sortingLayer = config->sortingLayer;
        // An order of 1 or more is used exactly as given; 0 or less means kSortingOrder plus the
        // offset for the views already registered.
        row.explicitOrder = sortingOrder >= 1;
        row.baseOrder = row.explicitOrder ? sortingOrder : kSortingOrder;
    }
    return Show(Family::Common, commonViewDic, static_cast<int>(type), SceneCommonTypeName(type),
                config ? &row : nullptr, std::move(listener));
}

void SDKUIManager::ShowView(ExtendsSceneType type, Listener listener) {
    const SDKExtendsUIConfig* config = SDKExtendsResConfig::GetConfig(type);
    // The base order is not set for this family, so the default in Row applies.
    Row row;
    if (config) {
        row.view = &config->view;
        row.sortingLayer = config->sortingLayer;
    }
    Show(Family::Extends, extendsViewDic, static_cast<int>(type), ExtendsSceneTypeName(type), config ? &row : nullptr,
         std::move(listener));
}

// Ends in one of three ways: failure with OnFail and a null result, a new object built from the
// template, or an existing object activated again. A new object gets OnShow and then OnOpen; a
// reopened one gets just OnOpen.
engine::GameObject* SDKUIManager::Show(Family family, Dic& dic, int key, std::string_view name, const Row* row,
                                       Listener listener) {
    const std::string viewName(name);
    if (!row) {
        if (listener) listener->OnFail(std::string(kNoConfigError));
        GameLog::Log(std::string(kNoConfigLog) + viewName);
        return nullptr;
    }
    engine::GameObject* view = nullptr;
    auto found = dic.find(key);
    // An entry whose object was destroyed elsewhere is treated like a missing one, and the
    // insert_or_assign further down replaces it.
    if (found == dic.end() || !found->second) {
        // The copy is made under an inactive holder and checked before anything of it runs or
        // anyone is told: a refused template leaves no trace.
        engine::GameObject* staging = engine::GameObject::Create(std::string(kStagingName));
        staging->SetActive(false);
        view = *row->view ? engine::Instantiate(*row->view, staging->transform()) : nullptr;
        engine::Canvas* canvas = view ? view->GetComponent<engine::Canvas>() : nullptr;
        // The listener and type are filled in while the copy is still inactive, so the view's own
        // code finds them when it first runs. A template lacking a canvas or the family's base
        // component is refused here.
        if (!canvas || !SetViewFields(family, view, key, listener)) {
            engine::Destroy(staging);
            if (listener) listener->OnFail(std::string(kBadTemplateError));
            engine::Log::Error(std::string(kBadTemplateLog) + viewName);
            return nullptr;
        }
        // The view must leave the holder before the holder is destroyed, or it would be destroyed
        // along with it.
        view->transform()->SetParent(UIRoot(), false);
        engine::Destroy(staging);
        canvas = view->GetComponent<engine::Canvas>();
        // Only scene views affect the banner. Hide and Destroy later pass the same name to
        // ShowBanner.
        if (family == Family::Scene) AdModel::HideBanner(name);
        if (listener) {
            // At this point the view has no final name, layer or order yet; a listener that needs
            // those has to wait for OnOpen.
            listener->OnShow();
            GameLog::Log(std::string(kOnShowLog) + viewName);
        }
        std::string objectName = view->name();
        if (const auto at = objectName.find(kCloneText); at != std::string::npos)
            objectName.erase(at, kCloneText.size());
        view->SetName(std::move(objectName));
        canvas->worldCamera = uiCamera.Get();
        canvas->SetSortingLayerName(std::string(row->sortingLayer));
        // The new view is not registered yet and so does not count itself: the first one opens at
        // its base order and the next one kOrderStep higher.
        canvas->sortingOrder = OrderOf(*row);
        view->transform()->SetLocalPosition({0, 0, 0});
        view->transform()->SetLocalScale({1, 1, 1});
        view->transform()->SetLocalRotation({});
        view->SetActive(true);
        if (listener) {
            listener->OnOpen();
            GameLog::Log(std::string(kOnOpenLog) + viewName);
        }
        // Registered after OnOpen, so during a first opening the callbacks cannot reach the view
        // through GetView, IsShow or HideView; during a reopening they can.
        dic.insert_or_assign(key, engine::Ref<engine::GameObject>(view));
        // Read again: activating may have given the object another kind of transform.
        NetUtils::SetParticleLayer(view->transform(), canvas->sortingLayerName(), -1);
    } else {
        view = found->second.Get();
        view->SetActive(true);
        // Here the view is already registered and counts itself. With A and B open in the same
        // band at base and base + kOrderStep, reopening A gives it base + 2 * kOrderStep and
        // brings it above B.
        if (auto* canvas = view->GetComponent<engine::Canvas>()) canvas->sortingOrder = OrderOf(*row);
        // Replaces the earlier listener even when the new one is null, so a caller that reopens a
        // view without a listener ends the callbacks to the previous one.
        SetViewListener(family, view, listener);
        if (listener) {
            listener->OnOpen();
            GameLog::Log(std::string(kOnOpenLog) + viewName);
        }
    }
    // Each showing overwrites the time, so Destroy measures from the latest one. Shown at 1000 ms,
    // again at 5000 and destroyed at 9000, the page reports 4000.
    viewOpenDateTime.insert_or_assign(viewName, engine::Clock::Current().UtcNowMs());
    return view;
}

// The dictionary key is the enumerator's value, so it can be cast back to the family's own type.
// Returns false when the base component is missing, which makes Show refuse the template.
bool SDKUIManager::SetViewFields(Family family, engine::GameObject* view, int key, const Listener& listener) {
    switch (family) {
        case Family::Scene:
            if (auto* base = view->GetComponent<ZyView>()) {
                base->listener = listener;
                base->sceneType = static_cast<SceneType>(key);
                return true;
            }
            return false;
        case Family::Common:
            if (auto* base = view->GetComponent<ZyCommonView>()) {
                base->listener = listener;
                base->sceneType = static_cast<SceneCommonType>(key);
                return true;
            }
            return false;
        case Family::Extends:
            if (auto* base = view->GetComponent<ExtendsView>()) {
                base->listener = listener;
                base->sceneType = static_cast<ExtendsSceneType>(key);
                return true;
            }
            return false;
    }
    return false;
}

SDKUIManager::Listener SDKUIManager::ViewListener(Family family, engine::GameObject* view) {
    switch (family) {
        case Family::Scene:
            if (auto* base = view->GetComponent<ZyView>()) return base->listener;
            break;
        case Family::Common:
            if (auto* base = view->GetComponent<ZyCommonView>()) return base->listener;
            break;
        case Family::Extends:
            if (auto* base = view->GetComponent<ExtendsView>()) return base->listener;
            break;
    }
    return nullptr;
}

// Leaves sceneType alone, since it was set when the view was created and the key has not changed.
void SDKUIManager::SetViewListener(Family family, engine::GameObject* view, const Listener& listener) {
    switch (family) {
        case Family::Scene:
            if (auto* base = view->GetComponent<ZyView>()) base->listener = listener;
            break;
        case Family::Common:
            if (auto* base = view->GetComponent<ZyCommonView>()) base->listener = listener;
            break;
        case Family::Extends:
            if (auto* base = view->GetComponent<ExtendsView>()) base->listener = listener;
            break;
    }
}

void SDKUIManager::HideView(SceneType type) {
    Hide(Family::Scene, viewDic, static_cast<int>(type), SceneTypeName(type));
}

void SDKUIManager::HideView(SceneCommonType type) {
    Hide(Family::Common, commonViewDic, static_cast<int>(type), SceneCommonTypeName(type));
}

void SDKUIManager::HideView(ExtendsSceneType type) {
    Hide(Family::Extends, extendsViewDic, static_cast<int>(type), ExtendsSceneTypeName(type));
}

void SDKUIManager::Hide(Family family, Dic& dic, int key, std::string_view name) {
    auto found = dic.find(key);
    // Hiding a view that was not opened, or whose object is gone, does nothing and calls no
    // listener.
    if (found == dic.end() || !found->second) return;
    engine::GameObject* view = found->second.Get();
    // Deactivated before the callback, so a listener asking IsShow in OnHide already gets false.
    view->SetActive(false);
    if (const Listener listener = ViewListener(family, view)) {
        listener->OnHide();
        GameLog::Log(std::string(kOnHideLog) + std::string(name));
    }
    if (family == Family::Scene) AdModel::ShowBanner(name);
}

void SDKUIManager::DestroyView(SceneType type) {
    Destroy(Family::Scene, viewDic, static_cast<int>(type), SceneTypeName(type));
}

void SDKUIManager::DestroyView(SceneCommonType type) {
    Destroy(Family::Common, commonViewDic, static_cast<int>(type), SceneCommonTypeName(type));
}

void SDKUIManager::DestroyView(ExtendsSceneType type) {
    Destroy(Family::Extends, extendsViewDic, static_cast<int>(type), ExtendsSceneTypeName(type));
}

// Tells the listener first, while the object still exists, then destroys it, removes the entry,
// restores the banner for scene views and reports the time the page was open.
void SDKUIManager::Destroy(Family family, Dic& dic, int key, std::string_view name) {
    auto found = dic.find(key);
    if (found == dic.end()) return;
    engine::GameObject* view = found->second.Get();
    if (!view) {
        // Destroyed by other means: only the entry goes.
        dic.erase(found);
        return;
    }
    if (const Listener listener = ViewListener(family, view)) {
        listener->OnDestroy();
        GameLog::Log(std::string(kOnDestroyLog) + std::string(name));
    }
    engine::Destroy(view);
    // The listener may have changed the registry; look the entry up again.
    found = dic.find(key);
    // Relies on the reference reading null once its object is destroyed. If the listener opened a
    // new view under the same key, the reference is live and the entry stays.
    if (found != dic.end() && found->second.Get() == nullptr) dic.erase(found);
    if (family == Family::Scene) AdModel::ShowBanner(name);
    auto opened = viewOpenDateTime.find(name);
    // Without a recorded opening there is no duration to report.
    if (opened == viewOpenDateTime.end()) return;
    const std::int64_t milliseconds = engine::Clock::Current().UtcNowMs() - opened->second;
    // Removed before reporting, so one opening gives one page_take report.
    viewOpenDateTime.erase(opened);
    SDKReport::Report(SDKReportEvent::page_take,
                      SDKReport::Values{{std::string(kPageTimeKey), std::to_string(milliseconds)},
                                        {std::string(kPageNameKey), std::string(name)}});
}

namespace {
// Gives null both for a missing entry and for one whose object was destroyed, so callers need a
// single check.
engine::GameObject* Live(const std::map<int, engine::Ref<engine::GameObject>>& dic, int key) {
    auto found = dic.find(key);
    return found == dic.end() ? nullptr : found->second.Get();
}
}  // namespace

bool SDKUIManager::IsShow(SceneType type) const {
    engine::GameObject* view = Live(viewDic, static_cast<int>(type));
    // Looks at the view's own active flag, not its parents', so a view under an inactive root
    // still counts as shown.
    return view && view->activeSelf();
}

bool SDKUIManager::IsShow(ExtendsSceneType type) const {
    engine::GameObject* view = Live(extendsViewDic, static_cast<int>(type));
    return view && view->activeSelf();
}

// Hidden views are returned too; IsShow tells whether one is active.
engine::GameObject* SDKUIManager::GetView(SceneType type) const { return Live(viewDic, static_cast<int>(type)); }

engine::GameObject* SDKUIManager::GetCommonView(SceneCommonType type) const {
    return Live(commonViewDic, static_cast<int>(type));
}

engine::GameObject* SDKUIManager::GetExtendsView(ExtendsSceneType type) const {
    return Live(extendsViewDic, static_cast<int>(type));
}
