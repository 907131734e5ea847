#pragma once
// Sorting layers of the project: named draw groups in draw order. "Default" always exists with id 0;
// the other layers get ids 1, 2, ... in the order they were declared, so ids stay put when the
// draw order changes only by moving Default.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    static constexpr int kDefaultId = 0;
    static constexpr const char* kDefaultName = "Default";

    struct Layer {
        int id = 0;
        std::string name;
        int value = 0;  // position in draw order; higher draws on top
    };

    // Declares the layers in draw order; "Default" is put first when the list lacks it, duplicates
    // and empty names are dropped. Back to only "Default" on Engine::Reset.
    static void SetLayers(const std::vector<std::string>& namesInDrawOrder);
    static const std::vector<Layer>& layers();

    // Id of the named layer; kDefaultId for an unknown name.
    static int NameToID(std::string_view name);
    // Name of the layer; empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // Draw position of the layer; 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }
};

}  // namespace engine
