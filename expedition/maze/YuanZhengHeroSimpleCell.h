/*
 * Declares the portrait cell, whose widgets are bound through Fields and whose content is set by
 * Create or CreateEnemy.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class HeroVo;
struct StaticHeroVo;

// A small roster hero or enemy: picture, rarity letter and an hp bar.
class YuanZhengHeroSimpleCell : public plat::Component {
public:
    PLAT_COMPONENT(YuanZhengHeroSimpleCell)
    void Fields(plat::FieldVisitor& v) override;

    // Index 0 empties the cell; hp1 replaces the model's hp only when ifLastHp is set.
    void Create(int32_t index, bool showHp, bool ifLastHp, int32_t hp1);
    void CreateEnemy(int32_t templateId, int32_t hp);
    void Show();
    void ShowStaticInfo(const StaticHeroVo* row);

    int32_t index = 0, hp1 = 0, hp = 0;
    bool showHp = true, ifLastHp = false, greyed = false;
    // Looked up by Show alone; CreateEnemy does not touch it.
    std::shared_ptr<HeroVo> heroVo;

    plat::Ref<plat::GameObject> groupHero, groupHp;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> imgHp, imgColor, imgColorBg;

private:
    void SetGrey(bool on);
};
