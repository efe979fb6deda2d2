#pragma once
#include "campaign/dungeon/DailyHooks.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}

// One row of a boss ranking: rank, name, level and damage. Names are player-chosen text and show
// as typed, never as colour markup.
class BossRankingBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(BossRankingBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show(const DailyRankRow& row);

    plat::Ref<plat::UILabel> txtRank, txtName, txtLevel, txtDamage;
};
