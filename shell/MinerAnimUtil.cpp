/*
 * Chains two tweens on one view and settles a single promise at the end of the chain. A missing
 * template, or a view destroyed between the tweens, also resolves it, so a caller waiting on the
 * text is not left hanging.
 */
#include "shell/MinerAnimUtil.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"

MinerAnimUtil::Promise MinerAnimUtil::MinerScoreAnim(engine::Vector3 position, std::string_view score) {
    Promise promise;
    engine::GameObject* view = InitGO(kScoreViewPath);
    if (!view) {
        promise.Resolve();
        return promise;
    }
    view->transform()->SetPosition(position);
    // The pop grows from zero, whatever scale a reused view still carries.
    view->transform()->SetLocalScale(engine::Vector3::zero());
    if (auto* text = view->GetComponentInChildren<engine::Text>(true))
        text->SetText(std::string(score));
    else if (auto* mesh = view->GetComponentInChildren<engine::TextMesh>(true))
        mesh->text = std::string(score);
    engine::Ref<engine::GameObject> ref = view;
    // The closure holds a Ref, not the raw pointer, because the view can be gone when the pop
    // ends.
    MoveScaleTo(view, std::nullopt, engine::Vector3::one(), kPopTime).Then([ref, promise] {
        engine::GameObject* shown = ref.Get();
        if (!shown) {
            promise.Resolve();
            return;
        }
        MoveScaleTo2(shown, kRise, engine::Vector3::zero(), kLeaveTime, true, kRestTime).Then([promise] {
            promise.Resolve();
        });
    });
    return promise;
}
