#pragma once
#include <memory>

#include "ui/panels/BasePanel.h"

class RankVo;
class RankingBar;
class RankingBossBar;
class RankingXueZhanBar;

// The top-player panel (300): one player's full ranking row, drawn by the row of the current
// board's kind.
class RankTopInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(RankTopInfoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<RankVo> vo);
    void Show() override;

    plat::Ref<RankingBar> rankingMe;
    plat::Ref<RankingBossBar> rankingBossMe;
    plat::Ref<RankingXueZhanBar> rankingXueZhanMe;
    std::shared_ptr<RankVo> rankVo;
};
