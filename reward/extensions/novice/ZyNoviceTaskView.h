#pragma once
// The new-user envelope's opening page: a box that bounces open on a tap and then hands over to the
// novice reward page. Taps and closes do nothing while the box opens.
#include <memory>
#include <string_view>

#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/Animation.h"
#include "reward/extensions/core/ExtendsView.h"

class ZyNoviceTaskView : public ExtendsView {
    ENGINE_COMPONENT(ZyNoviceTaskView, ExtendsView)
public:
    static constexpr std::string_view kIdleClip = "BoxIdle";
    static constexpr std::string_view kOpenSound = "GameEnsure";

    engine::Ref<engine::Button> root;
    engine::Ref<engine::Animation> boxAni;
    engine::Ref<engine::Image> title;
    std::shared_ptr<engine::Sprite> titleImgEn;
    std::shared_ptr<engine::Sprite> titleImgId;
    engine::Ref<engine::Transform> boxBtn;
    engine::Ref<engine::Transform> openBox;
    ENGINE_FIELDS(root, boxAni, title, titleImgEn, titleImgId, boxBtn, openBox)

    void Start() override;
    void OpenBox();
    void CloseView(bool isClickQuit);

private:
    void Opened();
};
