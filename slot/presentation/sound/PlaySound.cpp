/*
 * Passes the clip and its delay to the sound manager, without a callback.
 */
#include "slot/presentation/sound/PlaySound.h"

#include "slot/presentation/sound/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(PlaySound)

void PlaySound::PlayClip() {
    if (SoundMaster* master = SoundMaster::Instance()) master->PlayClip(delay, clip);
}
