#pragma once
// The game's executable body: parses the command line, boots the first scene and runs the frame loop.
//   --frames N      run N frames of 1/60 s as fast as possible, then exit (headless runs, CI)
//   --data-dir DIR  folder of the saved state (default: the per-user data folder)
//   --assets DIR    folder of the shipped assets (default: the build's asset folder)
//   --scene NAME    first scene to load (default: the boot scene)
// Exit codes: 0 done, 1 the first scene could not be loaded, 2 bad command line.
int GameMain(int argc, char** argv);
