/*
 * Declares a slot that is filled through Create for an own hero or CreateEnemy for a foe, both of
 * which may be called repeatedly on one cell.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class HeroVo;
struct StaticHeroVo;

// One hero slot of the maze: an own roster hero with the hp the run keeps, or an enemy.
class YuanZhengHeroCell : public plat::Component {
public:
    PLAT_COMPONENT(YuanZhengHeroCell)
    void Fields(plat::FieldVisitor& v) override;

    void Create(int32_t index, bool showHp, bool ifLastHp);
    void CreateEnemy(int32_t templateId, int32_t hp);
    void Show();
    void ShowStaticInfo(const StaticHeroVo* row);

    // Zero means an empty slot.
    int32_t index = 0;
    bool showHp = true;
    // Selects hp2s instead of hps as the source of health.
    bool ifLastHp = false;
    int32_t hp = 0;
    // Shared ownership keeps the record alive while the cell holds it; null when the hero list
    // lacks the index.
    std::shared_ptr<HeroVo> heroVo;
    bool greyed = false;

    plat::Ref<plat::GameObject> groupHero, groupHp;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> imgColor, colorBg, imgType, imgHp;
    plat::Ref<plat::UILabel> txtLevel, txtjie;
    std::vector<plat::Ref<plat::GameObject>> xxs;

private:
    void SetGrey(bool on);
};
