#pragma once
// The symbol grid under a scratch card's cover: nine cells, exactly three showing the card's award
// symbol and the other six six different other symbols. Symbol ids index randomImages; an id or
// cell outside the lists is refused with a log line, never read.
#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/world/Animation.h"
#include "engine/world/Material.h"

class CardItem : public engine::Behaviour {
    ENGINE_COMPONENT(CardItem, engine::Behaviour)
public:
    static constexpr std::string_view kIconName = "Icon";

    engine::Ref<engine::Image> cardIcon;  // none in the template: the child image named kIconName
    int cardId = 0;
    engine::Ref<engine::Animation> ani;  // none in the template: the cell's own animation
    ENGINE_FIELDS(cardIcon, cardId, ani)

    void SetIcon(int id, std::shared_ptr<engine::Sprite> sprite, std::shared_ptr<engine::Material> grayMat);
    void PlayAni();
    void StopAni();

    void Awake() override;
};

class CardLayout : public engine::Behaviour {
    ENGINE_COMPONENT(CardLayout, engine::Behaviour)
public:
    static constexpr int kSymbolCount = 8;
    static constexpr int kCellCount = 9;
    static constexpr int kAwardCells = 3;
    static constexpr std::string_view kBadAwardLog = "CardLayout: award symbol outside the symbols:";

    std::vector<std::shared_ptr<engine::Sprite>> randomImages;
    std::vector<engine::Ref<CardItem>> items;
    std::shared_ptr<engine::Material> grayMat;
    int awardId = 0;
    ENGINE_FIELDS(randomImages, items, grayMat, awardId)

    // Cell index -> symbol id of the last layout.
    std::map<int, int> cardDic;
    std::vector<int> tempIndexList;
    std::vector<int> tempIdList;

    void Layout(int award);
    void ResetLayout();
    void PlayAwardCardAni();
};
