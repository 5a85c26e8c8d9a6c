// The Application and Designer trees: the factory programs, listed under "All" and under each
// named category (Application) or designer (Designer).
#pragma once

// At most this many entries count in a factory category; the program after them still takes the
// next slot, so "Init" (program 8) is reachable by slot but never listed.
constexpr int kListedFactoryPrograms = 8;
constexpr int kFactoryTreePrograms = 9;  // programs 0..8

// Rebuilds the Application and Designer trees, then rescans the user preset folder.
void buildFactoryPresetTrees();

// The Application tree's category names by category index ("Tutorial" at 0, else empty).
const char* applicationCategoryName(int index);
