#pragma once
// The daily tasks' guide page: its one button closes it and opens the daily tasks.
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "reward/extensions/core/ExtendsView.h"

class ZyDailyTaskGuideView : public ExtendsView {
    ENGINE_COMPONENT(ZyDailyTaskGuideView, ExtendsView)
public:
    engine::Ref<engine::Button> btn;
    ENGINE_FIELDS(btn)

    void Start() override;
    // Nothing while locked; else closes (with the quit report) and opens the daily tasks.
    void OnBtnClick();
};
