#pragma once
#include <array>
#include <cstdint>

// The layer scheme of panel ids: seven stacked layers chosen by the id's value band.
class GlobalDefine {
public:
    // Band floors read by GetLayer; layers 0 and 1 share the first.
    static constexpr std::array<int32_t, 6> Layer = {1, 1000, 2000, 3000, 4000, 5000};
    // Scene-object layers of UI objects that do and do not receive touch events.
    static constexpr int CanEventLayer = 20;
    static constexpr int CanNotEventLayer = 21;

    // Layers 0 to 6; -1 and 0 fall in layer 1, everything from 5000 up in layer 6.
    static int GetLayerIndex(int panelId);
    // The band floor of an id.
    static int GetLayer(int panelId);
    // The top depth of an empty layer (layers are 5000 depth units apart, layer 0 at -5000).
    static int LayerDepthBase(int layer);
};
