/*
 * Looks the manager up once and leaves the delay to its PlayClip.
 */
#include "slot/presentation/sound/StartSound.h"

#include "slot/presentation/sound/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(StartSound)

void StartSound::Start() {
    if (SoundMaster* master = SoundMaster::Instance()) master->PlayClip(delay, startClip);
}
