#pragma once
// Boot wiring: registers the shell's and the reward layer's answers to the services the lower
// layers ask for (currency and language for the foundation; slot block, double, collect, scatter,
// spin hook, refill advert and payout for the machine). Call once at boot, before the first scene.
class ShellServices {
public:
    static void Register();
    // Forgets them all: the lower layers then go on without.
    static void Clear();
};
