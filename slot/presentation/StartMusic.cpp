/*
 * Hands its start clip to the sound master as music on start.
 */
#include "slot/presentation/StartMusic.h"

#include "slot/presentation/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(StartMusic)

void StartMusic::Start() {
    if (SoundMaster* master = SoundMaster::Instance()) master->SetMusicAndPlay(startClip);
}
