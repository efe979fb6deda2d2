#pragma once
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class DropItem;
struct StaticJjcVo;

// One tier of the tier list: its points range, emblem, season reward and the mark of the
// player's own tier.
class DuanWeiCell : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(DuanWeiCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();

    const StaticJjcVo* staticVo = nullptr;
    std::vector<plat::Ref<DropItem>> drops;
    plat::Ref<plat::GameObject> groupYou;
    plat::Ref<plat::UILabel> txtJiFen, imgRankName;
    plat::Ref<plat::UITexture> imgRank;
};
