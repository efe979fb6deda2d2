/*
 * Draws one selectable head and sends the choice to the server. Create stores the hero row and
 * Show works out picture and ownership; BtnClick then relies on the haveHero that Show left
 * behind. A cell without a row hides itself, which is how unused places in a bar disappear.
 */
#include "hub/role/HeadIconCell.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hero/growth/PiFuModel.h"
#include "hero/model/HeroModel.h"
#include "hub/role/ChangeHeadPacket.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"

void HeadIconCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("imgIcon", imgIcon);
}

void HeadIconCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &HeadIconCell::BtnClick);
    // Draws again on start, so a cell that never got a row is hidden too.
    Show();
}

void HeadIconCell::Create(const StaticHeroVo* obj) {
    heroVo = obj;
    Show();
}

void HeadIconCell::Show() {
    if (!heroVo) {
        gameObject()->SetActive(false);
        return;
    }
    const StaticDataPool* tables = StaticDataPool::instance;
    // A skin found by this template id takes precedence over the hero's own icon and ownership.
    const StaticPiFuVo* skin =
        tables && tables->staticPiFuPool ? tables->staticPiFuPool->GetStaticDataVoByTemplateId(heroVo->templeteId) : nullptr;
    std::string picture;
    if (skin) {
        const PiFuModel* skins = DataPool::instance ? DataPool::instance->pifuModel.get() : nullptr;
        // A skin head needs that skin to be owned; having the hero is not enough.
        haveHero = skins && skins->Owns(skin->heroId, skin->pifuId);
        picture = skin->icon;
    } else {
        const DataPool* pool = DataPool::instance;
        haveHero = pool && pool->heroModel && pool->heroModel->HaveHero(heroVo->templeteId);
        picture = heroVo->icon;
    }
    gameObject()->SetActive(true);
    if (plat::UITexture* t = imgIcon.Get()) {
        const AssetPtr icon = ResourceManager::GetHeroIcon(picture);
        t->SetTexture(icon && icon->kind == plat::AssetKind::Texture ? icon->name : std::string());
        // Heads not owned are tinted black but stay visible.
        t->SetColor(haveHero ? plat::Color(1, 1, 1, 1) : plat::Color(0, 0, 0, 1));
    }
}

void HeadIconCell::BtnClick(plat::GameObject*) {
    // Tapping a head that is not owned does nothing, and the picker stays open.
    if (!heroVo || !haveHero) return;
    ChangeHeadPacket pkt;
    pkt.templateId = heroVo->templeteId;
    if (GameMain::instance) GameMain::instance->Send(pkt);
    // The picker closes right after sending, without waiting for the answer.
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::HeadSelectPanel);
}
