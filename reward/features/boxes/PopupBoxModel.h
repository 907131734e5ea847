#pragma once
// The box pop-up. Refused at its daily cap it toasts the limit only while it shows its loading.
#include "reward/core/views/ViewModel.h"

class PopupBoxModel : public ViewModel<PopupBoxModel> {
public:
    PopupBoxModel() { sceneType = SceneType::PopupBox; }

    void Show(Listener listener) override;
    void ShowWithLoading(Listener listener);
    void ShowWithoutLoading(Listener listener);
    void ReqStar(Action success, Action fail) override;
    void ReqFinished(Action /*success*/, Action /*fail*/) override {}

    bool isLoading = true;
    // Its name is the advert placement of the reward.
    SceneType source = SceneType::PopupBox;

protected:
    bool ToastsLimitAtCap() const override { return isLoading; }
};
