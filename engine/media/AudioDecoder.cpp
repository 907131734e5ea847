/*
 * Works out how long a sound plays from its file bytes; no samples are kept. The leading signature
 * picks the path: Ogg bytes go to vorbisfile through callbacks that share one Reader, WAV bytes go
 * to AudioClip::ReadWavLength as a stream. Decode builds on Length and fills in a clip's length
 * alone. Failures travel back as text in the result, with a format prefix once a format's own
 * method has been entered.
 */
#include "engine/media/AudioDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace engine {
namespace {

constexpr std::uint8_t kOggSignature[] = {'O', 'g', 'g', 'S'};
constexpr std::uint8_t kRiffSignature[] = {'R', 'I', 'F', 'F'};

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::uint8_t (&signature)[N]) {
    return bytes.size() >= N && std::memcmp(bytes.data(), signature, N) == 0;
}

// vorbisfile reads through these callbacks from the bytes in memory.
struct Reader {
    std::span<const std::uint8_t> bytes;
    // Stays within 0..bytes.size(); Read subtracts it unsigned, so a larger value would wrap to a
    // huge remainder.
    std::size_t offset = 0;
};

std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto* reader = static_cast<Reader*>(source);
    if (size == 0) return 0;
    // Hands out whole items, as fread does: with 10 bytes left, size 4 and count 5, this gives 2
    // items and moves 8 bytes. A result of 0 means the end of the data.
    const std::size_t items = std::min(count, (reader->bytes.size() - reader->offset) / size);
    std::memcpy(out, reader->bytes.data() + reader->offset, items * size);
    reader->offset += items * size;
    return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<Reader*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(reader->offset);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(reader->bytes.size());
    const ogg_int64_t target = base + offset;
    // A target equal to the size is accepted, since vorbisfile seeks to the end to measure the
    // stream. A refused seek leaves the offset as it was.
    if (target < 0 || target > static_cast<ogg_int64_t>(reader->bytes.size())) return -1;
    reader->offset = static_cast<std::size_t>(target);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->offset); }

std::string OggError(std::string_view reason) { return std::string(AudioDecoder::kOggPrefix) + std::string(reason); }

}  // namespace

AudioFormat AudioDecoder::Sniff(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kOggSignature)) return AudioFormat::OggVorbis;
    // RIFF is a container for other content too, so this is only a first guess; WavLength still
    // fails if the rest is not readable as WAV.
    if (StartsWith(bytes, kRiffSignature)) return AudioFormat::Wav;
    return AudioFormat::Unknown;
}

MediaResult<float> AudioDecoder::Length(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return MediaResult<float>::Fail(std::string(kEmpty));
    switch (Sniff(bytes)) {
        case AudioFormat::OggVorbis:
            return OggLength(bytes);
        case AudioFormat::Wav:
            return WavLength(bytes);
        case AudioFormat::Unknown:
            break;
    }
    return MediaResult<float>::Fail(std::string(kUnknownFormat));
}

MediaResult<float> AudioDecoder::OggLength(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return MediaResult<float>::Fail(OggError(kEmpty));
    Reader reader{bytes};
    OggVorbis_File file;
    // The null entry is the close callback: the bytes belong to the caller and the Reader to this
    // stack frame, so there is nothing to close.
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    const int opened = ov_open_callbacks(&reader, &file, nullptr, 0, callbacks);
    if (opened != 0) {
        // On failure the file needs no clearing.
        if (opened == OV_ENOTVORBIS) return MediaResult<float>::Fail(OggError(kNotVorbis));
        if (opened == OV_EBADHEADER || opened == OV_EVERSION) return MediaResult<float>::Fail(OggError(kBadHeader));
        return MediaResult<float>::Fail(OggError(kUnreadable));
    }
    // Link -1 asks for the total over all chained streams; a negative result is an error code, not
    // a time.
    const double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    if (seconds < 0) return MediaResult<float>::Fail(OggError(kNoLength));
    return {static_cast<float>(seconds), {}};
}

MediaResult<float> AudioDecoder::WavLength(std::span<const std::uint8_t> bytes) {
    std::string copy(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::istringstream in(std::move(copy));
    const std::optional<float> length = AudioClip::ReadWavLength(in);
    if (!length) return MediaResult<float>::Fail(std::string(kWavPrefix) + std::string(kNotWav));
    return {*length, {}};
}

MediaResult<AudioClip> AudioDecoder::Decode(std::span<const std::uint8_t> bytes) {
    MediaResult<float> length = Length(bytes);
    if (!length) return MediaResult<AudioClip>::Fail(std::move(length.error));
    AudioClip clip;
    clip.length = *length.value;
    return {std::move(clip), {}};
}

}  // namespace engine
