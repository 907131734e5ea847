#pragma once
// The payee confirmation page of gift cards and goods: the player types the e-mail address the
// prize goes to; the page binds it as the payee account, then withdraws. Named children: mail (the
// address input), ok and close.
#include <functional>
#include <string_view>

#include "engine/Reflect.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/mall/PointsMallEnum.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

namespace engine {
class InputField;
}

class ZyConfirmInformationView : public ExtendsView {
    ENGINE_COMPONENT(ZyConfirmInformationView, ExtendsView)
public:
    static constexpr std::string_view kMailName = "mail";
    static constexpr std::string_view kOkName = "ok";
    static constexpr std::string_view kCloseName = "close";
    ENGINE_FIELDS()

    void OKClick();
    void Start() override;

    PointsMallEnum pointsMallEnum = PointsMallEnum::None;
    ZyWithdrawInfo withdrawInfo;

private:
    engine::InputField* Mail() const;
    std::function<void()> _withdrawSuccess;
};
