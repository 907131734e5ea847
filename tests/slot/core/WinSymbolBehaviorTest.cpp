// The symbol win animations on one tile below a machine: the base's first-frame look-up and the
// shared order counter, and the jump, blink, scale and sprite-sequence kinds.
#include "slot/core/WinSymbolBehavior.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "slot/SlotTestUtil.h"
#include "slot/core/WinJumpBehavior.h"
#include "slot/core/WinSpriteBlinkBehavior.h"
#include "slot/core/WinSpriteScaleBehavior.h"
#include "slot/core/WinSpriteSeqAnimBehavior.h"

namespace {

// Keeps what the base had found when it played.
class LookupProbe : public WinSymbolBehavior {
    ENGINE_COMPONENT(LookupProbe, WinSymbolBehavior)
public:
    // These are static, so a test can read them without holding the instance that played. SetUp
    // clears just the two counters; the other fields keep what the latest play wrote, so they mean
    // something only after plays has gone up.
    static inline int plays = 0;
    static inline int stops = 0;
    static inline SlotSymbol* symbol = nullptr;
    static inline SlotController* slot = nullptr;
    static inline std::shared_ptr<engine::Sprite> sprite;
    static inline int order = 0;
    static inline int layer = 0;
    void Play() override {
        ++plays;
        symbol = Symbol();
        slot = Slot();
        sprite = IconSprite();
        order = SortingOrder();
        layer = SortingLayerID();
    }
    void Stop() override { ++stops; }
};
ENGINE_REGISTER_COMPONENT(LookupProbe)

class WinSymbolBehaviorTest : public slottest::SlotTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, because the objects created below live in the
        // world it prepares.
        SlotTest::SetUp();
        LookupProbe::plays = LookupProbe::stops = 0;
        engine::GameObject* root = engine::GameObject::Create("Machine");
        slot = root->AddComponent<SlotController>();
        // The controller only has to be found above the tile and to hold the jump targets, so it
        // is disabled before the frame at the end of SetUp.
        slot->SetEnabled(false);
        engine::GameObject* tile = engine::GameObject::Create("Tile", root->transform());
        tile->transform()->SetPosition({2.f, 1.f, 0.f});
        renderer = tile->AddComponent<engine::SpriteRenderer>();
        // 5 and 3 differ from the 12 and 2 that the loose probe is given, so a value read from
        // this renderer cannot be mistaken for a default.
        renderer->sortingOrder = 5;
        renderer->sortingLayerID = 3;
        symbol = tile->AddComponent<SlotSymbol>();
        symbol->sR = renderer;
        icon = slottest::MakeSprite("s1");
        Frames(1);
    }

    // An inactive template object carrying T (and a sprite renderer), set as the tile's only
    // animation; returns the template's component.
    template <class T>
    T* UseTemplate(bool withRenderer = false) {
        engine::GameObject* go = engine::GameObject::Create("Anim");
        // The object is switched off before the behavior is added, so the template itself never
        // plays and the probe's counters stay at zero until a show.
        go->SetActive(false);
        // The channels differ, so the blink test can tell a fade of alpha from a change of colour:
        // it expects green to stay at 0.5 throughout.
        if (withRenderer) go->AddComponent<engine::SpriteRenderer>()->color = {1.f, 0.5f, 0.25f, 1.f};
        T* behavior = go->AddComponent<T>();
        behavior->winTag = "win";
        symbol->SetIcon(SlotIcon(icon, {behavior}, true), 1);
        return behavior;
    }
    template <class T>
    T* Playing() {
        // The tag must match the winTag set by UseTemplate. The cast gives null when nothing is
        // shown or another kind is, so callers assert the result before using it.
        symbol->ShowWinBehavior("win");
        Frames(1);  // the animation's first frame
        return dynamic_cast<T*>(symbol->winBehavior());
    }

    SlotController* slot = nullptr;
    SlotSymbol* symbol = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    std::shared_ptr<engine::Sprite> icon;
};

TEST_F(WinSymbolBehaviorTest, TheBaseFindsItsSymbolAtItsFirstFrameThenPlays) {
    UseTemplate<LookupProbe>();
    symbol->ShowWinBehavior("win");
    // Showing the animation does not play it yet; the look-up and Play wait for the next frame.
    EXPECT_EQ(LookupProbe::plays, 0);
    Frames(1);
    EXPECT_EQ(LookupProbe::plays, 1);
    EXPECT_EQ(LookupProbe::symbol, symbol);
    EXPECT_EQ(LookupProbe::slot, slot);
    EXPECT_EQ(LookupProbe::sprite, icon);
    EXPECT_EQ(LookupProbe::order, 5);
    EXPECT_EQ(LookupProbe::layer, 3);
    symbol->CancelWinShow();
    Frames(1);
    EXPECT_EQ(LookupProbe::stops, 1);

    // Alone, it takes its defaults.
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    auto* probe = loose->AddComponent<LookupProbe>();
    // Both defaults must be set before the next frame, since Play reads them there. With no symbol
    // or slot above it, the probe reports null for both and for the sprite.
    probe->defaultSortingOrder = 12;
    probe->defaultSortingLayerID = 2;
    Frames(1);
    EXPECT_EQ(LookupProbe::symbol, nullptr);
    EXPECT_EQ(LookupProbe::slot, nullptr);
    EXPECT_EQ(LookupProbe::sprite, nullptr);
    EXPECT_EQ(LookupProbe::order, 12);
    EXPECT_EQ(LookupProbe::layer, 2);
    EXPECT_EQ(WinJumpBehavior().defaultSortingOrder, 10);
}

TEST_F(WinSymbolBehaviorTest, TheWinOrderCounterWrapsAfterAHundred) {
    int last = 0;
    // The calls return 1 to 100, then 0, then 1, so 100 itself is handed out and a full cycle has
    // 101 values. The loop ends on 100 only when the counter stands at 0 as the test begins.
    for (int i = 0; i < 100; ++i) last = WinSymbolBehavior::NextWinOrder();
    EXPECT_EQ(last, 100);
    EXPECT_EQ(WinSymbolBehavior::NextWinOrder(), 0);
    EXPECT_EQ(WinSymbolBehavior::NextWinOrder(), 1);
}

TEST_F(WinSymbolBehaviorTest, AJumpGrowsLeapsFallsAndIsGone) {
    UseTemplate<WinJumpBehavior>();
    // Without targets nothing jumps.
    WinJumpBehavior* jump = Playing<WinJumpBehavior>();
    ASSERT_TRUE(jump);
    EXPECT_FALSE(jump->jumpCopy);

    engine::GameObject* top = engine::GameObject::Create("Top");
    top->transform()->SetPosition({0.f, 10.f, 0.f});
    engine::GameObject* bottom = engine::GameObject::Create("Bottom");
    bottom->transform()->SetPosition({0.f, -10.f, 0.f});
    slot->topJumpTarget = top->transform();
    slot->bottomJumpTarget = bottom->transform();
    // This takes one number from the shared counter so that the next one, drawn by the jump, is
    // known. With order 7 the copy sorts at 5 + 7 + 1 = 13. The sum holds while order is below
    // 100, where the counter would wrap.
    const int order = WinSymbolBehavior::NextWinOrder();
    // The first show found no targets and made no copy, so the animation has to be shown again now
    // that they are set.
    jump = Playing<WinJumpBehavior>();
    ASSERT_TRUE(jump && jump->jumpCopy);
    engine::GameObject* copy = jump->jumpCopy.Get();
    auto* copyRenderer = copy->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(copyRenderer->sprite, icon);
    // The copy is drawn on layer 0, not on the tile's layer 3.
    EXPECT_EQ(copyRenderer->sortingLayerID, 0);
    EXPECT_EQ(copyRenderer->sortingOrder, 5 + order + 1);
    EXPECT_EQ(copy->transform()->parent(), jump->transform());

    Frames(13);  // the grow (0.2 s) is over
    EXPECT_NEAR(copy->transform()->localScale().x, 2.f, 1e-4f);
    float highest = 0.f;
    // The frame on which the leap ends is not fixed, so the highest point is collected over many
    // frames and compared with the top target's y of 10.
    for (int i = 0; i < 40; ++i) {  // the leap (0.5 s) and the start of the fall
        Frames(1);
        highest = std::max(highest, copy->transform()->position().y);
    }
    EXPECT_NEAR(highest, 10.f, 1e-3f);
    Frames(40);  // the fall and the shrink
    EXPECT_FALSE(jump->jumpCopy);
}

TEST_F(WinSymbolBehaviorTest, AJumpCancelledMidwayDestroysItsCopyAtOnce) {
    UseTemplate<WinJumpBehavior>();
    engine::GameObject* top = engine::GameObject::Create("Top");
    top->transform()->SetPosition({0.f, 10.f, 0.f});
    slot->topJumpTarget = top->transform();
    slot->bottomJumpTarget = engine::GameObject::Create("Bottom")->transform();
    WinJumpBehavior* jump = Playing<WinJumpBehavior>();
    ASSERT_TRUE(jump && jump->jumpCopy);
    // A separate reference is kept because the animation's own one may be gone after the cancel.
    // It reads as false once the object is destroyed.
    const engine::Ref<engine::GameObject> copy = jump->jumpCopy;
    // At 60 frames a second this is about 0.42 s: past the 0.2 s grow and before the leap ends at
    // 0.7 s. The tile stands at y = 1, so a greater height proves the copy has left it.
    Frames(25);  // leaping
    ASSERT_GT(copy->transform()->position().y, 1.f);
    symbol->CancelWinShow();
    // No frame runs between the cancel and this check, so the copy must be destroyed within
    // CancelWinShow itself.
    EXPECT_FALSE(copy);
    Frames(120);  // its tweens must not touch it any more (the sanitizer build watches)
    EXPECT_FALSE(symbol->winBehavior());
}

TEST_F(WinSymbolBehaviorTest, ABlinkFadesCountTimesAtLeastOnce) {
    struct Case {
        int count;
        int blinks;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.count);
        UseTemplate<WinSpriteBlinkBehavior>(true)->count = c.count;
        const int order = WinSymbolBehavior::NextWinOrder();
        auto* blink = Playing<WinSpriteBlinkBehavior>();
        ASSERT_TRUE(blink);
        // The count is corrected on the playing animation: 0 becomes 1, while 1 and 3 stay as they
        // are.
        EXPECT_EQ(blink->count, c.blinks);
        auto* own = blink->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(own->sortingOrder, 5 + order + 1);
        // A blink dips to nearly clear (a reused tween record may step the fade in within the
        // frame the fade out ends).
        int blinks = 0;
        bool low = false;
        for (int i = 0; i < 60 * 3; ++i) {
            Frames(1);
            // Only the step from above 0.05 to below it counts. Alphas of 0.2, 0.04, 0.01, 0.3
            // make one blink, not two, which is why low is updated after this test.
            if (own->color.a < 0.05f && !low) ++blinks;
            low = own->color.a < 0.05f;
            EXPECT_EQ(own->color.g, 0.5f);
        }
        EXPECT_EQ(blinks, c.blinks);
        EXPECT_EQ(own->color.a, 1.f);
        // The show is ended and a frame run, so nothing of this case is still fading when the next
        // template is set.
        symbol->CancelWinShow();
        Frames(1);
    }
}

TEST_F(WinSymbolBehaviorTest, AScaleAlwaysEndsAtTheStartScale) {
    const engine::Vector3 start{0.8f, 0.8f, 1.f};
    for (const bool stopMidway : {false, true}) {
        SCOPED_TRACE(stopMidway);
        symbol->transform()->SetLocalScale(start);
        UseTemplate<WinSpriteScaleBehavior>()->count = 2;
        auto* scale = Playing<WinSpriteScaleBehavior>();
        ASSERT_TRUE(scale);
        // The scale to return to is taken from the symbol when the animation plays, so the symbol
        // must be given its scale before the show.
        EXPECT_EQ(scale->startScale, start);
        Frames(8);
        EXPECT_GT(symbol->transform()->localScale().x, start.x);
        // The growth is capped at a tenth: from 0.8 the scale may reach 0.88, with a small margin
        // for rounding.
        EXPECT_LE(symbol->transform()->localScale().x, start.x * 1.1f + 1e-5f);
        if (stopMidway) {
            symbol->CancelWinShow();
            Frames(1);
        } else {
            Frames(60);
        }
        // The comparison is exact, so both a finished and a cancelled animation must put back the
        // stored scale and not merely come close to it.
        EXPECT_EQ(symbol->transform()->localScale(), start);
        symbol->CancelWinShow();
        Frames(1);
    }
}

TEST_F(WinSymbolBehaviorTest, ASpriteSequenceHidesTheSymbolUntilItsShowIsCancelled) {
    UseTemplate<WinSpriteSeqAnimBehavior>(true);
    const int order = WinSymbolBehavior::NextWinOrder();
    auto* sequence = Playing<WinSpriteSeqAnimBehavior>();
    ASSERT_TRUE(sequence);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(sequence->GetComponent<engine::SpriteRenderer>()->sortingOrder, 5 + order + 1);
    symbol->CancelWinShow();
    // The tile's own renderer is switched on again inside CancelWinShow, with no frame in between,
    // so the symbol does not stay hidden for a frame.
    EXPECT_TRUE(renderer->enabled());
}

}  // namespace
