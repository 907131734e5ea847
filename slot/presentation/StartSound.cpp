/*
 * Plays its start clip through the sound master, after starting, with its delay.
 */
#include "slot/presentation/StartSound.h"

#include "slot/presentation/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(StartSound)

void StartSound::Start() {
    if (SoundMaster* master = SoundMaster::Instance()) master->PlayClip(delay, startClip);
}
