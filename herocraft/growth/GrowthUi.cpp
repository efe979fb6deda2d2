/*
 * Handles heroes that still wear equipment when they are picked as material: a page looks for the
 * first one, asks the question built here, and on consent sends the take-off requests.
 */
#include "herocraft/growth/GrowthUi.h"

#include "equip/info/HeroEquipPacket.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/widgets/ScreenKit.h"

// Only sends requests; the hero's own equipment list is left unchanged here.
void GrowthUi::DropAllEquip(const HeroVo& hero) {
    for (const auto& e : hero.equips) {
        if (!e) continue;
        HeroEquipPacket pkt;
        pkt.operate = HeroEquipPacket::DOWN_EQUIP;
        pkt.heroIndex = hero.index;
        pkt.equipIndex = e->index;
        ScreenKit::Send(pkt);
    }
}

const HeroVo* GrowthUi::FirstWithEquip(const std::vector<HeroVo*>& heros) {
    for (const HeroVo* h : heros)
        for (const auto& e : h->equips)
            if (e) return h;
    return nullptr;
}

std::string GrowthUi::EquipQuestion(const HeroVo& hero) {
    const StaticHeroVo* row = GrowthHeroes::Row(hero.templateId);
    return "你选择的英雄" + (row ? row->heroName : std::string()) + "有装备,是否全部卸下?";
}
