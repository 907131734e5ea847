/*
 * Shows the invited-friends leaderboard and lengthens it while the list rests at its bottom. Awake
 * copies the page the model already holds into inviteInfo and Page turns it into rows; Update then
 * asks the model for the next page, whose answer is appended to inviteInfo before Page runs again.
 * count and inviteInfo work as a pair: count must hold the size of the batch just appended, since
 * Page derives from it where the new rows begin.
 */
#include "reward/extensions/invite/ZyFriendRebateRankView.h"

#include <string>

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"

ENGINE_REGISTER_COMPONENT(ZyFriendRebateRankView)

namespace {

// Returns null for a null root, a missing child or a child with no Text, so callers test the
// result and a prefab without that label is left as it is.
engine::Text* TextAt(engine::Transform* root, std::string_view path) {
    engine::Transform* child = root ? root->Find(std::string(path)) : nullptr;
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

void SetActive(engine::Transform* root, std::string_view path, bool active) {
    if (engine::Transform* child = root ? root->Find(std::string(path)) : nullptr) child->gameObject()->SetActive(active);
}

}  // namespace

void ZyFriendRebateRankView::Awake() {
    engine::Ref<ZyFriendRebateRankView> self(this);
    if (engine::Button* button = closeBtn.Get())
        button->onClick.AddListener([self] {
            if (ZyFriendRebateRankView* view = self.Get()) view->CloseView();
        });
    const ZyFriendRebateRankModel& model = ZyFriendRebateRankModel::Instance();
    // The pointer form of any_cast gives null when commonData holds another type; inviteInfo then
    // stays empty, count is 0 and Page adds no rows.
    if (const auto* rows = std::any_cast<std::vector<InvitedTotalAds>>(&model.commonData)) inviteInfo = *rows;
    pageSize = model.pageSize;
    count = static_cast<int>(inviteInfo.size());
    SDKExtendsReport::TrackInvitePageShow();
    // Starts the paging clock, so Update waits more than kPageSeconds after opening before its
    // first request.
    lastTimer = engine::Time::time();
    const SDKLanguageManager& language = SDKLanguageManager::Ins();
    if (engine::Text* text = TextAt(transform(), kHeaderRank)) text->SetText(language.GetTextByKey(kHeaderRankKey));
    if (engine::Text* text = TextAt(transform(), kHeaderName)) text->SetText(language.GetTextByKey(kHeaderNameKey));
    if (engine::Text* text = TextAt(transform(), kHeaderCount)) text->SetText(language.GetTextByKey(kHeaderCountKey));
    pageIndex = 1;
    Page();
}

void ZyFriendRebateRankView::Start() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::ad_leaderboard_page_show, std::nullopt);
}

void ZyFriendRebateRankView::CloseView() {
    if (isLockView) return;
    // sceneType is a member, so it is copied before Destroy and the quit report doesn't read it
    // from a destroyed view.
    const ExtendsSceneType scene = sceneType;
    Destroy();
    ZySDKExtends::ReportPage(ZySDKExtends::kPageQuitEvent, scene);
}

void ZyFriendRebateRankView::Page() {
    engine::GameObject* templateRow = item.Get();
    if (!templateRow) return;
    // The new rows are the last count entries: a short earlier page must not shift them past the end.
    const int first = static_cast<int>(inviteInfo.size()) - count;
    // After a first page of 20 and a second of 15, the size is 35 and count is 15, so first is 20
    // and the new rows are named rank_21 to rank_35.
    for (int i = 0; i < count; ++i) {
        const int n = first + i;
        engine::GameObject* row = engine::Instantiate(templateRow, itemParent.Get());
        row->transform()->SetLocalScale({1.f, 1.f, 1.f});
        row->SetName(std::string(kRowPrefix) + std::to_string(n + 1));
        row->SetActive(true);
        SetData(row, n);
    }
}

void ZyFriendRebateRankView::SetData(engine::GameObject* row, int n) {
    if (n < 0 || n >= static_cast<int>(inviteInfo.size())) return;
    engine::Transform* root = row->transform();
    // n counts from 0. The three leading rows show a badge in place of a number; n == 3 is the
    // first to show text, "4".
    SetActive(root, kFirstBadge, n == 0);
    SetActive(root, kSecondBadge, n == 1);
    SetActive(root, kThirdBadge, n == 2);
    SetActive(root, kRankNumber, n > 2);
    if (n > 2) {
        if (engine::Text* text = TextAt(root, kRankNumber)) text->SetText(std::to_string(n + 1));
    }
    if (engine::Text* text = TextAt(root, kNameText)) text->SetText(inviteInfo[n].userId);
    if (engine::Text* text = TextAt(root, kCountText)) text->SetText(std::to_string(inviteInfo[n].num));
}

void ZyFriendRebateRankView::Update() {
    const engine::ScrollRect* list = scroll.Get();
    // A first page shorter than pageSize is taken as the whole list. With full pages of 20 the
    // view asks at 20 and 40 rows and stops at 60, past kMaxRowsToPage.
    if (requesting_ || !list || inviteInfo.size() > kMaxRowsToPage ||
        inviteInfo.size() < static_cast<std::size_t>(pageSize) || list->verticalNormalizedPosition() > 0.f ||
        engine::Time::time() - lastTimer <= kPageSeconds) {
        return;
    }
    lastTimer = engine::Time::time();
    pageIndex += 1;
    // One page at a time: the bottom is still reached every second while the answer is on its way.
    requesting_ = true;
    engine::Ref<ZyFriendRebateRankView> self(this);
    ZyFriendRebateRankModel::ReqPage(
        pageIndex, pageSize,
        [self](const std::vector<InvitedTotalAds>& rows) {
            ZyFriendRebateRankView* view = self.Get();
            if (!view) return;
            view->requesting_ = false;
            view->count = static_cast<int>(rows.size());
            if (rows.empty()) {
                engine::Log::Error(kEmptyPageLog);
                return;
            }
            view->inviteInfo.insert(view->inviteInfo.end(), rows.begin(), rows.end());
            view->Page();
        },
        [self] {
            ZyFriendRebateRankView* view = self.Get();
            if (!view) return;
            // The same page is asked again at the next attempt.
            view->requesting_ = false;
            view->pageIndex -= 1;
        });
}
