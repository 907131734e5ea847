#pragma once
// The leaderboard of invited friends by advert count: first page from the model, later pages of
// pageSize fetched while the list sits at its bottom (at most once a second, up to 50 rows).
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/invite/FriendRebateData.h"

class ZyFriendRebateRankView : public ExtendsView {
    ENGINE_COMPONENT(ZyFriendRebateRankView, ExtendsView)
public:
    static constexpr std::string_view kRowPrefix = "rank_";
    static constexpr std::string_view kFirstBadge = "First";
    static constexpr std::string_view kSecondBadge = "Second";
    static constexpr std::string_view kThirdBadge = "Third";
    static constexpr std::string_view kRankNumber = "Rank";
    static constexpr std::string_view kNameText = "Name";
    static constexpr std::string_view kCountText = "Count";
    static constexpr std::string_view kHeaderRank = "Header/Rank";
    static constexpr std::string_view kHeaderName = "Header/Name";
    static constexpr std::string_view kHeaderCount = "Header/Count";
    static constexpr std::string_view kHeaderRankKey = "friend_rank_header_rank";
    static constexpr std::string_view kHeaderNameKey = "friend_rank_header_name";
    static constexpr std::string_view kHeaderCountKey = "friend_rank_header_count";
    static constexpr std::string_view kEmptyPageLog = "ZyFriendRebateRankView: the next leaderboard page is empty";
    static constexpr std::size_t kMaxRowsToPage = 49;
    static constexpr double kPageSeconds = 1;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> item;
    engine::Ref<engine::Transform> itemParent;
    engine::Ref<engine::ScrollRect> scroll;
    double lastTimer = 0;
    int pageIndex = 1;
    int pageSize = 20;
    int count = 0;  // rows of the last page received
    std::vector<InvitedTotalAds> inviteInfo;
    ENGINE_FIELDS(closeBtn, item, itemParent, scroll)

    void CloseView();
    // Adds the rows of the last page received (the last count entries of inviteInfo).
    void Page();
    void SetData(engine::GameObject* row, int n);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool requesting_ = false;
};
