#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/widgets/Widget.h"

// Gives a group of widgets a drawing depth from a tile position, so that furniture and walking
// residents overlap as they stand: lower rows over higher rows, the right over the left, layer 1
// over layer 0. Each widget keeps its own depth as an offset.
class JiaYuanDepthTool : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanDepthTool)
    static constexpr int kLayerStep = 2000;
    // Where a piece that is dragged or has no tile yet draws: (50, 50) in layer 1.
    static constexpr int kLooseX = 50, kLooseY = 50, kLooseLayer = 1;

    void Fields(plat::FieldVisitor& v) override;

    static int GetDepth(int x, int y, int xdelta, int ydelta, int layer) {
        return x * xdelta + y * ydelta + layer * kLayerStep;
    }
    void Create(int x, int y, int xdelta, int ydelta, int layer);
    // Records the widget's present depth as its own; applies nothing by itself.
    void AddWidget(plat::Widget* widget);
    void ShowView();

    int x = 0, y = 0, xdelta = 2, ydelta = 40, layer = 1;
    std::vector<plat::Ref<plat::Widget>> widgets;
    std::vector<int> originDepth;
    int depth = 0; // last applied depth of the last widget
    bool ifCreate = false;

protected:
    void OnCreated() override;
    void Start() override;
};
