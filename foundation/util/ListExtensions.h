#pragma once
// List and map conveniences. A missing container is passed as a null pointer.
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/text/TextOf.h"
#include "foundation/util/ShuffleExtensions.h"

class ListExtensions {
public:
    static constexpr std::string_view kEmptyPick = "ListExtensions: random pick from an empty list";

    template <class C>
    static bool IsNullOrEmpty(const C* container) {
        return !container || container->empty();
    }
    template <class C>
    static bool IsNullOrEmpty(const C& container) {
        return container.empty();
    }

    // A lazy sequence of the elements as T*; reaching an element that is not a T throws
    // std::bad_cast.
    template <class T, class U>
    static auto ToEnumerable(const std::vector<U*>& target) {
        return target | std::views::transform([](U* item) -> T* {
                   if (!item) return nullptr;
                   T* cast = dynamic_cast<T*>(item);
                   if (!cast) throw std::bad_cast();
                   return cast;
               });
    }

    // Elements 0..index and the rest; index past the end gives (all, none), below 0 (none, all).
    template <class T>
    static std::vector<std::vector<T>> Split(const std::vector<T>& list, int index) {
        std::vector<std::vector<T>> parts(2);
        const auto n = static_cast<long long>(list.size());
        if (index < 0) {
            parts[1] = list;
        } else if (index >= n) {
            parts[0] = list;
        } else {
            parts[0].assign(list.begin(), list.begin() + index + 1);
            parts[1].assign(list.begin() + index + 1, list.end());
        }
        return parts;
    }
    template <class T>
    static std::vector<T> Join(const std::vector<T>& list, const std::vector<T>& addList) {
        std::vector<T> out(list);
        out.insert(out.end(), addList.begin(), addList.end());
        return out;
    }
    // The elements' texts joined by div; empty for a missing or empty list.
    template <class T>
    static std::string MakeString(const std::vector<T>* list, std::string_view div) {
        std::string out;
        if (!list) return out;
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (i > 0) out += div;
            out += TextOf((*list)[i]);
        }
        return out;
    }
    template <class T>
    static std::string MakeString(const std::vector<T>& list, std::string_view div) {
        return MakeString(&list, div);
    }
    // An element at a uniformly drawn index; a default value (with a warning) for an empty list.
    template <class T>
    static T GetRandomPos(const std::vector<T>& list) {
        if (list.empty()) {
            engine::Log::Warning(kEmptyPick);
            return T{};
        }
        return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    // Sum in 32-bit arithmetic (wrapping as such a sum does); 0 for a missing or empty list.
    static std::int32_t Sum(const std::vector<std::int32_t>* list) {
        std::uint32_t sum = 0;
        if (list) {
            for (std::int32_t v : *list) sum += static_cast<std::uint32_t>(v);
        }
        return static_cast<std::int32_t>(sum);
    }
    static std::int32_t Sum(const std::vector<std::int32_t>& list) { return Sum(&list); }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        ShuffleExtensions::Shuffle(list);
    }
};
