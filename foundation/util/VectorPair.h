#pragma once
// A scalar (default 1) with a vector (default zero). Equal when the scalars are equal and the
// vectors are equal by the engine's vector equality.
#include "engine/Math.h"

class VectorPair {
public:
    float scalar = 1.f;
    engine::Vector3 vector;

    friend bool operator==(const VectorPair& a, const VectorPair& b) {
        return a.scalar == b.scalar && a.vector == b.vector;
    }
    // Pairs held by pointer: equal only when both exist, so two absent pairs are unequal.
    static bool Equal(const VectorPair* a, const VectorPair* b) { return a && b && *a == *b; }
};
