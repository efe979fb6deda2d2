#pragma once
#include <memory>

#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class RankVo;

// One row of the quiz ranking: place (or the not-ranked mark), head, name, score and time.
class DaTiRankingBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(DaTiRankingBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Create(std::shared_ptr<RankVo> vo);
    void Show();

    plat::Ref<plat::UITexture> iconHead;
    plat::Ref<plat::UILabel> txtRank, txtName, txtTime, txtJiFen;
    plat::Ref<plat::GameObject> imgWeiShangBang;
    std::shared_ptr<RankVo> rankVo;
};
