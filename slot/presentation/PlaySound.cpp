/*
 * Passes its delay and clip to the sound master, if there is one.
 */
#include "slot/presentation/PlaySound.h"

#include "slot/presentation/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(PlaySound)

void PlaySound::PlayClip() {
    if (SoundMaster* master = SoundMaster::Instance()) master->PlayClip(delay, clip);
}
