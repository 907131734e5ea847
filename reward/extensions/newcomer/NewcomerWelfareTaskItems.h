#pragma once
// The task page's day tab and task row: plain objects over pooled copies of the page's templates,
// found by their children's names.
#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"

class NewcomerWelfareTaskItemBtn {
public:
    static constexpr std::string_view kLockName = "Lock";
    static constexpr std::string_view kSelectName = "Select";
    static constexpr std::string_view kRedPointName = "RedPoint";
    static constexpr std::string_view kLabelName = "Text";
    static constexpr std::string_view kDayFormatKey = "newcomer_day_format";

    int index = 0;
    int state = 0;
    bool isClick = false;
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::GameObject> lockGo;
    engine::Ref<engine::GameObject> selectGo;
    engine::Ref<engine::GameObject> redPoint;

    // Binds the tab; a click of an open tab calls clickEvent, a locked one calls lockedEvent.
    void Init(int dayIndex, engine::GameObject* object, std::function<void(int)> clickEvent,
              std::function<void()> lockedEvent);
    void SetState(int value);
    void ShowClick(bool value);
    void SetRedPoint(bool isShow);
};

class NewcomerWelfareTaskItem {
public:
    static constexpr std::string_view kTitleName = "Title";
    static constexpr std::string_view kCountName = "Count";
    static constexpr std::string_view kRewardName = "Reward";
    static constexpr std::string_view kGoName = "Go";
    static constexpr std::string_view kGetName = "Get";
    static constexpr std::string_view kReceivedName = "Received";
    static constexpr std::string_view kBarName = "Bar";
    static constexpr std::string_view kCountStr = "{0}/{1}";

    int index = 0;
    int _index = 0;
    bool unlock = false;
    engine::Ref<engine::GameObject> go;
    ZyNewcomerTaskItem data;

    // Fills the row; Go and Get call the page with the row index.
    void Init(int dayIndex, int rowIndex, engine::GameObject* object, const ZyNewcomerTaskItem& item, bool isUnlock,
              std::function<void(int)> goClick, std::function<void(int)> getClick);
};
