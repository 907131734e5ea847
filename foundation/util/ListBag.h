#pragma once
// A list with add and remove operators. Bags are held as shared handles so that "no bag" exists:
// adding to an absent bag makes one, removing from an absent bag leaves it absent.
//   bag = bag + image;   bag = bag - image;   ListBag<T>::Of(image)
#include <algorithm>
#include <memory>
#include <vector>

template <class T>
class ListBag {
public:
    using Handle = std::shared_ptr<ListBag<T>>;

    ListBag() = default;
    // A bag holding one item.
    explicit ListBag(T item) { list_.push_back(std::move(item)); }
    static Handle Of(T item) { return std::make_shared<ListBag<T>>(std::move(item)); }

    // The items in insertion order.
    std::vector<T>& List() { return list_; }
    const std::vector<T>& List() const { return list_; }

private:
    std::vector<T> list_;
};

// Appends item, making the bag when it is absent.
template <class T, class U>
std::shared_ptr<ListBag<T>> operator+(std::shared_ptr<ListBag<T>> bag, U&& item) {
    if (!bag) bag = std::make_shared<ListBag<T>>();
    bag->List().push_back(std::forward<U>(item));
    return bag;
}

// Removes the first occurrence of item; an absent bag stays absent.
template <class T, class U>
std::shared_ptr<ListBag<T>> operator-(std::shared_ptr<ListBag<T>> bag, const U& item) {
    if (!bag) return bag;
    auto& list = bag->List();
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
    return bag;
}
