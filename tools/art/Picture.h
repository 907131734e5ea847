#pragma once
// A picture being drawn: RGBA pixels with anti-aliased shapes (each pixel is sampled 4 x 4 times),
// gradients, outlined text and a vertical motion blur. Coordinates are pixels, y down.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

Rgba Mix(Rgba a, Rgba b, float t);

struct Point {
    float x = 0, y = 0;
};

class Picture {
public:
    Picture(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Paints colour(x, y) where inside(x, y) holds, over what is there, within the box.
    void Paint(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
               const std::function<Rgba(float, float)>& colour);
    void Circle(float cx, float cy, float radius, Rgba colour);
    void Ellipse(float cx, float cy, float rx, float ry, Rgba colour);
    // A rounded rectangle filled with a vertical gradient from top to bottom.
    void RoundRect(float x0, float y0, float x1, float y1, float radius, Rgba top, Rgba bottom);
    void Polygon(const std::vector<Point>& points, Rgba colour);
    void Line(Point a, Point b, float width, Rgba colour);
    // Text centred at (cx, cy), height pixels tall, with an outline of outline pixels.
    void Text(const std::string& text, float cx, float cy, int height, Rgba fill, Rgba outline, int outlineWidth);
    // Smears the picture vertically over radius pixels (the look of a spinning reel).
    void MotionBlur(int radius);
    // Writes the picture as PNG; false when it could not be written.
    bool Save(const std::string& path) const;

    static void SetFontFile(std::string file) { fontFile_ = std::move(file); }

private:
    void Blend(int x, int y, Rgba colour, float coverage);
    int width_;
    int height_;
    std::vector<Rgba> pixels_;
    static inline std::string fontFile_;
};

}  // namespace art
