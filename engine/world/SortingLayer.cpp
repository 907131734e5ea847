/*
 * Keeps one table of layers for the whole process, which SetLayers rebuilds and every lookup scans
 * from the front. The table starts with only the default layer, so lookups work before anything is
 * declared.
 */
#include "engine/world/SortingLayer.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {

struct LayerState {
    std::vector<SortingLayer::Layer> layers{{SortingLayer::kDefaultId, SortingLayer::kDefaultName, 0}};
    bool resetHooked = false;
};

LayerState& S() {
    static LayerState s;
    return s;
}

const SortingLayer::Layer* FindById(int id) {
    for (const auto& layer : S().layers) {
        if (layer.id == id) return &layer;
    }
    return nullptr;
}

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& namesInDrawOrder) {
    auto& s = S();
    // The hook is added once, on the first declaration; until then the table still holds its
    // initial content.
    if (!s.resetHooked) {
        s.resetHooked = true;
        Engine::AddResetHook([] { S().layers = {{kDefaultId, kDefaultName, 0}}; });
    }
    std::vector<std::string> names;
    for (const auto& name : namesInDrawOrder) {
        if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) continue;
        names.push_back(name);
    }
    // Default is added in front only when the caller did not place it.
    if (std::find(names.begin(), names.end(), kDefaultName) == names.end()) names.insert(names.begin(), kDefaultName);
    s.layers.clear();
    int nextId = kDefaultId + 1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Ids count the other layers while value is the position: Back, Default, Front get ids 1,
        // 0, 2 and values 0, 1, 2.
        const int id = names[i] == kDefaultName ? kDefaultId : nextId++;
        s.layers.push_back(Layer{id, names[i], static_cast<int>(i)});
    }
}

const std::vector<SortingLayer::Layer>& SortingLayer::layers() { return S().layers; }

int SortingLayer::NameToID(std::string_view name) {
    for (const auto& layer : S().layers) {
        if (layer.name == name) return layer.id;
    }
    return kDefaultId;
}

std::string SortingLayer::IDToName(int id) {
    const Layer* layer = FindById(id);
    return layer ? layer->name : std::string{};
}

bool SortingLayer::IsValid(int id) { return FindById(id) != nullptr; }

int SortingLayer::GetLayerValueFromID(int id) {
    const Layer* layer = FindById(id);
    // 0 is also the bottom layer's value; IsValid tells the two apart.
    return layer ? layer->value : 0;
}

}  // namespace engine
