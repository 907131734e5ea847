#pragma once
// The promotion banner on a reward screen: a carousel of the client configuration's banner source
// (the Orvia offer wall's home placement or a Quelmor link). One image shows at a time in a
// 640-pixel window; at the source's interval the next slides in from the right. Two slots take
// turns, each with a GIF child and a plain image child. A press opens the offer.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/ui/RectTransform.h"

struct BannerItem;

class ZyBannerItem : public engine::Behaviour {
    ENGINE_COMPONENT(ZyBannerItem, engine::Behaviour)
public:
    static constexpr float kWidth = 640.f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr std::string_view kGifChild = "Gif";
    static constexpr std::string_view kImageChild = "Image";
    static constexpr std::string_view kPictureFolder = "sprites/ui";
    // The position text of the reports, filled with the shown image's number from 1.
    static constexpr std::string_view kPositionFormat = "{0}";
    // The type of the slide reports.
    static constexpr std::string_view kSlideType = "banner_slide";

    engine::Ref<engine::RectTransform> item0;
    engine::Ref<engine::RectTransform> item1;
    ENGINE_FIELDS(item0, item1)

    std::shared_ptr<BannerItem> bannerItem;
    int showCount = 0;  // slides completed; only grows

    // The last banner that woke, or null.
    static ZyBannerItem* Instance() { return instance_.Get(); }

    void Play();
    void UpdateItem(std::shared_ptr<BannerItem> item);
    void SetImage(engine::RectTransform* item, const std::string& url);
    // The image address slot i (0 or 1) was last given.
    const std::string& SlotUrl(int i) const { return slotUrls_[i == 0 ? 0 : 1]; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::RectTransform* Slot(int i) const { return (i == 0 ? item0 : item1).Get(); }
    void CancelPlay();
    void OnClick();
    std::map<std::string, std::string> Values(std::string_view type, int position) const;
    engine::Routine Repeat(float seconds);
    engine::Routine LoadGif(engine::Ref<engine::GameObject> gif, std::string url);

    static inline engine::Ref<ZyBannerItem> instance_;
    engine::RoutineHandle repeat_;
    bool repeating_ = false;
    std::array<std::string, 2> slotUrls_;
};
