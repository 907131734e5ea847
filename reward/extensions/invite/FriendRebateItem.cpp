#include "reward/extensions/invite/FriendRebateItem.h"

#include "engine/GameObject.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/invite/InviteTexts.h"

ENGINE_REGISTER_COMPONENT(FriendRebateItem)

using namespace InviteTexts;

std::string FriendRebateItem::IdText(const std::string& userId) {
    return SDKLanguageManager::Ins().GetTextByKey(kFriendIdLabelKey) + std::string(kSeparator) + userId;
}

void FriendRebateItem::Show(const std::string& userId, int num, bool withSuffix) {
    if (engine::Text* text = Id.Get()) text->SetText(IdText(userId));
    if (engine::Text* text = Number.Get())
        text->SetText(SDKLanguageManager::Ins().GetTextByKey(kAdCountLabelKey) + std::string(kAdCountOpening) +
                      std::to_string(num) + (withSuffix ? std::string(kAdCountSuffix) : std::string()));
    gameObject()->SetActive(true);
}

void FriendRebateItem::ShowContent(const InvitedAdRebates& info) {
    if (engine::Text* text = CountTxt.Get()) text->SetText(DoubleExtensions::ToCurrencyString(info.coin, true));
    Show(info.userId, info.num, true);
}

void FriendRebateItem::ShowContent(const OldInvitedAdRebates& info) {
    if (engine::Text* text = CountTxt.Get()) text->SetText(std::string());
    Show(info.userId, info.num, false);
}
