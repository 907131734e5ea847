/*
 * Feeds decoded GIF frames to a raw image. Load awaits the download, decodes the body and hands
 * the result to Play, which rewinds to the first frame and shows it. Update then moves the frame
 * index on with time, and ShowFrame copies the current picture to the target.
 */
#include "engine/ui/GifImage.h"

#include <cstdint>
#include <span>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/RawImage.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(GifImage)

Routine GifImage::Load(std::string url) {
    loadEnded_ = false;
    // The number taken here identifies this load; if another Load starts during the await, loads_
    // no longer matches and this one ends without touching any state.
    const std::uint64_t load = ++loads_;
    Ref<GifImage> self(this);
    const HttpResponse response = co_await HttpClient::Send(HttpRequest::Get(url), this);
    GifImage* image = self.Get();
    if (!image || image->loads_ != load) co_return;
    image->loadEnded_ = true;
    if (!response.Succeeded()) {
        const std::string reason = response.HasError() ? response.error : std::to_string(response.status);
        Log::Warning(std::string(kDownloadFailed) + reason + std::string(kSeparator) + url);
        co_return;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
    MediaResult<GifAnimation> decoded = GifDecoder::Decode(std::span<const std::uint8_t>(bytes, response.body.size()));
    if (!decoded) {
        Log::Warning(std::string(kNotGif) + decoded.error + std::string(kSeparator) + url);
        co_return;
    }
    image->Play(std::make_shared<const GifAnimation>(std::move(*decoded.value)));
}

void GifImage::Play(std::shared_ptr<const GifAnimation> animation) {
    // A null or frameless animation is stored as null, so frame_ can index frames wherever
    // animation_ is set.
    animation_ = animation && !animation->frames.empty() ? std::move(animation) : nullptr;
    frame_ = 0;
    shown_ = 0.f;
    ShowFrame();
}

void GifImage::Stop() { animation_ = nullptr; }

RawImage* GifImage::Target() { return GetComponent<RawImage>(); }

void GifImage::ShowFrame() {
    if (!animation_) return;
    if (RawImage* target = Target()) {
        const Texture& picture = animation_->frames[frame_].image;
        target->SetTexture(picture.width, picture.height, picture.pixels);
    }
}

void GifImage::Update() {
    if (!animation_ || animation_->frames.size() < 2) return;
    shown_ += Time::unscaledDeltaTime();
    bool changed = false;
    // One long tick can pass several frames: with delays of 0.25 and shown_ at 0.625, two frames
    // pass, 0.125 carries over, and only the last is uploaded.
    for (;;) {
        const float delay = animation_->frames[frame_].delaySeconds;
        const float stays = delay > 0.f ? delay : kDefaultDelaySeconds;
        if (shown_ < stays) break;
        shown_ -= stays;
        frame_ = (frame_ + 1) % static_cast<int>(animation_->frames.size());
        changed = true;
    }
    if (changed) ShowFrame();
}

}  // namespace engine
