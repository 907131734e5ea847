/*
 * Hands the command line and a desktop display provider to GameMain.
 */
#include "app/GameMain.h"
#include "engine/display/DesktopDisplays.h"

int main(int argc, char** argv) {
    engine::display::DesktopDisplays displays;
    return GameMain(argc, argv, &displays);
}
