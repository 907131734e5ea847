#pragma once
// The one place through which every reward screen is created, shown, hidden and destroyed. Three
// families, each with its key, its registry of view templates and its view base: scene views
// (SceneType, SDKResConfig, ZyView), common views (SceneCommonType, SDKCommonResConfig,
// ZyCommonView) and extension views (ExtendsSceneType, SDKExtendsResConfig, ExtendsView).
//
// A view is made once from its template under the UI root; its canvas gets the UI camera, its
// row's sorting layer and an order above the views already open. Hiding only deactivates it, so a
// hidden view still counts as open; showing it again reactivates it. The caller's listener hears
// the view's life. A template without a canvas or without its family's base on its root is
// refused: the listener hears OnFail and nothing is registered.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/world/Camera.h"
#include "reward/core/SDKViewLifeListener.h"
#include "reward/core/views/SceneType.h"
#include "reward/extensions/core/ExtendsSceneType.h"

class SDKUIManager {
public:
    using Listener = std::shared_ptr<SDKViewLifeListener>;

    static constexpr std::string_view kUIRootName = "SDKUIRoot";
    static constexpr std::string_view kUICameraName = "SDKUICamera";
    static constexpr std::string_view kNoConfigError = "view not configured";
    static constexpr std::string_view kBadTemplateError = "view template lacks its canvas or view base";
    static constexpr std::string_view kCloneText = "(Clone)";
    static constexpr std::string_view kStagingName = "SDKUIManagerStaging";
    static constexpr std::string_view kPageTimeKey = "time";
    static constexpr std::string_view kPageNameKey = "page";
    static constexpr std::string_view kNoConfigLog = "SDKUIManager: no registry row for view ";
    static constexpr std::string_view kBadTemplateLog = "SDKUIManager: refused template of view ";
    static constexpr std::string_view kOnShowLog = "SDKUIManager OnShow ";
    static constexpr std::string_view kOnOpenLog = "SDKUIManager OnOpen ";
    static constexpr std::string_view kOnHideLog = "SDKUIManager OnHide ";
    static constexpr std::string_view kOnDestroyLog = "SDKUIManager OnDestroy ";

    static constexpr int kSortingOrder = 100;
    static constexpr int kBottomSortingOrder = 10;
    static constexpr int kTopSortingOrder = 1000;
    static constexpr int kOrderStep = 10;

    // Created on first use; Engine::Reset (tests) empties it.
    static SDKUIManager& Instance();

    void ShowView(SceneType type, Listener listener);
    // sortingOrder 1 or more is used as it is; below 1 asks for the automatic order. Returns the
    // view, or null when the type has no registry row or its template was refused.
    engine::GameObject* ShowView(SceneCommonType type, Listener listener, int sortingOrder);
    void ShowView(ExtendsSceneType type, Listener listener);

    void HideView(SceneType type);
    void HideView(SceneCommonType type);
    void HideView(ExtendsSceneType type);
    void DestroyView(SceneType type);
    void DestroyView(SceneCommonType type);
    void DestroyView(ExtendsSceneType type);

    // Registered and active.
    bool IsShow(SceneType type) const;
    bool IsShow(ExtendsSceneType type) const;
    engine::GameObject* GetView(SceneType type) const;
    engine::GameObject* GetCommonView(SceneCommonType type) const;
    engine::GameObject* GetExtendsView(ExtendsSceneType type) const;

    // 10 x the registered views, an open floating box not counted.
    int GetViewCount() const;

    // The parent of every view; while unset it is looked up as the object named kUIRootName.
    engine::Transform* UIRoot();
    // The camera of every view's canvas; while unset it is looked up on the object named
    // kUICameraName. The show operations use what was set.
    engine::Camera* UICamera();
    void SetUICamera(engine::Camera* camera) { uiCamera = camera; }

private:
    using Dic = std::map<int, engine::Ref<engine::GameObject>>;
    // What one show needs of its family and registry row.
    struct Row {
        const std::shared_ptr<engine::Template>* view = nullptr;
        std::string_view sortingLayer;
        int baseOrder = kSortingOrder;
        bool explicitOrder = false;  // a common view's own order, used as it is
    };
    enum class Family { Scene, Common, Extends };

    SDKUIManager();
    void Clear();

    engine::GameObject* Show(Family family, Dic& dic, int key, std::string_view name, const Row* row,
                             Listener listener);
    void Hide(Family family, Dic& dic, int key, std::string_view name);
    void Destroy(Family family, Dic& dic, int key, std::string_view name);
    // The view's listener and key, by family; false when the root lacks the family's base.
    static bool SetViewFields(Family family, engine::GameObject* view, int key, const Listener& listener);
    static Listener ViewListener(Family family, engine::GameObject* view);
    static void SetViewListener(Family family, engine::GameObject* view, const Listener& listener);
    int OrderOf(const Row& row) const;

    Dic commonViewDic;
    engine::Ref<engine::Transform> uiRoot;
    engine::Ref<engine::Camera> uiCamera;
    Dic viewDic;
    // Last show of each view, by the name of its key: UTC milliseconds.
    std::map<std::string, std::int64_t, std::less<>> viewOpenDateTime;
    Dic extendsViewDic;
};
