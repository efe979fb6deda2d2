/*
 * Sorts panel ids into layers, band floors and base depths by plain thresholds: id 2500 gives
 * layer 3 and floor 2000, and layer 3 starts at depth -5000 + 15000 = 10000.
 */
#include "ui/panels/GlobalDefine.h"

int GlobalDefine::GetLayerIndex(int panelId) {
    if (panelId < -1) return 0;
    if (panelId < 1000) return 1;
    if (panelId < 2000) return 2;
    if (panelId < 3000) return 3;
    if (panelId < 4000) return 4;
    if (panelId < 5000) return 5;
    return 6;
}

int GlobalDefine::GetLayer(int panelId) {
    if (panelId < 1000) return Layer[0];
    if (panelId < 2000) return Layer[1];
    if (panelId < 3000) return Layer[2];
    if (panelId < 4000) return Layer[3];
    if (panelId < 5000) return Layer[4];
    return Layer[5];
}

int GlobalDefine::LayerDepthBase(int layer) { return -5000 + 5000 * layer; }
