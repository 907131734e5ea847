#pragma once
// A singleton block: a section of a screen with its own module, bound to an existing object
// instead of being shown from the panel table. The block owns its module. Blocks get OnInit at
// every bind and Update every frame (from the panel manager) when their class overrides them;
// no enable, disable, pause or resume calls.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/panels/UINode.h"
#include "foundation/util/GameLog.h"

template <class T>
class BlockBase : public PanelBase {
public:
    static constexpr std::string_view kBlockModuleName = "block";
    static constexpr std::string_view kBoundTwice = "BlockBase: block bound again;";
    static constexpr std::string_view kKeptInstance = "the existing script gets the new object";

    // The block's script, made by its first bind; null before.
    static T* Instance() { return instance_.get(); }

    static void Bind(engine::GameObject* go) { doBind(go); }
    static void Bind(const UINode::Ptr& node) { doBind(node ? node->gameObject.Get() : nullptr); }
    static void Bind(const PanelModule::Ptr& pModule) { doBind(pModule ? pModule->root.Get() : nullptr); }

    static void doBind(engine::GameObject* go) {
        EnsureResetHook();
        if (instance_) {
            GameLog::LogWarning(kBoundTwice, kKeptInstance);
        } else {
            instance_ = std::make_unique<T>();
        }
        constexpr PanelOverrides overrides = PanelRegistry::OverridesOf<T>();
        T* block = instance_.get();
        BlockBase& base = *block;
        base.blockModule_ = PanelModule::Create(std::string(kBlockModuleName), go);
        block->module = base.blockModule_.get();
        if constexpr (overrides.onInit) block->OnInit();
        if constexpr (overrides.update) PanelManager::AddUpdate(block);
    }

private:
    static void EnsureResetHook() {
        static const bool registered = [] {
            // Tests: the engine's reset forgets the block.
            engine::Engine::AddResetHook([] { instance_.reset(); });
            return true;
        }();
        (void)registered;
    }

    PanelModule::Ptr blockModule_;
    static inline std::unique_ptr<T> instance_;
};
