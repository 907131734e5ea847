/*
 * Passes a build index to the live SceneLoader, on request or from a coroutine that Start begins;
 * autoLoad is read before the delay, the scene index after it.
 */
#include "slot/presentation/scenes/SceneLoadHelper.h"

#include "slot/presentation/scenes/SceneLoader.h"

ENGINE_REGISTER_COMPONENT(Vantor::SceneLoadHelper)

namespace Vantor {

void SceneLoadHelper::Start() { StartCoroutine(AutoLoad()); }

engine::Routine SceneLoadHelper::AutoLoad() {
    if (!autoLoad) co_return;
    co_await engine::WaitForSeconds(autoLoadDelay);
    LoadSceneByIndex(autoLoadSceneIndex);
}

void SceneLoadHelper::LoadSceneByIndex(int scene) {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadScene(scene);
}

}  // namespace Vantor
