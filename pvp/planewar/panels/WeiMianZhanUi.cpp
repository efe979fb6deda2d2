/*
 * Gives the plane-war screens their common lookups, hero filters, storage keys, season requests
 * and icon helpers. It keeps no state of its own: answers come from the DataPool, StaticDataPool
 * and GameMain singletons at the time of the call. Where a singleton or the needed part of it is
 * absent, the lookups fall back to null, false, 0 or a shorter key, so callers have to handle
 * those values.
 */
#include "pvp/planewar/panels/WeiMianZhanUi.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hero/attr/HeroTables.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/Widget.h"
#include "pvp/planewar/model/WeiMianZhanBiWuPacket.h"
#include "pvp/planewar/model/WeiMianZhanDataPacket.h"
#include "pvp/planewar/model/WeiMianZhanEmailPacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
constexpr int32_t kNotInPlaneWar = 80000001;
}

WeiMianZhanModel* WeiMianZhanUi::Model() {
    DataPool* pool = DataPool::instance;
    return pool ? pool->weiMianZhanModel.get() : nullptr;
}

const StaticHeroVo* WeiMianZhanUi::Hero(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

// JueXingSkin is asked by template id, so the picture does not depend on the stars or grade of an
// owned copy.
std::string WeiMianZhanUi::IconOf(const StaticHeroVo& hero) {
    const StaticPiFuVo* skin = HeroTables::JueXingSkin(hero.templeteId);
    return skin ? skin->icon : hero.icon;
}

bool WeiMianZhanUi::CheckSelect(int tab, const StaticHeroVo& hero) { return HeroZhongZu::InTab(tab, hero); }

// Three things rule a hero out: the one barred template, a HadHero hit for its index, and a table
// colour of 4 or less. A hero without a table row is refused as well.
bool WeiMianZhanUi::Eligible(const HeroVo& hero) {
    if (hero.templateId == kNotInPlaneWar) return false;
    const DataPool* pool = DataPool::instance;
    if (pool && pool->heroTuJianGuanModel && pool->heroTuJianGuanModel->HadHero(hero.index)) return false;
    const StaticHeroVo* row = Hero(hero.templateId);
    return row && row->color > 4;
}

std::string WeiMianZhanUi::AccountKey(const std::string& word) {
    const GameMain* gm = GameMain::instance;
    // Login name "ann" on server 12 with the word "Day" gives "ann12Day"; without GameMain the
    // bare word is the key.
    return gm ? gm->loginName + std::to_string(gm->serverVo.serverId) + word : word;
}

std::string WeiMianZhanUi::ZhenRongKey() {
    const WeiMianZhanModel* m = Model();
    // Season 1 stands in while there is no model.
    return ZhenRongKey(m ? m->data.index : 1);
}

// For "ann" on server 12 in season 3 the key is "ann_12_WeiMianZhanZhenRong_3". The season is part
// of it, so each season starts with a fresh mark, and a changed format would no longer match marks
// stored before.
std::string WeiMianZhanUi::ZhenRongKey(int32_t season) {
    const GameMain* gm = GameMain::instance;
    const std::string index = std::to_string(season);
    return gm ? gm->loginName + "_" + std::to_string(gm->serverVo.serverId) + "_WeiMianZhanZhenRong_" + index
              : "_WeiMianZhanZhenRong_" + index;
}

void WeiMianZhanUi::AskSeason() {
    GameMain* gm = GameMain::instance;
    if (!gm) return;
    WeiMianZhanBiWuPacket bouts;
    bouts.operate = WeiMianZhanBiWuPacket::GETALLDATA;
    gm->Send(bouts);
    WeiMianZhanDataPacket state;
    gm->Send(state);
    WeiMianZhanEmailPacket mails;
    mails.operate = WeiMianZhanEmailPacket::GETALLDATA;
    gm->Send(mails);
}

bool WeiMianZhanUi::Reborn() {
    const DataPool* pool = DataPool::instance;
    // The hook is tested before it is called; an unset one counts as not reborn.
    return pool && pool->hooks.zhuanshen && pool->hooks.zhuanshen() > 0;
}

int32_t WeiMianZhanUi::GuajiLevel() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->hooks.guajiLevel ? pool->hooks.guajiLevel() : 0;
}

// The item must not be null, while the picture may be.
void WeiMianZhanUi::StartIcon(plat::GameObject* item, ShengJiSelectHero* picture, plat::Vec3& initPos,
                              std::vector<plat::Ref<plat::Widget>>& widgets) {
    if (picture)
        if (auto* box = picture->gameObject()->GetComponent<plat::BoxCollider>()) box->SetEnabled(false);
    initPos = item->localPosition();
    // Cleared first, so that a second call does not list a widget twice and have RaiseWidgets lift
    // it twice.
    widgets.clear();
    for (plat::Widget* w : item->GetComponentsInChildren<plat::Widget>(true)) widgets.emplace_back(w);
}

// The depth is added to each widget's own, which keeps their order within the icon: 3 and 5 raised
// by 100 become 103 and 105, and a call with -100 brings them back.
void WeiMianZhanUi::RaiseWidgets(const std::vector<plat::Ref<plat::Widget>>& widgets, int depth) {
    for (const auto& ref : widgets)
        if (plat::Widget* w = ref.Get()) w->SetDepth(w->depth() + depth);
}
