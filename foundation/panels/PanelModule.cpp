/*
 * Builds the module that stands for one panel, then lets other code reach its nodes, variables,
 * callbacks and context handlers. The short Create makes the object and its root node; the full
 * one adds Bind, which finds handlers and the panel script by composed names. Node queries share
 * one cache, and the registration methods only append to lists, returning the module so that calls
 * can be chained. Showing and closing go to PanelManager, while Invoke picks the object that a
 * context handler runs on.
 */
#include "foundation/panels/PanelModule.h"

#include "engine/Transform.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/text/CommonExtensions.h"

PanelModule::PanelModule(std::string pName, engine::GameObject* pRoot) : name(std::move(pName)), root(pRoot) {}

PanelModule::Ptr PanelModule::Create(std::string name, engine::GameObject* root) {
    // The constructor is private, so std::make_shared could not call it. The node is made
    // afterwards because UINode::Create takes the owning pointer, which does not exist while the
    // constructor runs.
    Ptr module(new PanelModule(std::move(name), root));
    module->node = UINode::Create(module, root);
    return module;
}

PanelModule::Ptr PanelModule::Create(std::optional<std::type_index> contextType, std::string name,
                                     engine::GameObject* root, bool isMain, bool isOverlay, PanelValue param) {
    Ptr module = Create(std::move(name), root);
    module->Bind(contextType, isMain, isOverlay, std::move(param));
    return module;
}

void PanelModule::Bind(std::optional<std::type_index> contextType, bool pIsMain, bool pIsOverlay, PanelValue pParam) {
    param_ = std::move(pParam);
    isMain_ = pIsMain;
    isOverlay_ = pIsOverlay;
    // The parameter and flags are already stored here, so a module without a root still has them;
    // it only goes without handlers and script.
    if (!root) return;
    // For a panel named "bank" the lookups below ask for "OnInitBank", "OnEnableBank" and so on,
    // and the script class is "PanelBank".
    const std::string capitalised = CommonExtensions::Capitalize(name);
    if (contextType) {
        auto find = [&](std::string_view event) {
            return PanelRegistry::FindHandler(*contextType, std::string(event) + capitalised);
        };
        ctxOnInit_ = find(kHandlerOnInit);
        ctxOnEnable_ = find(kHandlerOnEnable);
        ctxOnPostEnable_ = find(kHandlerOnPostEnable);
        ctxOnDisable_ = find(kHandlerOnDisable);
        ctxOnPause_ = find(kHandlerOnPause);
        ctxOnResume_ = find(kHandlerOnResume);
    }
    // When no class has that name, panel_ stays null and overrides_ keeps its all-false flags.
    panel_ = PanelRegistry::CreatePanel(std::string(kPanelClassPrefix) + capitalised, overrides_);
    if (panel_) panel_->InitModule(this);
}

UINode::Ptr PanelModule::Find(std::string_view query) {
    auto it = nodes_.find(query);
    if (it != nodes_.end()) return it->second;
    UINode::Ptr found = UINode::Create(shared_from_this(), query);
    // The result is stored whatever it is, so a repeated query returns the same node and is not
    // resolved again unless CacheNode replaces the entry.
    nodes_.emplace(std::string(query), found);
    return found;
}

UINode::Ptr PanelModule::Alias(std::string_view aliasName, std::string_view query) {
    UINode::Ptr found = Find(query);
    // Aliases and queries share one map, so an alias spelt like an earlier query replaces that
    // entry, and a later Find with this text returns the aliased node.
    CacheNode(std::string(aliasName), found);
    return found;
}

void PanelModule::CacheNode(const std::string& key, UINode::Ptr cached) {
    nodes_.insert_or_assign(key, std::move(cached));
}

PanelModule& PanelModule::SetVar(std::string_view key, PanelValue val) {
    vars_.insert_or_assign(std::string(key), std::move(val));
    return *this;
}

PanelModule& PanelModule::OnInit(LifecycleCallback cbk) {
    initCbk_.push_back(std::move(cbk));
    return *this;
}
PanelModule& PanelModule::OnEnable(LifecycleCallback cbk) {
    enableCbk_.push_back(std::move(cbk));
    return *this;
}
PanelModule& PanelModule::OnDisable(LifecycleCallback cbk) {
    disableCbk_.push_back(std::move(cbk));
    return *this;
}
PanelModule& PanelModule::OnPause(LifecycleCallback cbk) {
    pauseCbk_.push_back(std::move(cbk));
    return *this;
}
PanelModule& PanelModule::OnResume(LifecycleCallback cbk) {
    resumeCbk_.push_back(std::move(cbk));
    return *this;
}
PanelModule& PanelModule::OnClose(CloseCallback cbk) {
    closeCbk_.push_back(std::move(cbk));
    return *this;
}
PanelModule& PanelModule::OnConfirm(Callback cbk) {
    confirmCbk_.push_back(std::move(cbk));
    return *this;
}
PanelModule& PanelModule::OnCancel(Callback cbk) {
    cancelCbk_.push_back(std::move(cbk));
    return *this;
}

PanelModule::Ptr PanelModule::ShowPanel(PanelValue pParam) {
    if (pParam.HasValue()) param_ = std::move(pParam);
    return PanelManager::ShowPanel(shared_from_this());
}

void PanelModule::ClosePanel(bool pIsCancel) { PanelManager::ClosePanel(shared_from_this(), pIsCancel); }

UINode& PanelModule::SetActive(bool isShow, bool tryAnim) { return node->SetActive(isShow, tryAnim); }

bool PanelModule::activeSelf() const {
    engine::GameObject* go = root.Get();
    return go && go->activeSelf();
}

engine::Transform* PanelModule::transform() const {
    engine::GameObject* go = root.Get();
    return go ? go->transform() : nullptr;
}

UINode& PanelModule::Foreach(const std::function<bool(engine::GameObject*)>& cbk) { return node->Foreach(cbk); }

PanelModule& PanelModule::PinOn(std::string_view mainName) {
    pinnedTo_ = std::string(mainName);
    return *this;
}

void PanelModule::Invoke(const std::optional<PanelHandler>& handler) {
    if (!handler) return;
    PanelContextTarget target;
    if (contextPanel_) {
        target.panel = contextPanel_;
    } else if (contextBehaviour_.IsSet()) {
        // A destroyed per-panel context runs nothing.
        target.behaviour = contextBehaviour_.Get();
    } else {
        target.behaviour = PanelManager::Context();
    }
    // Reached with neither pointer when the manager has no default context, or when the per-panel
    // behaviour is set but yields null; that second case does not fall back to the default
    // context.
    if (!target.panel && !target.behaviour) return;
    (*handler)(target, *this, param_);
}

// A type that was never registered gives false, the same answer as a registered class that does
// not override the hook.
bool PanelModule::checkObjMethod(std::type_index type, std::string_view methodName) {
    std::optional<PanelOverrides> overrides = PanelRegistry::OverridesOfType(type);
    return overrides && overrides->Has(methodName);
}
