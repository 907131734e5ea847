#pragma once
// The graphics of a window part (a background or a panel with everything under it), faded
// together: each records its alpha when the group is built, so a fade by a factor keeps the
// graphics' own transparency.
#include <vector>

#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One object's image and text with the alpha they had when recorded.
class GraphicAlpha {
public:
    explicit GraphicAlpha(engine::GameObject* gameObject);

    // The text's and the image's colours get alpha a (other channels unchanged).
    void SetAlpha(float a);
    // SetAlpha(initial alpha x k).
    void SetAlphaK(float k);
    void SetActive(bool b);

    float InitialAlpha() const { return initAlpha_; }
    float CurrentAlpha() const { return currentAlpha_; }

private:
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::GameObject> gameObject_;
    float initAlpha_ = 1.f;    // the text's alpha when there is a text, else the image's
    bool initActive_ = false;  // the active state when recorded
    float currentAlpha_ = 1.f;
};

class GraphicAlphaGroup {
public:
    GraphicAlphaGroup() = default;
    // The root and every descendant, depth first, children in order.
    explicit GraphicAlphaGroup(engine::GameObject* root);

    // Appends the other group's members and roots.
    void Add(const GraphicAlphaGroup& group);
    void SetAlpha(float a);
    void SetAlphaK(float k);
    // Active state of the roots only.
    void SetActive(bool b);

    const std::vector<GraphicAlpha>& Members() const { return members_; }

private:
    std::vector<GraphicAlpha> members_;
    std::vector<GraphicAlpha> roots_;
};
