#pragma once
// One-member records around a list, so the engine's JSON copy writes a list as an object with one
// array member ("list") and reads it back: pay tables, stored statistics, reel strips.
#include <utility>
#include <vector>

#include "engine/Reflect.h"

// A list of records.
template <class T>
class ListWrapper {
public:
    ListWrapper() = default;
    explicit ListWrapper(std::vector<T> list) : list(std::move(list)) {}

    std::vector<T> list;
    ENGINE_FIELDS(list)
};

// A list of plain values (integers, floats, texts).
template <class T>
class ListWrapperStruct {
public:
    ListWrapperStruct() = default;
    explicit ListWrapperStruct(std::vector<T> list) : list(std::move(list)) {}

    std::vector<T> list;
    ENGINE_FIELDS(list)
};
