#pragma once
// Asset stand-ins loaded by Resources: sprites by name and size, audio clips by name and length,
// text assets. Each remembers the resource path it came from. (Templates: engine/Template.h.)
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Reflect.h"

namespace engine {

// Base of loaded assets. name is the last part of the resource path; path is the resource path
// ('/' separated, no extension), empty for assets made at run time.
class Asset {
public:
    virtual ~Asset() = default;
    // Sets path and takes name from its last part.
    void SetPath(std::string_view resourcePath);
    std::string name;
    std::string path;
};

class Texture;

// Sprite: size in pixels, pixels per world unit (default 100) and the nine-slice border in pixels
// (x left, y bottom, z right, w top; all zero when it has none). A sprite made at run time from
// downloaded pixels keeps its texture and its pivot (0..1 of its size; the centre by default).
class Sprite : public Asset {
public:
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100.f;
    Vector4 border;
    std::shared_ptr<const Texture> texture;
    Vector2 pivot{0.5f, 0.5f};

    // A sprite over the whole texture with the given pivot.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, Vector2 pivot = {0.5f, 0.5f});

    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    // Width and height in pixels from a PNG header; nullopt when the data is not a PNG.
    static std::optional<std::pair<int, int>> ReadPngSize(std::istream& in);

    ENGINE_FIELDS(width, height, pixelsPerUnit, border)
};

// Audio clip: length in seconds.
class AudioClip : public Asset {
public:
    float length = 0.f;

    // Length in seconds of the sample data of a WAV file; nullopt when it is not a readable WAV.
    static std::optional<float> ReadWavLength(std::istream& in);

    ENGINE_FIELDS(length)
};

// A text or binary file of the asset root, held whole.
// A font face by resource path (<path>.json descriptor); drawing uses the text metric, so the face
// only names what a renderer would load.
class Font : public Asset {
public:
    std::string familyName;
    int fontSize = 0;  // the face's own size in points, 0 when dynamic

    ENGINE_FIELDS(familyName, fontSize)
};

class TextAsset : public Asset {
public:
    std::string text;
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
};

}  // namespace engine
