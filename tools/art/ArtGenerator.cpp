// Draws the game's own pictures: symbol tiles (with the blurred look they have while reels
// spin), the machine's buttons, block tiles, panels, frames and the background, and plays its
// few sounds into WAV files. Usage:
//   slot-art ASSET_DIR
// writes the PNGs under ASSET_DIR/sprites/... (and the nine-slice borders of the sliced ones) and
// the machine's sounds under ASSET_DIR/slot/audio/.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Picture.h"

namespace {

using art::Picture;
using art::Point;
using art::Rgba;

// Draws a fixed set of pictures from simple shapes and synthesises four sounds, then writes them
// all below one folder. main sets gRoot and the font before anything is drawn; the drawing
// functions return a Picture, which Save writes, and SaveBorder adds a border file for the
// stretchable frames. Sounds builds lists of notes that SaveSound mixes and writes. A file that
// cannot be written is reported and counted in gFailures while the run continues, and that count
// decides the exit code.
constexpr const char* kUsage = "usage: slot-art ASSET_DIR\n";
constexpr const char* kNotWritten = "slot-art: cannot write %s\n";
constexpr const char* kNoFonts = "slot-art: the font library did not start\n";
constexpr const char* kBoldFace = "DejaVuSans-Bold.ttf";
constexpr const char* kPngExtension = ".png";
constexpr const char* kSpriteExtension = ".sprite.json";
// Labels drawn on the pictures.
constexpr const char* kBarLabel = "BAR";
constexpr const char* kSevenLabel = "7";
constexpr const char* kWildLabel = "WILD";
constexpr const char* kScatterLabel = "SCATTER";
constexpr const char* kSpinLabel = "SPIN";
constexpr const char* kAutoLabel = "AUTO";
// Where the pictures and sounds go, under the asset folder.
constexpr const char* kSymbolFolder = "sprites/slot/";
constexpr const char* kBlurSuffix = "_blur";
constexpr const char* kSpinButton = "sprites/slot/spin_button";
constexpr const char* kAutoSpinButton = "sprites/slot/auto_spin_button";
constexpr const char* kBlockPrefix = "sprites/blocks/block_";
constexpr const char* kPanel = "sprites/ui/panel";
constexpr const char* kGoldFrame = "sprites/ui/frame_gold";
constexpr const char* kReelWindow = "sprites/ui/reel_window";
constexpr const char* kButton = "sprites/ui/button";
constexpr const char* kBackground = "sprites/ui/background";
constexpr const char* kSpinSound = "slot/audio/spin";
constexpr const char* kWinCoinsSound = "slot/audio/win_coins";
constexpr const char* kWinFreeSpinsSound = "slot/audio/win_free_spins";
constexpr const char* kLooseSound = "slot/audio/loose";
constexpr const char* kRiffTag = "RIFF";
// Two four-letter tags written in one go; the trailing space belongs to the second and must stay.
constexpr const char* kWaveFormatTags = "WAVEfmt ";
constexpr const char* kDataTag = "data";
// The symbols use fixed coordinates for a 256-pixel tile, with 128 as the middle. Changing this
// number alone would resize the tile but not the drawing on it.
constexpr int kTile = 256;
constexpr int kBlurRadius = 18;
constexpr float kPi = 3.14159265f;

constexpr Rgba kInk{40, 24, 16, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kGold{255, 200, 40, 255};
constexpr Rgba kDeepGold{190, 110, 10, 255};

// Set once in main, before the first file is written.
std::filesystem::path gRoot;
int gFailures = 0;

void Save(const Picture& picture, const std::string& path) {
    // The path must be relative: joining an absolute one would drop gRoot.
    const auto file = gRoot / (path + kPngExtension);
    std::filesystem::create_directories(file.parent_path());
    if (!picture.Save(file.string())) {
        std::fprintf(stderr, kNotWritten, file.string().c_str());
        ++gFailures;
    }
}

// A sliced picture's border (pixels: left, bottom, right, top) for the engine's sprite loader.
void SaveBorder(const std::string& path, int border) {
    // Creates no folder of its own, so the picture with the same path has to be saved first.
    const auto file = gRoot / (path + kSpriteExtension);
    std::ofstream out(file);
    out << "{\"border\": {\"x\": " << border << ", \"y\": " << border << ", \"z\": " << border << ", \"w\": " << border
        << "}}\n";
    // A stream that failed to open stays failed through the writes above, so this one check covers
    // that case too.
    if (!out) {
        std::fprintf(stderr, kNotWritten, file.string().c_str());
        ++gFailures;
    }
}

// The cream tile every symbol stands on.
Picture Tile(Rgba top, Rgba bottom) {
    Picture p(kTile, kTile);
    // A dark rim from 6 to 250, then the face from 14 to 242, which leaves 8 pixels of rim visible
    // all round.
    p.RoundRect(6, 6, kTile - 6, kTile - 6, 34, Rgba{120, 70, 20, 255}, Rgba{80, 40, 10, 255});
    p.RoundRect(14, 14, kTile - 14, kTile - 14, 28, top, bottom);
    return p;
}

Picture Cherry() {
    Picture p = Tile({255, 250, 235, 255}, {240, 220, 190, 255});
    // The stems come first so that the leaf and the cherries cover their ends.
    p.Line({150, 60}, {95, 150}, 9, {60, 130, 30, 255});
    p.Line({150, 60}, {170, 160}, 9, {60, 130, 30, 255});
    p.Ellipse(165, 62, 30, 14, {70, 170, 50, 255});
    p.Circle(95, 170, 42, {210, 20, 40, 255});
    p.Circle(172, 178, 42, {200, 15, 35, 255});
    return p;
}

Picture Lemon() {
    Picture p = Tile({255, 252, 235, 255}, {235, 230, 190, 255});
    p.Ellipse(128, 132, 92, 66, {250, 215, 30, 255});
    // The two small ellipses stick out past the body, which spans 36 to 220, and form the lemon's
    // tips.
    p.Ellipse(38, 132, 14, 10, {235, 190, 20, 255});
    p.Ellipse(218, 132, 14, 10, {235, 190, 20, 255});
    return p;
}

Picture Orange() {
    Picture p = Tile({255, 248, 235, 255}, {240, 220, 195, 255});
    p.Circle(128, 140, 84, {250, 140, 20, 255});
    p.Ellipse(150, 60, 34, 15, {70, 160, 50, 255});
    p.Circle(128, 62, 7, {110, 80, 30, 255});
    return p;
}

Picture Plum() {
    Picture p = Tile({250, 245, 255, 255}, {225, 215, 240, 255});
    p.Ellipse(128, 140, 76, 88, {120, 40, 140, 255});
    p.Line({128, 56}, {140, 30}, 8, {90, 60, 20, 255});
    p.Ellipse(166, 44, 28, 12, {70, 150, 50, 255});
    return p;
}

Picture Grapes() {
    Picture p = Tile({245, 255, 240, 255}, {215, 235, 205, 255});
    p.Line({128, 60}, {128, 30}, 8, {90, 60, 20, 255});
    p.Ellipse(165, 46, 32, 13, {70, 150, 50, 255});
    const Rgba grape{90, 60, 170, 255};
    // Rows of 4, 3, 2 and 1 grapes, each centred on x = 128. The first row sits at 62, 106, 150
    // and 194, and the last grape at 128, 206. Steps of 44 and 40 are smaller than the diameter of
    // 50, so the grapes overlap into a bunch.
    for (int row = 0; row < 4; ++row) {
        const int count = 4 - row;
        for (int k = 0; k < count; ++k) {
            const float x = 128.f + (static_cast<float>(k) - (count - 1) * 0.5f) * 44.f;
            p.Circle(x, 86.f + row * 40.f, 25, grape);
        }
    }
    return p;
}

Picture Bell() {
    Picture p = Tile({255, 252, 235, 255}, {240, 225, 180, 255});
    std::vector<Point> body;
    for (int i = 0; i <= 24; ++i) {
        // Half a circle from pi to 2 pi. As y grows downwards this is the upper half: it starts at
        // (72, 110), peaks at (128, 54) and ends at (184, 110). The two points added afterwards
        // flare out to the rim.
        const float a = kPi + kPi * static_cast<float>(i) / 24.f;
        body.push_back({128.f + 56.f * std::cos(a), 110.f + 56.f * std::sin(a)});
    }
    body.push_back({196, 186});
    body.push_back({60, 186});
    p.Polygon(body, kDeepGold);
    std::vector<Point> shine;
    // The same outline shrunk to 88% around (128, 112), so the darker gold stays visible as an
    // edge. The corner (196, 186) moves to about (187.8, 177.1).
    for (Point q : body) shine.push_back({128.f + (q.x - 128.f) * 0.88f, 112.f + (q.y - 112.f) * 0.88f});
    p.Polygon(shine, kGold);
    p.RoundRect(48, 180, 208, 198, 8, kDeepGold, {150, 80, 0, 255});
    p.Circle(128, 210, 16, {150, 80, 0, 255});
    p.Circle(128, 48, 10, kDeepGold);
    return p;
}

Picture Bar() {
    Picture p = Tile({250, 250, 250, 255}, {215, 215, 220, 255});
    p.RoundRect(28, 88, 228, 168, 14, {40, 40, 50, 255}, {10, 10, 20, 255});
    p.Text(kBarLabel, 128, 128, 64, kWhite, {200, 30, 30, 255}, 3);
    return p;
}

Picture Seven() {
    Picture p = Tile({255, 250, 240, 255}, {240, 215, 200, 255});
    p.Text(kSevenLabel, 128, 128, 190, {230, 20, 30, 255}, {120, 0, 10, 255}, 6);
    return p;
}

Picture Wild() {
    Picture p = Tile({120, 40, 180, 255}, {40, 10, 90, 255});
    // Twelve faint rays, 30 degrees apart and about 14 degrees wide (0.12 radians to each side),
    // so that gaps remain between them. The label is drawn last to stay on top.
    for (int i = 0; i < 12; ++i) {
        const float a = kPi * 2.f * static_cast<float>(i) / 12.f;
        p.Polygon({{128, 128},
                   {128.f + 150.f * std::cos(a - 0.12f), 128.f + 150.f * std::sin(a - 0.12f)},
                   {128.f + 150.f * std::cos(a + 0.12f), 128.f + 150.f * std::sin(a + 0.12f)}},
                  {255, 255, 255, 40});
    }
    p.Text(kWildLabel, 128, 128, 72, kGold, {120, 30, 0, 255}, 4);
    return p;
}

Picture Scatter() {
    Picture p = Tile({20, 90, 170, 255}, {10, 40, 100, 255});
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, alternating between radius 96 and 42, make a five-pointed
        // star. Starting at -pi/2 puts the first tip straight up, at (128, 22).
        const float a = -kPi / 2.f + kPi * static_cast<float>(i) / 5.f;
        const float r = i % 2 == 0 ? 96.f : 42.f;
        star.push_back({128.f + r * std::cos(a), 118.f + r * std::sin(a)});
    }
    p.Polygon(star, kDeepGold);
    std::vector<Point> inner;
    // Shrinks the star around its own centre (128, 118), not the tile's, so the dark edge stays
    // even on opposite sides.
    for (Point q : star) inner.push_back({128.f + (q.x - 128.f) * 0.82f, 118.f + (q.y - 118.f) * 0.82f});
    p.Polygon(inner, kGold);
    p.Text(kScatterLabel, 128, 214, 34, kWhite, {10, 20, 60, 255}, 2);
    return p;
}

Picture RoundButton(const std::string& label, Rgba top, Rgba bottom) {
    Picture p(256, 128);
    // This dark base reaches 8 pixels below the coloured face, which gives the button its
    // thickness. The pale strip drawn after the face is the shine.
    p.RoundRect(4, 6, 252, 124, 56, {30, 30, 30, 200}, {10, 10, 10, 200});
    p.RoundRect(8, 4, 248, 116, 52, top, bottom);
    p.RoundRect(24, 10, 232, 50, 24, {255, 255, 255, 90}, {255, 255, 255, 10});
    p.Text(label, 128, 62, 48, kWhite, kInk, 3);
    return p;
}

Picture Block(Rgba colour) {
    Picture p(64, 64);
    // Lighter at the top and darker at the bottom, both mixed from the one given colour, so a new
    // block needs only a single colour.
    p.RoundRect(2, 2, 62, 62, 12, art::Mix(colour, kWhite, 0.35f), art::Mix(colour, Rgba{0, 0, 0, 255}, 0.35f));
    p.RoundRect(8, 6, 56, 22, 8, {255, 255, 255, 110}, {255, 255, 255, 20});
    return p;
}

// A sliced frame: an outer rim, an inner rim and a fill, each band of the given width.
Picture Frame(int size, int band, Rgba rim, Rgba rimDark, Rgba fillTop, Rgba fillBottom) {
    // The two rims share the band, half each, and the inner one runs its colours the other way
    // round, which makes the edge look bevelled. For size 64 and band 12 the shapes start at 0, 6
    // and 12, and the fill runs from 12 to 52.
    Picture p(size, size);
    const float s = static_cast<float>(size);
    p.RoundRect(0, 0, s, s, band * 1.5f, rim, rimDark);
    p.RoundRect(band * 0.5f, band * 0.5f, s - band * 0.5f, s - band * 0.5f, band, rimDark, rim);
    p.RoundRect(band, band, s - band, s - band, band * 0.6f, fillTop, fillBottom);
    return p;
}

// The machine's surroundings: deep purple, lighter at the top.
Picture Background() {
    Picture p(90, 160);
    // Radius 0 keeps the corners filled, so the gradient covers the whole picture.
    p.RoundRect(0, 0, 90, 160, 0, {80, 30, 120, 255}, {20, 10, 50, 255});
    return p;
}

// ---- Sounds: short synthesised tones, mono 16-bit ------------------------------------------------

constexpr int kSampleRate = 22050;
constexpr const char* kWavExtension = ".wav";

// A note of frequency hz from start for length seconds, with a quick attack and a decay.
struct Note {
    float start;
    // Sets both where the note is cut off and how fast it decays. A length of 0 yields no samples,
    // so the division by it is never reached.
    float length;
    float hz;
};

// Adds all notes into one float buffer and converts to 16 bits only at the end, so overlapping
// notes can exceed 1 while mixing and are limited once, after the volume is applied.
void SaveSound(const std::string& path, float seconds, const std::vector<Note>& notes, float volume) {
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    std::vector<float> mix(count, 0.f);
    for (const Note& note : notes) {
        const auto first = static_cast<std::size_t>(note.start * kSampleRate);
        const auto span = static_cast<std::size_t>(note.length * kSampleRate);
        // The second condition cuts off a note that runs past the end of the sound; one that
        // starts after the end adds nothing.
        for (std::size_t i = 0; i < span && first + i < count; ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            // Rises from 0 to 1 in 5 ms, about 110 samples, because starting at full strength
            // would click. The decay reaches e^-4, about 0.018, at the end of the note, so the cut
            // there is hardly heard.
            const float envelope = std::min(1.f, t / 0.005f) * std::exp(-4.f * t / note.length);
            // A square-ish tone: the fundamental with two odd overtones.
            const float w = 2.f * kPi * note.hz * t;
            // The highest note used, 1046.5 Hz, has its top overtone at 5232.5 Hz, well below the
            // 11025 Hz that this sample rate can carry.
            mix[first + i] += envelope * (std::sin(w) + std::sin(3.f * w) / 3.f + std::sin(5.f * w) / 5.f);
        }
    }
    const auto file = gRoot / (path + kWavExtension);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Writes the number as it lies in memory, which matches the WAV format on a little-endian
    // machine.
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes per sample: 2.5 seconds are 55125 samples, or 110250 bytes.
    const auto bytes = static_cast<std::uint32_t>(count * 2);
    out << kRiffTag;
    // What follows this field: 4 bytes for WAVE, 24 for the format block, 8 for the data header,
    // then the samples. 110250 bytes of sound give 110286.
    u32(36 + bytes);
    out << kWaveFormatTags;
    // Size of the format block, that is, of the six fields up to the bits per sample.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    // Bytes per second, then bytes per sample and bits per sample. All three depend on mono 16-bit
    // sound and must change together with it.
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    out << kDataTag;
    u32(bytes);
    for (float v : mix) {
        // Without the limit, a loud overlap would wrap round to the opposite sign and crackle.
        const float clipped = std::clamp(v * volume, -1.f, 1.f);
        // Full scale gives 32767 or -32767. The cast to unsigned keeps the bit pattern, so
        // negative samples are written correctly.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767.f))));
    }
    if (!out) {
        std::fprintf(stderr, kNotWritten, file.string().c_str());
        ++gFailures;
    }
}

void Sounds() {
    // The reels ticking past while they spin.
    std::vector<Note> ticks;
    // Each tick lasts 0.05 s and the next begins after 0.08 s, leaving a short silence between
    // them. The last runs from 2.32 to 2.37 s, inside the 2.5 s file.
    for (int i = 0; i < 30; ++i) ticks.push_back({i * 0.08f, 0.05f, i % 2 ? 880.f : 660.f});
    SaveSound(kSpinSound, 2.5f, ticks, 0.25f);
    // Coins: a bright arpeggio, twice.
    std::vector<Note> coins;
    const float chord[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int round = 0; round < 2; ++round) {
        // Notes start 0.1 s apart but last 0.35 s, so they ring into each other. The second round
        // begins at 0.6 s and its last note ends at 1.25 s, before the file does.
        for (int k = 0; k < 4; ++k) coins.push_back({round * 0.6f + k * 0.1f, 0.35f, chord[k]});
    }
    SaveSound(kWinCoinsSound, 1.5f, coins, 0.3f);
    // Free spins: a rising scale.
    std::vector<Note> rising;
    const float scale[] = {392.f, 440.f, 493.88f, 523.25f, 587.33f, 659.25f, 739.99f, 783.99f};
    // The last note starts at 1.26 s and ends at 1.66 s, within the 2 seconds. Adding notes means
    // checking this again, since SaveSound cuts off the rest.
    for (int k = 0; k < 8; ++k) rising.push_back({k * 0.18f, 0.4f, scale[k]});
    SaveSound(kWinFreeSpinsSound, 2.f, rising, 0.3f);
    // No win: two low falling notes.
    SaveSound(kLooseSound, 1.f, {{0.f, 0.4f, 330.f}, {0.3f, 0.6f, 247.f}}, 0.3f);
}

// One symbol: the name becomes its file name, and draw makes a fresh picture on each call.
struct Symbol {
    const char* name;
    std::function<Picture()> draw;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    gRoot = argv[1];
    // Needed before the first label is drawn, as is the font file set below.
    if (TTF_Init() != 0) {
        std::fputs(kNoFonts, stderr);
        return 1;
    }
    Picture::SetFontFile((std::filesystem::path(SLOT_FONT_DIR) / kBoldFace).string());

    const std::vector<Symbol> symbols{{"cherry", Cherry}, {"lemon", Lemon},   {"orange", Orange}, {"plum", Plum},
                                      {"grapes", Grapes}, {"bell", Bell},     {"bar", Bar},       {"seven", Seven},
                                      {"wild", Wild},     {"scatter", Scatter}};
    for (const Symbol& symbol : symbols) {
        Picture picture = symbol.draw();
        // The sharp picture is saved before the blur is applied to the same object; the other way
        // round, both files would show the blur.
        Save(picture, std::string(kSymbolFolder) + symbol.name);
        picture.MotionBlur(kBlurRadius);
        Save(picture, std::string(kSymbolFolder) + symbol.name + kBlurSuffix);
    }
    Save(RoundButton(kSpinLabel, {80, 210, 60, 255}, {20, 120, 20, 255}), kSpinButton);
    Save(RoundButton(kAutoLabel, {60, 150, 240, 255}, {20, 60, 160, 255}), kAutoSpinButton);

    const std::vector<std::pair<const char*, Rgba>> blocks{{"blue", {40, 110, 230, 255}},  {"green", {50, 180, 70, 255}},
                                                           {"orange", {245, 140, 30, 255}}, {"purple", {140, 60, 200, 255}},
                                                           {"red", {220, 40, 50, 255}},    {"yellow", {245, 210, 40, 255}}};
    for (const auto& [name, colour] : blocks) Save(Block(colour), std::string(kBlockPrefix) + name);

    // The band is 12 pixels but the border is twice that, because the rounded corners reach
    // further in: the fill's corner ends at 12 + 7.2 = 19.2. A border of 24 keeps the corners
    // whole and leaves 16 of the 64 pixels to stretch.
    constexpr int kFrameBand = 12;
    // Each frame is saved before its border file, since Save creates the folder that both go into.
    Save(Frame(64, kFrameBand, {120, 80, 170, 255}, {60, 30, 100, 255}, {250, 245, 255, 255}, {225, 215, 240, 255}),
         kPanel);
    SaveBorder(kPanel, 2 * kFrameBand);
    Save(Frame(64, kFrameBand, kGold, kDeepGold, {90, 20, 30, 255}, {40, 5, 15, 255}), kGoldFrame);
    SaveBorder(kGoldFrame, 2 * kFrameBand);
    Save(Frame(64, kFrameBand, {200, 160, 90, 255}, {110, 70, 20, 255}, {30, 20, 40, 255}, {15, 10, 25, 255}),
         kReelWindow);
    SaveBorder(kReelWindow, 2 * kFrameBand);
    Save(Frame(64, kFrameBand, {90, 220, 70, 255}, {20, 110, 20, 255}, {70, 190, 50, 255}, {30, 140, 30, 255}),
         kButton);
    SaveBorder(kButton, 2 * kFrameBand);
    Save(Background(), kBackground);
    Sounds();

    TTF_Quit();
    // One failed file is enough for exit code 1, so a build step notices an incomplete set even
    // though the remaining files were written.
    return gFailures == 0 ? 0 : 1;
}
