#pragma once
// The static manager of the game's full-screen panels and popups. The shell gives it a panel table
// (name to resource path, main flag and overlay flag), a default context behaviour and two roots;
// from then on panels are opened and closed by name. It keeps one main panel with a back target,
// a list of popups over it, slides panels sideways between neighbours and offers one modal dialog.
// Missing or unusable panels give EmptyModule (an object-less module on which everything does
// nothing) with a warning on the game log. Callbacks and handlers may show and close panels while
// a show, a close or the per-frame update runs.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "foundation/panels/IPanel.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelValue.h"
#include "foundation/panels/UINode.h"

// Panel name (case-sensitive) to [resource path, main flag, overlay flag]; the flags are optional
// boolean texts ("true"/"false", any letter case).
using PanelTable = std::map<std::string, std::vector<std::string>, std::less<>>;

class PanelManager {
public:
    // Children every panel may have.
    static constexpr std::string_view kCloseButtonPath = "BtnClose";
    static constexpr std::string_view kCloseBackgroundPath = "BgClose";
    static constexpr std::string_view kSlideArrowsPath = "SlideArrows";
    static constexpr std::string_view kArrowLeftPath = "SlideArrows/BtnLeft";
    static constexpr std::string_view kArrowRightPath = "SlideArrows/BtnRight";
    // The modal dialog: a popup of its own with these children (its cancel button is the close button).
    static constexpr std::string_view kModalName = "modal";
    static constexpr std::string_view kModalPath = "ui/panels/Modal";
    static constexpr std::string_view kModalContentPath = "Content";
    static constexpr std::string_view kModalConfirmPath = "BtnConfirm";
    static constexpr std::string_view kModalConfirmLabelPath = "BtnConfirm/Label";
    static constexpr std::string_view kModalDefaultLabelPath = "BtnConfirm/LabelDefault";
    static constexpr std::string_view kModalIconsPath = "Icons";
    static constexpr std::string_view kModalConfirmXVar = "modal.confirmX";
    static constexpr std::string_view kModalLabelXVar = "modal.labelX";
    // Confirm text that shows the dialog's default label instead of a text.
    static constexpr std::string_view kModalDefaultConfirm = "OK";
    static constexpr std::string_view kEmptyModuleName = "empty";
    static constexpr std::string_view kFlagTrue = "true";
    static constexpr std::string_view kFlagFalse = "false";

    static constexpr std::string_view kNotInitialised =
        "PanelManager: no default context (Init not called, or it is gone); no panel is usable";
    static constexpr std::string_view kUnknownBefore = "PanelManager: panel '";
    static constexpr std::string_view kUnknownAfter = "' is not in the panel table";
    static constexpr std::string_view kNoPathBefore = "PanelManager: panel '";
    static constexpr std::string_view kNoPathAfter = "' has no resource path";
    static constexpr std::string_view kNoObjectBefore = "PanelManager: panel '";
    static constexpr std::string_view kNoObjectAfter = "' is neither under the static root nor a loadable resource";
    static constexpr std::string_view kNoBackBefore = "PanelManager: main panel '";
    static constexpr std::string_view kNoBackAfter = "' has no other main panel to go back to";
    static constexpr std::string_view kBindBeforeInit = "PanelManager.Bind: Init not called; sub-panel ignored:";
    static constexpr std::string_view kBadFlagBefore = "PanelManager: a flag of panel '";
    static constexpr std::string_view kBadFlagMiddle = "' is not a boolean: '";
    static constexpr std::string_view kBadFlagAfter = "'";

    // Horizontal local units a slide covers, its seconds and its easing.
    static constexpr float kSlideDistance = 1080.f;
    static constexpr float kSlideTime = 0.8f;

    // A panel table flag that is not a boolean.
    class FlagFormatError : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };

    // Called once by the shell at start.
    static void Init(engine::Behaviour* pContext, PanelTable pPanelArr, engine::GameObject* pPanelRoot,
                     engine::GameObject* pPanelRootStatic);
    // First call: pContext becomes the default context and pPanelArr the table. Later calls add
    // the entries, with pContext as the context of each.
    static void Bind(engine::Behaviour* pContext, const PanelTable& pPanelArr);
    // A script declaring its own popup: the panel's handlers run on pContext.
    static void Bind(IPanel* pContext, std::string_view name, std::vector<std::string> attr);
    static void SetPanelContext(std::string_view name, engine::Behaviour* pContext);

    // Shows by name, making the module on first use; EmptyModule when refused (a slide running,
    // an unusable name) or failed. initOnly makes the module (or updates its parameter) only.
    static PanelModule::Ptr ShowPanel(std::string_view name, PanelValue param = {}, bool initOnly = false);
    // Shows a module; while a slide runs only the modal dialog is shown.
    static PanelModule::Ptr ShowPanel(const PanelModule::Ptr& module);
    static PanelModule::Ptr GetPanel(std::string_view name, bool initIfEmpty = false);
    // A module without handlers or script: a new unregistered one for an empty name, else the
    // module of that name, else a new one registered under it.
    static PanelModule::Ptr GetPanel(std::string_view pName, engine::GameObject* pObj);
    static void ClosePanel(const PanelModule::Ptr& module, bool isCancel = false);
    static void ClosePanel(std::string_view name, bool isCancel = false);
    static void CloseTopPanel();
    // Shows the previous main panel; false when there is none.
    static bool GoBack();
    // Shows the modal dialog with the texts and returns its module (for OnConfirm / OnCancel).
    static PanelModule::Ptr ShowModal(std::string_view content, bool showCancel = false, std::string_view icon = {},
                                      std::string_view confirmTxt = kModalDefaultConfirm);
    // A node of EmptyModule for the scene object found by name or root path (empty when none).
    static UINode::Ptr GetNode(std::string_view query);
    template <class T>
    static T GetVar(std::string_view panelName, std::string_view varName) {
        return GetPanel(panelName, false)->GetVar<T>(varName);
    }
    static std::optional<std::string> GetTopPanelName();
    static bool IsInGame(std::string_view gamePanelName);
    // The name is unusable from now on; its static object is hidden.
    static void DisablePanel(std::string_view name);
    static void NoSlideAnim(std::string_view name);
    static void SetSlideNeighbor(std::string_view name, std::string_view left, std::string_view right);
    static void CanSlide(bool b);
    // A swipe or arrow on a panel root: a popup closes as a cancel, a main panel shows its left
    // (toRight) or right neighbour.
    static void SlideHorizontal(engine::GameObject* go, bool toRight);
    static void SlidePanelTo(engine::Transform* trans, engine::Vector3 targetPos, std::function<void()> cbk = {});
    static void SlideWorldIn(engine::Transform* trans, std::function<void()> cbk = {});
    static void SlideWorldOut(engine::Transform* trans, std::function<void()> cbk = {});
    static void MarkAnimating(bool isAnimating);
    static void AddUpdate(IPanel* panel);
    static void DelUpdate(IPanel* panel);
    // Once per frame, from the shell's update.
    static void Update();

    // Validity check of a name (warns, except for disabled names).
    static bool IsValidPanel(std::string_view name);
    // Never null; compare results with it.
    static const PanelModule::Ptr& EmptyModule();
    // The default context behaviour (null before Init or once destroyed).
    static engine::Behaviour* Context();
    static PanelModule::Ptr TopModule();
    static PanelModule::Ptr MainModule();
    static PanelModule::Ptr PrevMainModule();
    static std::vector<PanelModule::Ptr> Popups();
    static int AnimatingCount();
    static bool SlideEnabled();

    // Tests: back to the state before Init (also done by the engine's reset).
    static void Reset();

private:
    static bool IsMainPanel(const PanelModule& module);
    static bool ParseFlag(std::string_view name, std::string_view text);
    // Sets the module's slideIn; true when the module has a neighbour entry.
    static bool ComputeSlideIn(PanelModule& module, bool replacesMain);
    static void ClearPopups();
    static void InitPanel(const PanelModule::Ptr& module);
    static void ActivatePanel(const PanelModule::Ptr& module, bool first);
    static void PostEnablePanel(const PanelModule::Ptr& module);
    static void DeactivatePanel(const PanelModule::Ptr& module);
    static void PausePanel(const PanelModule::Ptr& module);
    static void ResumePanel(const PanelModule::Ptr& module);
    static void SetupModal(const PanelModule::Ptr& module);
    static void FillModal(const PanelModule::Ptr& module, std::string_view content, bool showCancel,
                          std::string_view icon, std::string_view confirmTxt);
    static void RefreshUpdateArray();
    static void EnsureResetHook();
};
