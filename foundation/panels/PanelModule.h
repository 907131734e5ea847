#pragma once
// The handle through which the game's screens work with one panel, popup or block: its root
// object, a cache of UI nodes by path, named variables, the show parameter, the callbacks other
// code registers, and the links to the panel's context handlers and panel script, found by naming
// convention through PanelRegistry when the module is made. Modules are shared handles
// (PanelModule::Ptr) made by the panel manager or a block bind; they live for the rest of the run.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "foundation/panels/IPanel.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/panels/PanelValue.h"
#include "foundation/panels/UINode.h"
#include "foundation/util/ResUtil.h"

class PanelModule : public std::enable_shared_from_this<PanelModule> {
public:
    using Ptr = std::shared_ptr<PanelModule>;
    using LifecycleCallback = std::function<void(PanelModule& module, const PanelValue& param)>;
    using CloseCallback = std::function<void(bool isCancel, bool)>;
    using Callback = std::function<void()>;

    // Naming convention: "Panel" + the capitalised name, and "On<Event>" + the capitalised name.
    static constexpr std::string_view kPanelClassPrefix = "Panel";
    static constexpr std::string_view kHandlerOnInit = "OnInit";
    static constexpr std::string_view kHandlerOnEnable = "OnEnable";
    static constexpr std::string_view kHandlerOnPostEnable = "OnPostEnable";
    static constexpr std::string_view kHandlerOnDisable = "OnDisable";
    static constexpr std::string_view kHandlerOnPause = "OnPause";
    static constexpr std::string_view kHandlerOnResume = "OnResume";

    // Full form (the panel manager): looks up the context handlers on contextType and makes the
    // panel script, unless root is null.
    static Ptr Create(std::optional<std::type_index> contextType, std::string name, engine::GameObject* root,
                      bool isMain, bool isOverlay, PanelValue param);
    // Short form (blocks, PanelManager::GetPanel(name, obj)): no handlers, no script, flags clear.
    static Ptr Create(std::string name, engine::GameObject* root);

    // Panel name as the table has it (not capitalised).
    std::string name;
    // Absent for the empty module.
    engine::Ref<engine::GameObject> root;
    // Node of root.
    UINode::Ptr node;
    // Whether the last close was a cancel; the context's disable handlers read it.
    bool isCancel = false;

    // The cached node for query, made on first use.
    UINode::Ptr Find(std::string_view query);
    // Find(query), also cached under aliasName.
    UINode::Ptr Alias(std::string_view aliasName, std::string_view query);

    PanelModule& SetVar(std::string_view key, PanelValue val);
    // T{} when the key is missing or its value absent; otherwise converted (PanelValue rules).
    template <class T>
    T GetVar(std::string_view key) const {
        auto it = vars_.find(key);
        if (it == vars_.end()) return T{};
        return it->second.As<T>();
    }
    template <class T>
    T GetParam() const {
        return param_.As<T>();
    }
    const PanelValue& param() const { return param_; }

    // Callbacks. Init, enable and disable callbacks get (module, parameter); pause and resume
    // callbacks (module, absent); close callbacks (isCancel, false). Close, cancel and confirm
    // callbacks run once, at the next close; the others stay for the module's life.
    PanelModule& OnInit(LifecycleCallback cbk);
    PanelModule& OnEnable(LifecycleCallback cbk);
    PanelModule& OnDisable(LifecycleCallback cbk);
    PanelModule& OnPause(LifecycleCallback cbk);
    PanelModule& OnResume(LifecycleCallback cbk);
    PanelModule& OnClose(CloseCallback cbk);
    PanelModule& OnConfirm(Callback cbk);
    PanelModule& OnCancel(Callback cbk);

    // An absent pParam keeps the previous parameter. Returns what the panel manager returns.
    Ptr ShowPanel(PanelValue pParam = {});
    void ClosePanel(bool pIsCancel = false);

    UINode& SetActive(bool isShow, bool tryAnim = false);
    bool activeSelf() const;
    bool IsEmpty() const { return !root; }
    engine::Transform* transform() const;
    UINode& Foreach(const std::function<bool(engine::GameObject*)>& cbk);

    // Pins this popup to a main panel: it is hidden, not closed, when that main panel is replaced,
    // and comes back when it is shown again.
    PanelModule& PinOn(std::string_view mainName);
    void SetNoSlide(bool pNoSlide) { noSlide_ = pNoSlide; }
    void SetSlideBg(engine::GameObject* bg) { slideBg_ = bg; }

    // Runs a context handler with (this module, parameter) on the bound sub-panel script, else on
    // the per-panel context behaviour, else on the panel manager's default context.
    void Invoke(const std::optional<PanelHandler>& handler);
    // Whether the registered panel class type overrides the lifecycle hook name.
    static bool checkObjMethod(std::type_index type, std::string_view methodName);

    // State the manager and tests read.
    IPanel* panel() const { return panel_.get(); }
    bool isMain() const { return isMain_; }
    bool isOverlay() const { return isOverlay_; }
    bool inited() const { return inited_; }
    bool noSlide() const { return noSlide_; }
    int slideIn() const { return slideIn_; }
    int slideOut() const { return slideOut_; }
    const std::string& pinnedTo() const { return pinnedTo_; }
    engine::Vector3 homePos() const { return homePos_; }

    // Puts node in the cache under key (UINode::AliasAs).
    void CacheNode(const std::string& key, UINode::Ptr cached);

private:
    friend class PanelManager;

    PanelModule(std::string pName, engine::GameObject* pRoot);
    void Bind(std::optional<std::type_index> contextType, bool pIsMain, bool pIsOverlay, PanelValue pParam);

    template <class... Args>
    static void Run(const std::vector<std::function<void(Args...)>>& list, std::type_identity_t<Args>... args) {
        // Callbacks may register more callbacks; those run from the next time on.
        const auto snapshot = list;
        for (const auto& cbk : snapshot) {
            if (cbk) cbk(args...);
        }
    }

    engine::Ref<engine::GameObject> slideArrows_;
    engine::Ref<engine::Behaviour> contextBehaviour_;
    IPanel* contextPanel_ = nullptr;
    bool isMain_ = false;
    bool isOverlay_ = false;
    PanelValue param_;
    std::optional<PanelHandler> ctxOnEnable_, ctxOnPostEnable_, ctxOnDisable_, ctxOnInit_, ctxOnPause_, ctxOnResume_;
    std::map<std::string, UINode::Ptr, std::less<>> nodes_;
    std::map<std::string, PanelValue, std::less<>> vars_;
    PanelOverrides overrides_;
    bool inited_ = false;
    std::vector<LifecycleCallback> initCbk_, enableCbk_, disableCbk_, pauseCbk_, resumeCbk_;
    std::vector<CloseCallback> closeCbk_;
    std::vector<Callback> cancelCbk_, confirmCbk_;
    bool noSlide_ = false;
    int slideIn_ = 0;
    int slideOut_ = 0;
    engine::Vector3 homePos_ = ResUtil::UnsetPos;
    engine::Ref<engine::GameObject> slideBg_;
    engine::Vector3 bgHomePos_ = ResUtil::UnsetPos;
    std::string pinnedTo_;
    std::unique_ptr<IPanel> panel_;
};
