// The scene loader: the input is read as a scene document and its roots are built into the active
// scene (Awake and OnEnable run), then torn down.
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    std::string error;
    if (auto document = engine::ParseJson(fuzz::Text(data, size), &error)) {
        const bool built = engine::SceneLoader::BuildDocument(*document, "Scene fuzz");
        const bool shaped = document->is_object() && document->contains(engine::SceneLoader::kRootsKey) &&
                            (*document)[engine::SceneLoader::kRootsKey].is_array();
        fuzz::Check(built == shaped, "a scene document is refused or taken against its shape");
        fuzz::Check(built || quiet.Count(engine::LogLevel::Error) > 0, "a refused scene document gives no error");
    } else {
        fuzz::Check(!error.empty(), "malformed JSON gives no parser message");
    }
    engine::Engine::Reset();
    return 0;
}
