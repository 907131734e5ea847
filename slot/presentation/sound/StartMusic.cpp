/*
 * Looks the sound manager up once, at start, and makes no later attempt.
 */
#include "slot/presentation/sound/StartMusic.h"

#include "slot/presentation/sound/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(StartMusic)

void StartMusic::Start() {
    if (SoundMaster* master = SoundMaster::Instance()) master->SetMusicAndPlay(startClip);
}
