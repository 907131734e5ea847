#pragma once
// One invited friend in the friend-rebate and old-invited lists: id, adverts watched and, on the
// friend-rebate page, the coins earned.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Text.h"
#include "reward/extensions/invite/FriendRebateData.h"
#include "reward/extensions/invite/OldInvitedData.h"

class FriendRebateItem : public engine::Behaviour {
    ENGINE_COMPONENT(FriendRebateItem, engine::Behaviour)
public:
    engine::Ref<engine::Text> Id;
    engine::Ref<engine::Text> Number;
    engine::Ref<engine::Text> CountTxt;
    ENGINE_FIELDS(Id, Number, CountTxt)

    void ShowContent(const InvitedAdRebates& info);
    void ShowContent(const OldInvitedAdRebates& info);

    // The id line: the localised label, the separator and the id.
    static std::string IdText(const std::string& userId);

private:
    void Show(const std::string& userId, int num, bool withSuffix);
};
