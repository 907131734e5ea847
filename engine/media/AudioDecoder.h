#pragma once
// The length of an audio clip from its file bytes: Ogg Vorbis or WAV.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/Assets.h"
#include "engine/media/MediaResult.h"

namespace engine {

enum class AudioFormat { Unknown, OggVorbis, Wav };

class AudioDecoder {
public:
    static constexpr std::string_view kEmpty = "no audio bytes";
    static constexpr std::string_view kUnknownFormat = "not an Ogg Vorbis or WAV clip";
    static constexpr std::string_view kOggPrefix = "Ogg Vorbis: ";
    static constexpr std::string_view kWavPrefix = "WAV: ";
    static constexpr std::string_view kNotVorbis = "not Vorbis audio";
    static constexpr std::string_view kBadHeader = "damaged headers";
    static constexpr std::string_view kNoLength = "length unknown";
    static constexpr std::string_view kUnreadable = "unreadable data";
    static constexpr std::string_view kNotWav = "not a readable WAV file";

    static AudioFormat Sniff(std::span<const std::uint8_t> bytes);
    // Seconds of sound, by signature.
    static MediaResult<float> Length(std::span<const std::uint8_t> bytes);
    static MediaResult<float> OggLength(std::span<const std::uint8_t> bytes);
    static MediaResult<float> WavLength(std::span<const std::uint8_t> bytes);
    // A clip of that length (no name or path: made at run time).
    static MediaResult<AudioClip> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
