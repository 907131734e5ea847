#pragma once
// One scratch card: its cover (an EraseMask), the symbol grid under it and the win row. The face
// index picks the cover picture; an index outside the pictures wraps round, and a card without
// pictures gets a plain cover of its own size.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/media/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/features/scratch/CardLayout.h"
#include "reward/features/scratch/EraseMask.h"

class ScratcherCard : public engine::Behaviour {
    ENGINE_COMPONENT(ScratcherCard, engine::Behaviour)
public:
    static constexpr float kSpacingDelay = 0.1f;
    static constexpr float kWinSpacing = 20.f;
    static constexpr engine::Color32 kPlainCover{170, 170, 178, 255};

    engine::Ref<CardLayout> cardLayout;
    engine::Ref<EraseMask> scratchers;
    engine::Ref<engine::Transform> winLayout;
    engine::Ref<engine::Image> coinIcon;
    engine::Ref<engine::Text> leftCount;
    ENGINE_FIELDS(cardLayout, scratchers, winLayout, coinIcon, leftCount)

    // Cover pictures by face index, set by code (pictures are no template data).
    std::vector<std::shared_ptr<engine::Texture>> cards;
    int cardId = 0;
    bool isAwardCard = false;

    void Layout(int cardIndex, bool isCurrentCard);
    void BindEraseEvent(std::function<void()> easerStart, std::function<void()> easerEnd,
                        std::function<void(double)> easerProgressUpdate);
    void SetCurCardEraseLock(bool locked);
    void UpdateWinlayout();
    void UpdateCardLayout();
    void SetSpacing();
    void PlayCardAwardAni();

    // The cover picture of a face index.
    std::shared_ptr<engine::Texture> Cover(int cardIndex) const;

private:
    engine::Routine DelayedSpacing();
};
