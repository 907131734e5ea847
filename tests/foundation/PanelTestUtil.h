/*
 * Gives panel tests a world with the objects PanelManager needs and a journal in which callbacks
 * leave a trace. A test builds its panel objects under the static root, publishes handlers if it
 * wants them, and calls Init with its own table. Handlers then append to the journal through Note,
 * and Take returns and empties it, so each check sees just what happened since the previous one.
 * The journal is one static list, so the fixture clears it before and after every test.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "FoundationTestUtil.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/time/GameScheduler.h"

namespace paneltest {

// Everything the panels, contexts and callbacks of a test did, in order.
inline std::vector<std::string>& Journal() {
    // As a local static of an inline function, this is one list for the whole test program, even
    // when several source files include the header.
    static std::vector<std::string> journal;
    return journal;
}
inline void Note(std::string entry) { Journal().push_back(std::move(entry)); }
// The journal so far, emptied.
inline std::vector<std::string> Take() {
    std::vector<std::string> out;
    // Swapping with an empty vector hands over the entries without copying them and leaves the
    // journal empty.
    out.swap(Journal());
    return out;
}

// Default context of the tests: every handler it publishes writes "ctx.<event>.<panel>".
class RecordingContext : public engine::Behaviour {};

// Registers one handler for each of the six lifecycle events. The lookup key is the event name
// followed by the capitalized panel name, so for a panel "shop" each key ends in "Shop", while the
// journal entry uses the name held by the module.
inline void PublishHandlers(std::string_view panelName) {
    for (std::string_view event :
         {PanelModule::kHandlerOnInit, PanelModule::kHandlerOnEnable, PanelModule::kHandlerOnPostEnable,
          PanelModule::kHandlerOnDisable, PanelModule::kHandlerOnPause, PanelModule::kHandlerOnResume}) {
        // Drops the first two characters of the event name. The lambda captures the tag by value
        // because it runs long after this local is gone.
        const std::string tag = "ctx." + std::string(event.substr(2)) + ".";
        PanelRegistry::RegisterHandler<RecordingContext>(
            std::string(event) + CommonExtensions::Capitalize(panelName),
            [tag](RecordingContext&, PanelModule& module, const PanelValue&) { Note(tag + module.name); });
    }
}

// A world with a scheduler host (click guards), a default context and the two panel roots.
class PanelTest : public foundationtest::FoundationTest {
protected:
    // The base SetUp resets the engine, so it has to run before any object is created here. The
    // context doubles as the scheduler's host and must therefore exist before GameScheduler::Init.
    void SetUp() override {
        FoundationTest::SetUp();
        Journal().clear();
        host = engine::GameObject::Create("Host");
        context = host->AddComponent<RecordingContext>();
        GameScheduler::Init(context);
        dynamicRoot = engine::GameObject::Create("PanelRoot");
        staticRoot = engine::GameObject::Create("PanelRootStatic");
    }
    void TearDown() override {
        Journal().clear();
        FoundationTest::TearDown();
    }

    // Left to the test and not called from SetUp, because each test supplies its own table. It
    // relies on the context and both roots that SetUp made.
    void Init(PanelTable table) { PanelManager::Init(context, std::move(table), dynamicRoot, staticRoot); }

    // An inactive panel object under the static root, with the two close elements.
    engine::GameObject* AddPanelObject(std::string_view name) {
        engine::GameObject* go = engine::GameObject::Create(std::string(name), staticRoot->transform());
        AddButton(go, PanelManager::kCloseButtonPath);
        AddButton(go, PanelManager::kCloseBackgroundPath);
        // Deactivated last, once the buttons are attached, so the panel starts out hidden.
        go->SetActive(false);
        return go;
    }
    // The modal dialog at its resource path under the static root: confirm button at x 50 with its
    // label at x 20, and the icons "coin" and "gem".
    engine::GameObject* AddModalObject() {
        engine::GameObject* parent = staticRoot;
        std::string_view path = PanelManager::kModalPath;
        // Creates one object per path segment: for "A/B/C" the loop makes A and B, and the
        // remaining "C" becomes the dialog itself. Segments are created without looking for
        // existing ones, so a second call would build a second chain.
        for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
            parent = AddChild(parent, path.substr(0, slash));
            path.remove_prefix(slash + 1);
        }
        engine::GameObject* modal = AddChild(parent, path);
        AddButton(modal, PanelManager::kCloseButtonPath);
        AddChild(modal, PanelManager::kModalContentPath)->AddComponent<engine::Text>();
        engine::Button* confirm = AddButton(modal, PanelManager::kModalConfirmPath);
        // The offsets of 50 here and 20 on the label differ from zero and from each other, so a
        // test can tell whether either one was moved.
        confirm->transform()->SetLocalPosition({50.f, 7.f, 0.f});
        engine::GameObject* label = AddChild(confirm->gameObject(), "Label");
        label->AddComponent<engine::Text>();
        label->transform()->SetLocalPosition({20.f, 0.f, 0.f});
        AddChild(confirm->gameObject(), "LabelDefault");
        engine::GameObject* icons = AddChild(modal, PanelManager::kModalIconsPath);
        AddChild(icons, "coin");
        AddChild(icons, "gem");
        modal->SetActive(false);
        return modal;
    }
    // The name is used whole and isn't split at slashes, which is why AddModalObject walks its
    // path itself.
    static engine::GameObject* AddChild(engine::GameObject* parent, std::string_view name) {
        return engine::GameObject::Create(std::string(name), parent->transform());
    }
    static engine::Button* AddButton(engine::GameObject* parent, std::string_view name) {
        return AddChild(parent, name)->AddComponent<engine::Button>();
    }
    // Returns null when the path leads to no object, so a test can also use it to check that a
    // button is absent.
    static engine::Button* ButtonAt(engine::GameObject* panel, std::string_view path) {
        engine::Transform* t = panel->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    }
    // Copies the names in the order Popups lists them, which lets a test compare the whole stack
    // with one vector.
    static std::vector<std::string> PopupNames() {
        std::vector<std::string> names;
        for (const auto& module : PanelManager::Popups()) names.push_back(module->name);
        return names;
    }

    // These pointers don't own anything. The objects belong to the world, and the engine reset in
    // the base TearDown ends their use.
    engine::GameObject* host = nullptr;
    RecordingContext* context = nullptr;
    engine::GameObject* dynamicRoot = nullptr;
    engine::GameObject* staticRoot = nullptr;
};

}  // namespace paneltest
