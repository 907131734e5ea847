#pragma once
// The points mall. So far: the game level the mall shows, which the game's level count sets.
class ZyPointsMallModel {
public:
    static void SetGameLevel(int level);
};
