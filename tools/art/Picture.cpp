#include "Picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace art {
namespace {

constexpr int kSamples = 4;

float SegmentDistance(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = dx * dx + dy * dy;
    float t = length > 0.f ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length : 0.f;
    t = std::clamp(t, 0.f, 1.f);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), Rgba{0, 0, 0, 0}) {}

void Picture::Blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.f) return;
    Rgba& d = pixels_[static_cast<std::size_t>(y * width_ + x)];
    const float sa = static_cast<float>(c.a) / 255.f * coverage;
    const float da = static_cast<float>(d.a) / 255.f;
    const float outA = sa + da * (1.f - sa);
    if (outA <= 0.f) return;
    auto channel = [&](std::uint8_t s, std::uint8_t dst) {
        return static_cast<std::uint8_t>(std::lround((s * sa + dst * da * (1.f - sa)) / outA));
    };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), static_cast<std::uint8_t>(std::lround(outA * 255.f))};
}

void Picture::Paint(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
                    const std::function<Rgba(float, float)>& colour) {
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(width_ - 1, static_cast<int>(std::ceil(x1)));
    const int bottom = std::min(height_ - 1, static_cast<int>(std::ceil(y1)));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    hits += inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
                }
            }
            if (hits) Blend(x, y, colour(x + 0.5f, y + 0.5f), static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

void Picture::Circle(float cx, float cy, float radius, Rgba colour) { Ellipse(cx, cy, radius, radius, colour); }

void Picture::Ellipse(float cx, float cy, float rx, float ry, Rgba colour) {
    Paint(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [=](float x, float y) {
            const float u = (x - cx) / rx, v = (y - cy) / ry;
            return u * u + v * v <= 1.f;
        },
        [=](float x, float y) {
            // A light from the upper left.
            const float shade = std::clamp(((x - cx) / rx + (y - cy) / ry) * 0.25f + 0.5f, 0.f, 1.f);
            return Mix(Mix(colour, Rgba{255, 255, 255, colour.a}, 0.35f), Mix(colour, Rgba{0, 0, 0, colour.a}, 0.3f),
                       shade);
        });
}

void Picture::RoundRect(float x0, float y0, float x1, float y1, float radius, Rgba top, Rgba bottom) {
    Paint(
        x0, y0, x1, y1,
        [=](float x, float y) {
            const float qx = std::max(std::max(x0 + radius - x, x - (x1 - radius)), 0.f);
            const float qy = std::max(std::max(y0 + radius - y, y - (y1 - radius)), 0.f);
            return x >= x0 && x <= x1 && y >= y0 && y <= y1 && qx * qx + qy * qy <= radius * radius;
        },
        [=](float, float y) { return Mix(top, bottom, (y - y0) / std::max(y1 - y0, 1.f)); });
}

void Picture::Polygon(const std::vector<Point>& points, Rgba colour) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Point p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Paint(
        x0, y0, x1, y1,
        [&points](float x, float y) {
            bool in = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point a = points[i], b = points[j];
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
            }
            return in;
        },
        [colour](float, float) { return colour; });
}

void Picture::Line(Point a, Point b, float width, Rgba colour) {
    const float h = width * 0.5f;
    Paint(
        std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h,
        [=](float x, float y) { return SegmentDistance({x, y}, a, b) <= h; }, [colour](float, float) { return colour; });
}

void Picture::Text(const std::string& text, float cx, float cy, int height, Rgba fill, Rgba outline, int outlineWidth) {
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), height);
    if (!font) return;
    auto stamp = [&](Rgba colour, int outlinePixels) {
        TTF_SetFontOutline(font, outlinePixels);
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        if (!rgba) return;
        const int left = static_cast<int>(std::lround(cx - rgba->w * 0.5f));
        const int top = static_cast<int>(std::lround(cy - rgba->h * 0.5f));
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) Blend(left + x, top + y, colour, row[x * 4 + 3] / 255.f);
        }
        SDL_FreeSurface(rgba);
    };
    if (outlineWidth > 0) stamp(outline, outlineWidth);
    // The fill is centred on the outlined text, which is outlineWidth larger on each side.
    stamp(fill, 0);
    TTF_CloseFont(font);
}

void Picture::MotionBlur(int radius) {
    std::vector<Rgba> out(pixels_.size());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int yy = std::clamp(y + k, 0, height_ - 1);
                const Rgba& p = pixels_[static_cast<std::size_t>(yy * width_ + x)];
                const float pa = p.a / 255.f;
                r += p.r * pa;
                g += p.g * pa;
                b += p.b * pa;
                a += pa;
                ++n;
            }
            Rgba& d = out[static_cast<std::size_t>(y * width_ + x)];
            if (a > 0.f) d = {static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a), static_cast<std::uint8_t>(b / a),
                              static_cast<std::uint8_t>(std::lround(a / n * 255.f))};
        }
    }
    pixels_ = std::move(out);
}

bool Picture::Save(const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    for (int y = 0; y < height_; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    pixels_.data() + static_cast<std::size_t>(y * width_), static_cast<std::size_t>(width_) * 4);
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace art
