#pragma once
// The flower garden's layouts: the garden panel with its scrolling shelves, the shelf, the eight flower
// figures and the flower bed.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class FlowerLayouts {
public:
    static inline const char* const kShelfLayout = "FlowerShelf";
    static inline const char* const kFlowerSkeleton = "Flower";
    static inline const char* const kBeeSkeleton = "FlowerBee";
    static inline const char* const kBedLayout = "FlowerBed";
    // The figure of flower type t is the layout "Flower" + t.
    static std::string FigureLayout(int type);

    // Safe to call more than once.
    static void Register();
};
