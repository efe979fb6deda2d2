#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/record/BattleHero.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
class HeroIcon;

// What one row of the damage statistics is handed: the side's largest figure, the hero and the
// side's name (shown on the main role's row).
struct BossDamageBarData {
    int64_t max = 0;
    BattleHero role;
    std::string name;
};

// One hero's damage and healing as two bars scaled to the side's largest figure.
class BossDamageBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(BossDamageBar)

    static constexpr int32_t kMainRole = 80000001;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();

    int64_t max = 0;
    std::shared_ptr<BossDamageBarData> data;
    plat::Ref<HeroIcon> heroIcon;
    plat::Ref<plat::UISprite> barDamage, barHealth;
    plat::Ref<plat::UILabel> txtDamage, txtHealth, txtName;
};
