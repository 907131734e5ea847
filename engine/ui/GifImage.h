#pragma once
// Plays an animated GIF in the raw image of its object: each frame's picture for its delay, in a
// loop. Load fetches the file from a web address and plays it; a download or decode failure leaves
// the raw image as it was and logs the reason. Frames advance on unscaled time (seconds).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/media/GifDecoder.h"

namespace engine {

class RawImage;

class GifImage : public Behaviour {
    ENGINE_COMPONENT(GifImage, Behaviour)
public:
    // A frame stored without a delay stays this long, as browsers show it.
    static constexpr float kDefaultDelaySeconds = 0.1f;
    static constexpr std::string_view kDownloadFailed = "GifImage: download failed: ";
    static constexpr std::string_view kNotGif = "GifImage: not a usable GIF: ";
    static constexpr std::string_view kSeparator = " ";

    ENGINE_FIELDS()

    // Downloads url and plays it; finishes when the GIF plays or the load failed. Started with
    // StartCoroutine on a behaviour that outlives the load (usually the caller). A later load wins:
    // an earlier one that ends after it changes nothing.
    Routine Load(std::string url);
    // Plays decoded frames from the first.
    void Play(std::shared_ptr<const GifAnimation> animation);
    void Stop();

    bool IsPlaying() const { return animation_ != nullptr; }
    int CurrentFrame() const { return frame_; }
    // True once a load has ended, with or without a picture.
    bool LoadEnded() const { return loadEnded_; }

    void Update() override;

private:
    void ShowFrame();
    RawImage* Target();

    std::shared_ptr<const GifAnimation> animation_;
    int frame_ = 0;
    float shown_ = 0.f;
    bool loadEnded_ = false;
    std::uint64_t loads_ = 0;
};

}  // namespace engine
