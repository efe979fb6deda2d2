#pragma once
#include <utility>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

class JiaYuanHeroCell;
class JiaYuanZhuangBanStage;
class StageMap;

// Walks the house residents one tile at a time to a random free neighbour, each on its own
// chain of timed steps; no two residents stand on or step to one tile.
class JiaYuanHeroWalkController : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanHeroWalkController)
    using Tile = std::pair<int, int>; // column, row
    static constexpr Tile kNone{-1, -1};
    static constexpr int kMinFree = 5;

    void Fields(plat::FieldVisitor& v) override;

    void InitWalk(JiaYuanZhuangBanStage* stage);
    void Walk(int cell, Tile tile);
    Tile FindTarget(Tile tile) const;
    void InitCanPos();
    // Leaves out of canPos the tiles where a resident would stand partly off the screen: the
    // grid's end columns lie under the screen's edges, where the figure and its add-speed button
    // would be cut.
    void KeepOnScreen();
    // The drawing order of a resident on that tile.
    int Depth(Tile tile) const;

    std::vector<plat::Ref<JiaYuanHeroCell>> heros;
    float walkDelta = 5;
    plat::Ref<JiaYuanZhuangBanStage> stage;
    std::vector<Tile> canPos;
    std::vector<Tile> heroPoses; // per cell; kNone for one that does not walk
    StageMap* nowMap = nullptr;

protected:
    void OnDestroyed() override;

private:
    void Schedule(int cell, Tile tile);
    bool Free(Tile tile) const;
};
