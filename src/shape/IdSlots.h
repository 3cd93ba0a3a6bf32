#pragma once

#include <cstddef>
#include <vector>

// Slot handling shared by the identifier arrays of a field: slot i of a kind's
// array holds the element whose identifier is the kind's base + i.
namespace IdSlots {

// Puts the element into the lowest free slot, appending when none is free.
// Returns the slot's index, or -1 when the kind's identifiers are all in use.
template <class T> int TakeFree(std::vector<T*>& slots, T* element, int capacity)
{
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) {
            slots[i] = element;
            return static_cast<int>(i);
        }
    }
    if (static_cast<int>(slots.size()) >= capacity)
        return -1;
    slots.push_back(element);
    return static_cast<int>(slots.size()) - 1;
}

enum class Release { Freed, NotIndexed, HeldByOther };

// Frees the slot of an element. A slot that holds another element is left
// alone: freeing it would hide a live element from every lookup.
template <class T> Release Free(std::vector<T*>& slots, int index, const T* element)
{
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[index])
        return Release::NotIndexed;
    if (slots[index] != element)
        return Release::HeldByOther;
    slots[index] = nullptr;
    return Release::Freed;
}

// Stores an element at its index, growing the array with free slots.
// Returns false when the slot is taken and replacing is not allowed.
template <class T> bool Store(std::vector<T*>& slots, int index, T* element, bool replace)
{
    if (index < 0)
        return false;
    if (index < static_cast<int>(slots.size())) {
        if (slots[index] && !replace)
            return false;
    } else {
        slots.resize(static_cast<std::size_t>(index) + 1, nullptr);
    }
    slots[index] = element;
    return true;
}

} // namespace IdSlots
