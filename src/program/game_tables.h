// The tables of the game in progress, by side, roster place and court slot, bounds checked.
//
// Sides: Side::Visitor (1) and Side::Home (2), program/side.h; a side table takes only a Side. Roster
// places 0..31 of a side (TeamSlots::Player(side, place)); place 0 means "nobody". Court slots 1..5.
#pragma once

#include "base/indexed_array.h"
#include "program/side.h"

template <class T>
using BySide = IndexedArray<T, 1, 2, Side>;
template <class T>
using ByPlace = IndexedArray<T, 0, 31>;
template <class T>
using ByCourtSlot = IndexedArray<T, 1, 5>;

template <class T>
using BySidePlace = BySide<ByPlace<T>>;
template <class T>
using BySideSlot = BySide<ByCourtSlot<T>>;
