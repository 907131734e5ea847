/*
 * Awake passes the whole game object to DontDestroyOnLoad, not just this component.
 */
#include "foundation/ui/DontDestroyObj.h"

#include "engine/GameObject.h"

ENGINE_REGISTER_COMPONENT(DontDestroyObj)

void DontDestroyObj::Awake() { engine::DontDestroyOnLoad(gameObject()); }
