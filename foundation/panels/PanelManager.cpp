/*
 * Opens, closes and slides panels by name, with all state in one static State object that the
 * static methods share. A show by name checks the table, makes or reuses a module and passes it to
 * the show by module, which picks slide directions, retires the old main panel and its popups,
 * then runs the init and enable steps. Closing a popup runs the disable step and resumes the main
 * panel once the popup list empties, while closing a main panel shows the previous one. Slides
 * raise a shared counter that refuses further shows until it is back at zero. Init must run before
 * panels can be used.
 */
#include "foundation/panels/PanelManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <typeindex>

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/util/GameLog.h"
#include "foundation/util/ResUtil.h"

namespace {

// Names of the panels on either side; an empty string means there is none, which ComputeSlideIn
// reads as an end of the row.
struct Neighbors {
    std::string left;
    std::string right;
};

// Everything the manager remembers between calls. Reset replaces it as a whole, so a new field
// needs no clean-up there, though Init clears its fields one by one.
struct State {
    // Has no value until the first Bind, which is how Bind tells the default context and table
    // from later additions.
    std::optional<PanelTable> panelTable;
    // Several names packed into one string, read and extended through CommonExtensions.
    std::string disabledPanels;
    PanelModule::Ptr topModule;
    PanelModule::Ptr mainModule;
    PanelModule::Ptr prevMainModule;
    engine::Ref<engine::Behaviour> context;
    // Dynamic type of the default context, given to modules that have no context of their own.
    std::optional<std::type_index> contextType;
    engine::Ref<engine::GameObject> panelRoot;
    engine::Ref<engine::GameObject> panelRootStatic;
    std::map<std::string, PanelModule::Ptr, std::less<>> modules;
    // By the root's instance id, which is never reused.
    std::map<std::int64_t, PanelModule::Ptr> modulesByRoot;
    std::map<std::string, Neighbors, std::less<>> slideNeighbors;
    std::set<std::string, std::less<>> noSlideAnims;
    std::map<std::string, engine::Ref<engine::Behaviour>, std::less<>> panelContexts;
    std::map<std::string, IPanel*, std::less<>> panelBinds;
    // In order of opening, with the topmost popup at the back. Overlays are not put here.
    std::vector<PanelModule::Ptr> popups;
    std::vector<IPanel*> updateList;
    // An immutable copy of updateList that is replaced, not edited, so a walk over the old copy
    // stays valid when panels come and go.
    std::shared_ptr<const std::vector<IPanel*>> updateArray = std::make_shared<const std::vector<IPanel*>>();
    PanelModule::Ptr emptyModule;
    bool canSlide = false;
    // Number of slides in progress plus the marks set through MarkAnimating. Above zero, shows are
    // refused except for the modal dialog and init-only calls.
    int animatingCount = 0;
    engine::Vector3 worldOutPos{5.4f, 0.f, 0.f};
    engine::Vector3 worldInPos{0.f, 0.f, 0.f};
    PanelModule::Ptr modalModule;
};

// Built on first use, so calls made during static initialisation of other code find it ready.
State& S() {
    static State state;
    return state;
}

// Counts resets, so a slide of an earlier run that ends (or is killed) later changes nothing.
std::uint64_t& Epoch() {
    // Kept outside State because Reset replaces that object; a counter inside it would return to
    // zero and an old slide would match the new run.
    static std::uint64_t epoch = 0;
    return epoch;
}

// A position equal to the marker in all three components counts as not recorded yet. Exact
// comparison works as the marker is stored as it is and not computed.
bool IsUnset(engine::Vector3 v) {
    return v.x == ResUtil::UnsetPos.x && v.y == ResUtil::UnsetPos.y && v.z == ResUtil::UnsetPos.z;
}

// Returns a view into the same characters, so the result lives no longer than the text passed in.
// The casts matter because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Sizes are compared first, as std::equal would otherwise read past the end of a shorter b.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// ---- Set-up

void PanelManager::EnsureResetHook() {
    // The static initialiser runs once per process, so repeated Init calls do not add the hook
    // again.
    static const bool registered = [] {
        engine::Engine::AddResetHook([] { PanelManager::Reset(); });
        return true;
    }();
    (void)registered;
}

// The new epoch makes slides started earlier drop out in SlidePanelTo: they neither pull the fresh
// animatingCount below zero nor run their callbacks.
void PanelManager::Reset() {
    ++Epoch();
    S() = State();
}

// The containers are cleared before Bind because Bind may itself add entries to panelContexts.
void PanelManager::Init(engine::Behaviour* pContext, PanelTable pPanelArr, engine::GameObject* pPanelRoot,
                        engine::GameObject* pPanelRootStatic) {
    EnsureResetHook();
    State& s = S();
    s.panelRoot = pPanelRoot;
    s.panelRootStatic = pPanelRootStatic;
    s.modules.clear();
    s.modulesByRoot.clear();
    s.slideNeighbors.clear();
    s.noSlideAnims.clear();
    s.panelContexts.clear();
    s.panelBinds.clear();
    s.popups.clear();
    s.updateList.clear();
    RefreshUpdateArray();
    // The modules of an earlier table are gone with it.
    s.topModule = nullptr;
    s.mainModule = nullptr;
    s.prevMainModule = nullptr;
    s.modalModule = nullptr;
    Bind(pContext, pPanelArr);
    // A table that brings its own modal entry keeps it. The default entry has a path and a false
    // main flag, so the dialog becomes a popup and not an overlay.
    if (s.panelTable && s.panelTable->find(kModalName) == s.panelTable->end()) {
        s.panelTable->emplace(std::string(kModalName),
                              std::vector<std::string>{std::string(kModalPath), std::string(kFlagFalse)});
    }
    // Made after Bind because it takes contextType, which the first Bind sets.
    s.emptyModule = PanelModule::Create(s.contextType, std::string(kEmptyModuleName), nullptr, false, false, {});
}

void PanelManager::Bind(engine::Behaviour* pContext, const PanelTable& pPanelArr) {
    State& s = S();
    if (!s.panelTable) {
        s.context = pContext;
        if (pContext) s.contextType = std::type_index(typeid(*pContext));
        s.panelTable = pPanelArr;
        return;
    }
    // A later entry for a known name replaces the earlier one. A module already made for that name
    // keeps its object, flags and context, as these are read when it is created.
    for (const auto& [name, attr] : pPanelArr) {
        s.panelTable->insert_or_assign(name, attr);
        s.panelContexts.insert_or_assign(name, engine::Ref<engine::Behaviour>(pContext));
    }
}

void PanelManager::Bind(IPanel* pContext, std::string_view name, std::vector<std::string> attr) {
    State& s = S();
    if (!s.panelTable) {
        GameLog::LogWarning(kBindBeforeInit, name);
        return;
    }
    // Only the pointer is stored, without ownership, so the panel must outlive its use by the
    // manager. An entry in panelContexts for the same name takes precedence over it.
    s.panelTable->insert_or_assign(std::string(name), std::move(attr));
    s.panelBinds.insert_or_assign(std::string(name), pContext);
}

// Takes effect when the module is first made, so call it before the first show of that name. The
// name need not be in the table yet.
void PanelManager::SetPanelContext(std::string_view name, engine::Behaviour* pContext) {
    S().panelContexts.insert_or_assign(std::string(name), engine::Ref<engine::Behaviour>(pContext));
}

// ---- Queries

const PanelModule::Ptr& PanelManager::EmptyModule() {
    State& s = S();
    // Covers calls before Init and after Reset, so callers get an object either way. The returned
    // reference points into State and shows the new module once Init or Reset assigns one.
    if (!s.emptyModule) {
        s.emptyModule = PanelModule::Create(s.contextType, std::string(kEmptyModuleName), nullptr, false, false, {});
    }
    return s.emptyModule;
}

engine::Behaviour* PanelManager::Context() { return S().context.Get(); }
PanelModule::Ptr PanelManager::TopModule() { return S().topModule; }
PanelModule::Ptr PanelManager::MainModule() { return S().mainModule; }
PanelModule::Ptr PanelManager::PrevMainModule() { return S().prevMainModule; }
// A copy, so callers can go through it while panels open and close.
std::vector<PanelModule::Ptr> PanelManager::Popups() { return S().popups; }
int PanelManager::AnimatingCount() { return S().animatingCount; }
bool PanelManager::SlideEnabled() { return S().canSlide; }

// The overlay flag wins: a panel with both flags set is handled as an overlay and does not replace
// the main panel.
bool PanelManager::IsMainPanel(const PanelModule& module) { return module.isMain_ && !module.isOverlay_; }

// The checks run from the widest to the narrowest. Bind sets the context and the table together,
// so a live context means the table can be dereferenced. A true result also guarantees a non-empty
// first element, which ShowPanel and DisablePanel read without checking.
bool PanelManager::IsValidPanel(std::string_view name) {
    State& s = S();
    if (!s.context) {
        GameLog::LogWarning(kNotInitialised);
        return false;
    }
    auto it = s.panelTable->find(name);
    if (it == s.panelTable->end()) {
        GameLog::LogWarning(std::string(kUnknownBefore) + std::string(name) + std::string(kUnknownAfter));
        return false;
    }
    // Disabled names fail without a warning, since refusing them is expected.
    if (!s.disabledPanels.empty() && CommonExtensions::HasVal(s.disabledPanels, name)) return false;
    if (!it->second.empty() && !it->second.front().empty()) return true;
    GameLog::LogWarning(std::string(kNoPathBefore) + std::string(name) + std::string(kNoPathAfter));
    return false;
}

// Accepts the two words with surrounding spaces and in any case: " True " gives true. Anything
// else, such as "1" or an empty text, throws, and the message quotes the text untrimmed.
bool PanelManager::ParseFlag(std::string_view name, std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (EqualsIgnoreCase(trimmed, kFlagTrue)) return true;
    if (EqualsIgnoreCase(trimmed, kFlagFalse)) return false;
    throw FlagFormatError(std::string(kBadFlagBefore) + std::string(name) + std::string(kBadFlagMiddle) +
                          std::string(text) + std::string(kBadFlagAfter));
}

// With initIfEmpty the module is made through an init-only show, which works during a slide and
// leaves the panel unopened. The result can still be EmptyModule when no object could be found or
// loaded.
PanelModule::Ptr PanelManager::GetPanel(std::string_view name, bool initIfEmpty) {
    if (!IsValidPanel(name)) return EmptyModule();
    State& s = S();
    if (auto it = s.modules.find(name); it != s.modules.end()) return it->second;
    if (initIfEmpty) return ShowPanel(name, PanelValue(), true);
    return EmptyModule();
}

// The panel table is not consulted, and pObj is ignored when the name already has a module. The
// module is not entered in modulesByRoot, so SlideHorizontal does not react to its root.
PanelModule::Ptr PanelManager::GetPanel(std::string_view pName, engine::GameObject* pObj) {
    if (pName.empty()) return PanelModule::Create(std::string(pName), pObj);
    State& s = S();
    if (auto it = s.modules.find(pName); it != s.modules.end()) return it->second;
    PanelModule::Ptr module = PanelModule::Create(std::string(pName), pObj);
    s.modules.emplace(std::string(pName), module);
    return module;
}

UINode::Ptr PanelManager::GetNode(std::string_view query) {
    return UINode::Create(EmptyModule(), engine::GameObject::Find(query), std::string(query));
}

// The popup list decides here, not whether an object is active, so a pinned popup that is hidden
// but still listed counts. Overlays are on neither the list nor the main slot and are not
// reported.
std::optional<std::string> PanelManager::GetTopPanelName() {
    State& s = S();
    if (!s.popups.empty()) return s.popups.back()->name;
    if (s.mainModule) return s.mainModule->name;
    return std::nullopt;
}

bool PanelManager::IsInGame(std::string_view gamePanelName) {
    State& s = S();
    return s.popups.empty() && s.mainModule && s.mainModule->name == gamePanelName;
}

void PanelManager::DisablePanel(std::string_view name) {
    State& s = S();
    // Must come before the name is recorded: once it is on the disabled list this check fails and
    // the static object would stay visible. A name that fails the check is recorded all the same.
    if (IsValidPanel(name)) {
        const std::string& path = s.panelTable->find(name)->second.front();
        if (engine::GameObject* staticRoot = s.panelRootStatic.Get()) {
            if (engine::Transform* child = staticRoot->transform()->Find(path)) child->gameObject()->SetActive(false);
        }
    }
    s.disabledPanels = CommonExtensions::SetVal(s.disabledPanels, name);
}

// ---- Showing

PanelModule::Ptr PanelManager::ShowPanel(std::string_view name, PanelValue param, bool initOnly) {
    State& s = S();
    // An init-only call passes during a slide because it moves and opens nothing.
    if ((s.animatingCount > 0 && !initOnly) || !IsValidPanel(name)) return EmptyModule();
    // Copied: handlers may change the table.
    const std::vector<std::string> entry = s.panelTable->find(name)->second;
    const std::string& path = entry[0];
    // Missing elements count as false: a path alone is a popup, path plus "true" a main panel,
    // path plus "false" and "true" an overlay. A bad flag throws here, before a module is made or
    // a parameter replaced.
    const bool isMain = entry.size() >= 2 && ParseFlag(name, entry[1]);
    const bool isOverlay = entry.size() >= 3 && ParseFlag(name, entry[2]);

    PanelModule::Ptr module;
    if (auto it = s.modules.find(name); it != s.modules.end()) {
        module = it->second;
        // The parameter is replaced even when the caller gave none, so a value from an earlier
        // show does not linger.
        module->param_ = std::move(param);
    } else {
        engine::GameObject* obj = nullptr;
        // An object already placed under the static root is preferred; the resource is loaded and
        // instantiated only when there is none.
        if (engine::GameObject* staticRoot = s.panelRootStatic.Get()) {
            if (engine::Transform* child = staticRoot->transform()->Find(path)) obj = child->gameObject();
        }
        if (!obj) {
            if (auto tmpl = ResUtil::LoadRes<engine::Template>(path)) {
                engine::GameObject* dynamicRoot = s.panelRoot.Get();
                obj = engine::Instantiate(tmpl, dynamicRoot ? dynamicRoot->transform() : nullptr);
            }
        }
        if (!obj) {
            GameLog::LogWarning(std::string(kNoObjectBefore) + std::string(name) + std::string(kNoObjectAfter));
            return EmptyModule();
        }
        // Handlers are looked up by this type. The order is the panel's own context behaviour,
        // then a bound IPanel, then the default context.
        std::optional<std::type_index> type = s.contextType;
        engine::Ref<engine::Behaviour> contextBehaviour;
        IPanel* contextPanel = nullptr;
        if (auto ctx = s.panelContexts.find(name); ctx != s.panelContexts.end()) {
            contextBehaviour = ctx->second;
            engine::Behaviour* behaviour = ctx->second.Get();
            // A context that was registered as null or has been destroyed leaves the module
            // without a type; it does not fall back to the default context.
            type = behaviour ? std::optional<std::type_index>(typeid(*behaviour)) : std::nullopt;
        } else if (auto bound = s.panelBinds.find(name); bound != s.panelBinds.end() && bound->second) {
            contextPanel = bound->second;
            type = std::type_index(typeid(*contextPanel));
        }
        module = PanelModule::Create(type, std::string(name), obj, isMain, isOverlay, std::move(param));
        module->contextBehaviour_ = contextBehaviour;
        module->contextPanel_ = contextPanel;
        s.modules.insert_or_assign(std::string(name), module);
        // Lets SlideHorizontal get from a swiped root object back to its module.
        s.modulesByRoot.insert_or_assign(obj->GetInstanceID(), module);
    }
    if (initOnly) return module;
    return ShowPanel(module);
}

// A slideIn_ of 1 enters from the left moving right, -1 enters from the right moving left, and 0
// does not slide. It reads mainModule as the panel being left, so it must run before ShowPanel
// stores the new one. Example with the row A, B, C: A has no left neighbour and gets 1, C has no
// right one and gets -1, and B depends on where the user comes from.
bool PanelManager::ComputeSlideIn(PanelModule& module, bool replacesMain) {
    State& s = S();
    auto it = s.slideNeighbors.find(module.name);
    if (it == s.slideNeighbors.end() || s.noSlideAnims.count(module.name) > 0) {
        module.slideIn_ = 0;
        return false;
    }
    const bool noLeft = it->second.left.empty();
    const bool noRight = it->second.right.empty();
    if (noLeft && noRight) return true;  // keeps its previous direction
    if (noLeft != noRight) {
        module.slideIn_ = noLeft ? 1 : -1;
        return true;
    }
    // With neighbours on both sides the direction comes from the main panel being replaced.
    // Without one, as for a popup, there is no slide.
    module.slideIn_ = 0;
    const PanelModule::Ptr& main = s.mainModule;
    if (replacesMain && main && main->name != module.name) {
        auto mainEntry = s.slideNeighbors.find(main->name);
        if (mainEntry != s.slideNeighbors.end()) {
            const bool mainNoLeft = mainEntry->second.left.empty();
            const bool mainNoRight = mainEntry->second.right.empty();
            // The old panel is the left end of the row, so the new one comes in from the right;
            // the next branch mirrors this. In the row A, B, C, going from A to B gives -1 and
            // from C to B gives 1.
            if (mainNoLeft && !mainNoRight) {
                module.slideIn_ = -1;
            } else if (mainNoRight && !mainNoLeft) {
                module.slideIn_ = 1;
            } else if (mainNoLeft && mainNoRight) {
                module.slideIn_ = 0;
            } else {
                // Both panels lie inside the row, so the ends give no hint and the direction
                // alternates: after a panel that entered with -1 this one gets 1, otherwise -1.
                module.slideIn_ = main->slideIn_ == -1 ? 1 : -1;
            }
        }
    }
    return true;
}

PanelModule::Ptr PanelManager::ShowPanel(const PanelModule::Ptr& pModule) {
    State& s = S();
    if (!pModule) return EmptyModule();
    // Held here: callbacks may drop every other reference.
    const PanelModule::Ptr module = pModule;
    if (module->IsEmpty()) return module;
    // The modal dialog may open over a running slide; other modules are returned unshown.
    if (s.animatingCount > 0 && module->name != kModalName) return module;

    const bool replacesMain = IsMainPanel(*module);
    const bool neighbourFound = ComputeSlideIn(*module, replacesMain);
    // A popup leaves by the side it came from: one that entered from the left with 1 gets -1 and
    // moves back left.
    if (!module->isMain_ && module->slideIn_ != 0 && neighbourFound) module->slideOut_ = module->slideIn_ == 1 ? -1 : 1;

    if (replacesMain && s.mainModule) {
        // Runs while the old main panel is still current. When closing the popups empties the
        // list, that panel is resumed here and then deactivated below.
        ClearPopups();
        // Read again after ClearPopups, whose close callbacks may have changed the main panel.
        const PanelModule::Ptr main = s.mainModule;
        if (main && main->name != module->name) {
            // A main panel barred from sliding also stops the new one, so that the two switch in
            // place together.
            if (s.noSlideAnims.count(main->name) > 0) {
                main->slideOut_ = 0;
                module->slideIn_ = 0;
            } else {
                // Both panels move the same way: with -1 the old one leaves to the left while the
                // new one arrives from the right.
                main->slideOut_ = module->slideIn_;
            }
            DeactivatePanel(main);
        }
    }

    bool first = false;
    if (!module->inited_) {
        // Set before InitPanel, so a handler that shows this panel again during its init does not
        // start a second one.
        module->inited_ = true;
        first = true;
        InitPanel(module);
    }

    if (!module->isOverlay_) {
        s.topModule = module;
        if (module->isMain_) {
            // Showing the same main panel again keeps the back target. After A then B the target
            // is A; going back shows A and makes B the target, so repeated calls alternate between
            // the two.
            if (s.mainModule && s.mainModule->name != module->name) s.prevMainModule = s.mainModule;
            s.mainModule = module;
            // Puts the main panel before its siblings, so popups under the same parent come after
            // it.
            if (engine::GameObject* root = module->root.Get()) root->transform()->SetAsFirstSibling();
        } else {
            // A popup listed further down moves to the top, so a name is not listed twice.
            if (s.popups.empty() || s.popups.back()->name != module->name) {
                std::erase_if(s.popups, [&](const PanelModule::Ptr& entry) { return entry->name == module->name; });
                s.popups.push_back(module);
            }
            // Tied to a list of exactly one popup, so opening a second one over the first does not
            // pause the main panel again.
            if (s.mainModule && s.popups.size() == 1) PausePanel(s.mainModule);
        }
    }

    ActivatePanel(module, first);
    return module;
}

bool PanelManager::GoBack() {
    // Copied because ShowPanel reassigns prevMainModule while it works. A true result means there
    // was a previous panel; a running slide can still refuse the show.
    const PanelModule::Ptr prev = S().prevMainModule;
    if (!prev) return false;
    ShowPanel(prev);
    return true;
}

// ---- Lifecycle steps

void PanelManager::InitPanel(const PanelModule::Ptr& module) {
    // Click handlers hold the module weakly, so they do not keep it alive and do nothing once it
    // is gone.
    std::weak_ptr<PanelModule> weak = module;
    auto close = [weak]() {
        if (auto m = weak.lock()) ClosePanel(m, true);
    };
    // Both the close button and the background close as a cancel, so the cancel callbacks run and
    // not the confirm ones.
    module->Find(kCloseButtonPath)->OnClick(close, true, true, false);
    module->Find(kCloseBackgroundPath)->OnClick(close, true, true, false);
    if (engine::GameObject* root = module->root.Get()) {
        if (engine::Transform* arrows = root->transform()->Find(kSlideArrowsPath)) {
            module->slideArrows_ = arrows->gameObject();
            // Hidden until PostEnablePanel, so the arrows cannot be used before the panel has
            // arrived.
            arrows->gameObject()->SetActive(false);
            engine::Ref<engine::GameObject> rootRef = root;
            module->Find(kArrowLeftPath)
                ->OnClick([rootRef]() { SlideHorizontal(rootRef.Get(), true); }, true, true, false);
            module->Find(kArrowRightPath)
                ->OnClick([rootRef]() { SlideHorizontal(rootRef.Get(), false); }, true, true, false);
        }
    }
    // Copied because a callback may show the panel again with a new parameter while this list
    // runs.
    const PanelValue param = module->param_;
    // Order of each step: the panel's own method, then the context's handler, then the registered
    // callbacks. The enable, disable, pause and resume steps keep the same order.
    if (module->overrides_.onInit && module->panel_) module->panel_->OnInit();
    module->Invoke(module->ctxOnInit_);
    PanelModule::Run(module->initCbk_, *module, param);
}

void PanelManager::ActivatePanel(const PanelModule::Ptr& module, bool first) {
    State& s = S();
    const bool slide = module->slideIn_ != 0 && s.canSlide;
    // A panel that is already visible is not moved again, yet its enable handlers below still run.
    if (engine::GameObject* root = module->root.Get(); root && (!root->activeSelf() || first)) {
        root->SetActive(true);
        if (slide) {
            // With slideIn_ 1 and a home x of 0 the panel starts at -1080 and moves right to 0;
            // with -1 it starts at 1080.
            const float shift = module->slideIn_ == 1 ? -kSlideDistance : kSlideDistance;
            engine::Transform* t = root->transform();
            // Recorded once, while the panel is still in place. After sliding out it rests a full
            // slide away, so reading the position on each show would make it drift.
            if (IsUnset(module->homePos_)) module->homePos_ = t->localPosition();
            engine::Vector3 start = module->homePos_;
            start.x += shift;
            t->SetLocalPosition(start);
            std::weak_ptr<PanelModule> weak = module;
            SlidePanelTo(t, module->homePos_, [weak]() {
                if (auto m = weak.lock()) PostEnablePanel(m);
            });
            if (engine::GameObject* bg = module->slideBg_.Get()) {
                engine::Transform* bt = bg->transform();
                if (IsUnset(module->bgHomePos_)) module->bgHomePos_ = bt->localPosition();
                engine::Vector3 bgStart = module->bgHomePos_;
                bgStart.x += shift;
                bt->SetLocalPosition(bgStart);
                // Needs no callback of its own, but counts as a second slide, so shows stay
                // blocked until both have ended.
                SlidePanelTo(bt, module->bgHomePos_);
            }
        }
    }
    const PanelValue param = module->param_;
    if (module->overrides_.onEnable && module->panel_) module->panel_->OnEnable();
    module->Invoke(module->ctxOnEnable_);
    PanelModule::Run(module->enableCbk_, *module, param);
    if (module->overrides_.update && module->panel_) AddUpdate(module->panel_.get());
    // Without a slide the panel is in place at once; otherwise the completion callback above takes
    // this step.
    if (!slide) PostEnablePanel(module);
}

void PanelManager::PostEnablePanel(const PanelModule::Ptr& module) {
    if (module->overrides_.onPostEnable && module->panel_) module->panel_->OnPostEnable();
    module->Invoke(module->ctxOnPostEnable_);
    if (engine::GameObject* arrows = module->slideArrows_.Get(); arrows && !module->noSlide_) arrows->SetActive(true);
    if (IsMainPanel(*module)) {
        // Popups pinned to this main panel were hidden by ClearPopups when it was left. They
        // reappear by activating the object, without a new show or its handlers.
        const std::vector<PanelModule::Ptr> popups = S().popups;
        for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
            engine::GameObject* obj = (*it)->root.Get();
            if (obj && (*it)->pinnedTo_ == module->name) obj->SetActive(true);
        }
    }
}

// Also works on a panel whose root is already hidden or destroyed: the visual part is skipped,
// while the handlers and callbacks still run.
void PanelManager::DeactivatePanel(const PanelModule::Ptr& module) {
    State& s = S();
    if (engine::GameObject* root = module->root.Get(); root && root->activeSelf()) {
        if (engine::GameObject* arrows = module->slideArrows_.Get()) arrows->SetActive(false);
        if (module->slideOut_ != 0 && s.canSlide) {
            // Signs mirror the entry: with slideOut_ 1 a panel at x 0 ends at 1080, with -1 at
            // -1080.
            const float shift = module->slideOut_ == 1 ? kSlideDistance : -kSlideDistance;
            engine::Transform* t = root->transform();
            // Must be recorded before the panel moves, in case it was first shown without a slide;
            // the next slide in aims at this position.
            if (IsUnset(module->homePos_)) module->homePos_ = t->localPosition();
            engine::Vector3 target = t->localPosition();
            target.x += shift;
            engine::Ref<engine::GameObject> rootRef = root;
            // The root stays active until the slide ends, so the panel remains visible on its way
            // out.
            SlidePanelTo(t, target, [rootRef]() {
                if (engine::GameObject* r = rootRef.Get()) r->SetActive(false);
            });
            if (engine::GameObject* bg = module->slideBg_.Get()) {
                engine::Vector3 bgTarget = bg->transform()->localPosition();
                bgTarget.x += shift;
                SlidePanelTo(bg->transform(), bgTarget);
            }
        } else {
            root->SetActive(false);
        }
    }
    const PanelValue param = module->param_;
    // Taken off the update list before OnDisable, so the copy made for the next frame no longer
    // contains it.
    if (module->overrides_.update && module->panel_) DelUpdate(module->panel_.get());
    if (module->overrides_.onDisable && module->panel_) module->panel_->OnDisable();
    module->Invoke(module->ctxOnDisable_);
    PanelModule::Run(module->disableCbk_, *module, param);
    // Close, cancel and confirm callbacks fire once per show. They are taken before they run, so
    // callbacks registered while they run (a dialog shown again from its confirm) are kept.
    const std::vector<PanelModule::Callback> cancel = std::exchange(module->cancelCbk_, {});
    const std::vector<PanelModule::Callback> confirm = std::exchange(module->confirmCbk_, {});
    const std::vector<PanelModule::CloseCallback> close = std::exchange(module->closeCbk_, {});
    // Copied before the callbacks run, since one of them may close the panel again with another
    // value.
    const bool isCancel = module->isCancel;
    // Every deactivation that is not a cancel runs the confirm callbacks, including popups that
    // ClearPopups closes when the main panel changes.
    PanelModule::Run(isCancel ? cancel : confirm);
    PanelModule::Run(close, isCancel, false);
}

void PanelManager::PausePanel(const PanelModule::Ptr& pModule) {
    // Holds a reference of its own, because the argument may refer to State::mainModule, which
    // handlers can replace.
    const PanelModule::Ptr module = pModule;
    if (module->overrides_.onPause && module->panel_) module->panel_->OnPause();
    module->Invoke(module->ctxOnPause_);
    PanelModule::Run(module->pauseCbk_, *module, PanelValue());
}

void PanelManager::ResumePanel(const PanelModule::Ptr& pModule) {
    const PanelModule::Ptr module = pModule;
    if (module->overrides_.onResume && module->panel_) module->panel_->OnResume();
    module->Invoke(module->ctxOnResume_);
    PanelModule::Run(module->resumeCbk_, *module, PanelValue());
}

// ---- Closing

void PanelManager::ClosePanel(const PanelModule::Ptr& pModule, bool isCancel) {
    if (!pModule || pModule->IsEmpty()) return;
    const PanelModule::Ptr module = pModule;
    State& s = S();
    // A main panel is not hidden without a successor. Showing the previous one deactivates this
    // one; with no other to show it stays open and a warning is logged.
    if (IsMainPanel(*module)) {
        const PanelModule::Ptr prev = s.prevMainModule;
        if (prev && prev->name != module->name) {
            ShowPanel(prev);
        } else {
            GameLog::LogWarning(std::string(kNoBackBefore) + module->name + std::string(kNoBackAfter));
        }
        return;
    }
    // Set before DeactivatePanel, which picks the cancel or confirm callbacks by it.
    module->isCancel = isCancel;
    DeactivatePanel(module);
    // The main panel comes back only when this close took the last popup off the list: a repeated
    // close, an overlay or a popup that is not listed leaves it paused under the open popups.
    bool removed = false;
    for (std::size_t i = s.popups.size(); i-- > 0;) {
        if (s.popups[i]->name == module->name) {
            s.popups.erase(s.popups.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
            break;
        }
    }
    if (removed && s.popups.empty() && s.mainModule) ResumePanel(s.mainModule);
}

void PanelManager::ClosePanel(std::string_view name, bool isCancel) {
    if (!IsValidPanel(name)) return;
    State& s = S();
    auto it = s.modules.find(name);
    if (it == s.modules.end()) return;
    // Copied out of the map, as callbacks during the close may change the map and invalidate the
    // iterator.
    const PanelModule::Ptr module = it->second;
    ClosePanel(module, isCancel);
}

// The top module is the non-overlay panel shown last. If that is a main panel, this goes back to
// the previous one; if a popup, it closes as a confirm.
void PanelManager::CloseTopPanel() {
    const PanelModule::Ptr top = S().topModule;
    if (top) ClosePanel(top, false);
}

void PanelManager::ClearPopups() {
    State& s = S();
    // ClosePanel removes entries from the list, so the walk uses a copy, from the topmost popup
    // down.
    const std::vector<PanelModule::Ptr> snapshot = s.popups;
    bool anyPinned = false;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const PanelModule::Ptr& entry = *it;
        engine::GameObject* obj = entry->root.Get();
        // A pinned popup is only hidden: no disable handlers or close callbacks run, and it stays
        // listed until its main panel returns.
        if (obj && !entry->pinnedTo_.empty()) {
            obj->SetActive(false);
            anyPinned = true;
        } else if (obj && obj->activeSelf()) {
            ClosePanel(entry, false);
        }
    }
    if (anyPinned) {
        // Keeps only the pinned popups that still have an object; unpinned ones that were already
        // inactive go without a close.
        std::erase_if(s.popups, [](const PanelModule::Ptr& entry) { return !entry->root || entry->pinnedTo_.empty(); });
    } else {
        s.popups.clear();
    }
}

// ---- Slides

void PanelManager::NoSlideAnim(std::string_view name) { S().noSlideAnims.emplace(name); }

void PanelManager::CanSlide(bool b) { S().canSlide = b; }

// Links both directions. The call for "B" with "A" and "C" also makes B the right neighbour of A
// and the left one of C. Neighbours without an entry get one whose other side is empty, which
// makes them ends of the row.
void PanelManager::SetSlideNeighbor(std::string_view name, std::string_view left, std::string_view right) {
    State& s = S();
    s.slideNeighbors.insert_or_assign(std::string(name), Neighbors{std::string(left), std::string(right)});
    if (!left.empty()) s.slideNeighbors[std::string(left)].right = std::string(name);
    if (!right.empty()) s.slideNeighbors[std::string(right)].left = std::string(name);
}

void PanelManager::SlideHorizontal(engine::GameObject* go, bool toRight) {
    State& s = S();
    if (!go) return;
    auto it = s.modulesByRoot.find(go->GetInstanceID());
    if (it == s.modulesByRoot.end()) return;
    // The first swipe or arrow on a known panel turns sliding on, so panels shown before it switch
    // in place unless CanSlide was called.
    s.canSlide = true;
    const PanelModule::Ptr module = it->second;
    if (module->noSlide_) return;
    if (!IsMainPanel(*module)) {
        ClosePanel(module, true);
        return;
    }
    auto neighbours = s.slideNeighbors.find(module->name);
    if (neighbours == s.slideNeighbors.end()) return;
    // Copied, since handlers run by ShowPanel may change the neighbour entries. Moving to the
    // right uncovers the left neighbour, hence the apparent swap.
    const std::string target = toRight ? neighbours->second.left : neighbours->second.right;
    if (!target.empty()) ShowPanel(target);
}

void PanelManager::SlidePanelTo(engine::Transform* trans, engine::Vector3 targetPos, std::function<void()> cbk) {
    State& s = S();
    s.animatingCount += 1;
    // Not targeted at the transform: a tween of a destroyed target would die without its
    // completion, and the manager would stay busy for good. For the same reason a kill counts too.
    engine::Ref<engine::Transform> ref = trans;
    // Shared by the completion and kill handlers, so the counter goes down once even if the tween
    // reports both.
    auto settled = std::make_shared<bool>(false);
    auto settle = [settled, epoch = Epoch()]() {
        if (*settled || epoch != Epoch()) return false;
        *settled = true;
        S().animatingCount -= 1;
        return true;
    };
    engine::Tweens::To(
        [ref]() {
            engine::Transform* t = ref.Get();
            // Once the transform is gone the tween runs on over a zero vector and still reaches
            // its completion.
            return t ? t->localPosition() : engine::Vector3{};
        },
        [ref](engine::Vector3 v) {
            if (engine::Transform* t = ref.Get()) t->SetLocalPosition(v);
        },
        targetPos, kSlideTime)
        .SetEase(engine::Ease::InOutQuint)
        .OnComplete([settle, cbk = std::move(cbk)]() {
            // The counter is lowered first, so the callback can already show another panel if this
            // was the last slide. A killed slide lowers the counter without running the callback.
            if (settle() && cbk) cbk();
        })
        .OnKill([settle]() { settle(); });
}

// Jumps to the outside position before sliding in, so the starting position does not matter. Like
// panel slides, it blocks shows while it runs.
void PanelManager::SlideWorldIn(engine::Transform* trans, std::function<void()> cbk) {
    if (!trans) return;
    trans->SetLocalPosition(S().worldOutPos);
    SlidePanelTo(trans, S().worldInPos, std::move(cbk));
}

void PanelManager::SlideWorldOut(engine::Transform* trans, std::function<void()> cbk) {
    if (!trans) return;
    engine::Ref<engine::Transform> ref = trans;
    SlidePanelTo(trans, S().worldOutPos, [ref, cbk = std::move(cbk)]() {
        // Runs while the object is still outside, so the callback can hide it before it is put
        // back at worldInPos. The reference is looked up afterwards because the callback may
        // destroy the object.
        if (cbk) cbk();
        if (engine::Transform* t = ref.Get()) t->SetLocalPosition(S().worldInPos);
    });
}

// Calls must come in pairs: true adds one and false takes one away, with no lower limit. A true
// without its false keeps shows refused.
void PanelManager::MarkAnimating(bool isAnimating) { S().animatingCount += isAnimating ? 1 : -1; }

// ---- Per-frame update

void PanelManager::RefreshUpdateArray() {
    State& s = S();
    s.updateArray = std::make_shared<const std::vector<IPanel*>>(s.updateList);
}

void PanelManager::AddUpdate(IPanel* panel) {
    if (!panel) return;
    State& s = S();
    // A panel shown twice in a row is listed once, so it gets one Update per frame. Panels update
    // in the order in which they were added.
    if (std::find(s.updateList.begin(), s.updateList.end(), panel) == s.updateList.end()) s.updateList.push_back(panel);
    RefreshUpdateArray();
}

void PanelManager::DelUpdate(IPanel* panel) {
    State& s = S();
    std::erase(s.updateList, panel);
    RefreshUpdateArray();
}

void PanelManager::Update() {
    // Additions and removals made during the walk count from the next frame.
    const std::shared_ptr<const std::vector<IPanel*>> snapshot = S().updateArray;
    // The local shared pointer keeps this copy alive even if an Update replaces the current one.
    for (IPanel* panel : *snapshot) panel->Update();
}

// ---- Modal dialog

PanelModule::Ptr PanelManager::ShowModal(std::string_view content, bool showCancel, std::string_view icon,
                                         std::string_view confirmTxt) {
    State& s = S();
    // Built and wired once, then reused, so the confirm handler is not added on each show.
    if (!s.modalModule) {
        PanelModule::Ptr module = GetPanel(kModalName, true);
        // A failed load is not remembered, so the next call tries again.
        if (module->IsEmpty()) return module;
        s.modalModule = module;
        SetupModal(module);
    }
    const PanelModule::Ptr module = s.modalModule;
    // Shown before it is filled, so the init and enable handlers run first and the contents set
    // below have the last word.
    ShowPanel(module);
    FillModal(module, content, showCancel, icon, confirmTxt);
    return module;
}

// Must run before the first FillModal, which overwrites the positions stored here.
void PanelManager::SetupModal(const PanelModule::Ptr& module) {
    UINode::Ptr confirm = module->Find(kModalConfirmPath);
    UINode::Ptr label = module->Find(kModalConfirmLabelPath);
    if (engine::Transform* t = confirm->transform()) module->SetVar(kModalConfirmXVar, t->localPosition().x);
    if (engine::Transform* t = label->transform()) module->SetVar(kModalLabelXVar, t->localPosition().x);
    std::weak_ptr<PanelModule> weak = module;
    confirm->OnClick(
        [weak]() {
            // Closing with false runs the confirm callbacks; the close button wired by InitPanel
            // closes as a cancel.
            if (auto m = weak.lock()) ClosePanel(m, false);
        },
        true, false, false);
}

void PanelManager::FillModal(const PanelModule::Ptr& module, std::string_view content, bool showCancel,
                             std::string_view icon, std::string_view confirmTxt) {
    module->Find(kModalContentPath)->SetText(content);
    // The close button serves as the cancel button, so hiding it leaves a dialog without one.
    module->Find(kCloseButtonPath)->SetActive(showCancel);
    if (engine::Transform* t = module->Find(kModalConfirmPath)->transform()) {
        engine::Vector3 p = t->localPosition();
        p.x = 0.f;
        t->SetLocalPosition(p);
    }
    UINode::Ptr label = module->Find(kModalConfirmLabelPath);
    UINode::Ptr defaultLabel = module->Find(kModalDefaultLabelPath);
    // The default text shows a label already in the dialog; any other text goes into the second
    // label. Both are switched each time because the dialog still has the state of its last use.
    if (confirmTxt == kModalDefaultConfirm) {
        defaultLabel->SetActive(true);
        label->SetActive(false);
    } else {
        label->SetActive(true);
        label->SetText(confirmTxt);
        defaultLabel->SetActive(false);
    }
    UINode::Ptr icons = module->Find(kModalIconsPath);
    bool iconFound = false;
    if (icon.empty()) {
        icons->SetActive(false);
    } else {
        icons->SetActive(true);
        icons->Foreach([&](engine::GameObject* child) {
            // Icons are chosen by child name. With a name that matches none, the children are all
            // hidden and iconFound stays false.
            const bool match = child->name() == icon;
            child->SetActive(match);
            iconFound = iconFound || match;
            return true;
        });
    }
    if (engine::Transform* t = label->transform()) {
        engine::Vector3 p = t->localPosition();
        // With an icon the label returns to the x stored by SetupModal, leaving the layout as
        // built; without one it goes to 0. It is set on every call because an earlier dialog may
        // have moved it.
        p.x = iconFound ? module->GetVar<float>(kModalLabelXVar) : 0.f;
        t->SetLocalPosition(p);
    }
}
