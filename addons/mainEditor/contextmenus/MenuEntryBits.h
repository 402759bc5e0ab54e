#pragma once

#include <QtGlobal>

#include <initializer_list>

// A set of menu entries, one bit per entry of a menu table.
constexpr quint32 menuEntryBits(std::initializer_list<int> entries) {
    quint32 mask = 0;
    for (int entry : entries)
        mask |= 1u << entry;
    return mask;
}
