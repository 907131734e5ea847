#pragma once
// The game's executable body: parses the command line, boots the first scene and runs the frame loop.
//   --window        play in a window, in real time unless --frames
//   --headless      no window (the default)
//   --screenshot F  after the frames, write the screen as PNG file F (drawn offscreen by the
//                   software renderer at 1080 x 1920 unless a window is open); without --frames,
//                   once the game panel is up
//   --frames N      run N frames of 1/60 s as fast as possible, then exit (headless runs, CI)
//   --data-dir DIR  folder of the saved state (default: the per-user data folder)
//   --assets DIR    folder of the shipped assets (default: the build's asset folder)
//   --scene NAME    first scene to load (default: the boot scene)
//   --spins N       boot to the game panel, then play N paid auto-spins of its machine headless and
//                   accelerated, print a line per spin and a summary, then exit; a new player unless
//                   --data-dir is given
//   --seed S        random seed of a spin run (default 1)
//   --bridge B      the reward layer's bridge: android (default; the local host answers it) or
//                   desktop (answers inside the program; its login never answers)
// Unless the host settings name a reward server, the game runs its own for the run (app/DesktopHost.h).
// Exit codes: 0 done, 1 the first scene could not be loaded (or, for a spin run, its game panel
// with the machine did not open), 2 bad command line, 3 a spin run stalled before its spins were
// played, 4 no window or picture could be opened, 5 the screenshot could not be written.
#include "engine/Display.h"

// displays opens windows and offscreen pictures; without it only headless runs are possible.
int GameMain(int argc, char** argv, engine::DisplayProvider* displays = nullptr);
