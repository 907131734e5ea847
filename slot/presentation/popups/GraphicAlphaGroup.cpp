/*
 * Records the alpha of each object under a root and later sets or scales the alpha of all of them
 * together. A group keeps two lists: members_, which the alpha calls walk, and roots_, which
 * SetActive walks. Build a group while the graphics still have their normal alpha, because that
 * moment fixes what a factor of 1 means.
 */
#include "slot/presentation/popups/GraphicAlphaGroup.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

GraphicAlpha::GraphicAlpha(engine::GameObject* gameObject) : gameObject_(gameObject) {
    if (!gameObject) return;
    image_ = gameObject->GetComponent<engine::Image>();
    text_ = gameObject->GetComponent<engine::Text>();
    initActive_ = gameObject->activeSelf();
    if (text_) {
        initAlpha_ = text_->color.a;
    } else if (image_) {
        initAlpha_ = image_->color.a;
    }
    currentAlpha_ = initAlpha_;
}

void GraphicAlpha::SetAlpha(float a) {
    currentAlpha_ = a;
    if (engine::Text* text = text_.Get()) {
        text->color.a = a;
        text->SetVerticesDirty();
    }
    if (engine::Image* image = image_.Get()) {
        image->color.a = a;
        image->SetVerticesDirty();
    }
}

// Scales from the recorded alpha and not from the current one, so repeated calls do not add up: a
// recorded 0.6 with k 0.5 gives 0.3 every time.
void GraphicAlpha::SetAlphaK(float k) { SetAlpha(initAlpha_ * k); }

void GraphicAlpha::SetActive(bool b) {
    if (engine::GameObject* go = gameObject_.Get()) go->SetActive(b);
}

namespace {
void Collect(engine::GameObject* go, std::vector<GraphicAlpha>& out) {
    out.emplace_back(go);
    for (engine::Transform* child : go->transform()->children()) Collect(child->gameObject(), out);
}
}  // namespace

GraphicAlphaGroup::GraphicAlphaGroup(engine::GameObject* root) {
    if (!root) return;
    roots_.emplace_back(root);
    Collect(root, members_);
}

// The other group must not be this one, as a vector cannot insert a range of its own elements.
void GraphicAlphaGroup::Add(const GraphicAlphaGroup& group) {
    members_.insert(members_.end(), group.members_.begin(), group.members_.end());
    roots_.insert(roots_.end(), group.roots_.begin(), group.roots_.end());
}

void GraphicAlphaGroup::SetAlpha(float a) {
    for (GraphicAlpha& member : members_) member.SetAlpha(a);
}

void GraphicAlphaGroup::SetAlphaK(float k) {
    for (GraphicAlpha& member : members_) member.SetAlphaK(k);
}

// Descendants keep their own active flags, so a child that was switched off stays off when its
// root comes back.
void GraphicAlphaGroup::SetActive(bool b) {
    for (GraphicAlpha& root : roots_) root.SetActive(b);
}
