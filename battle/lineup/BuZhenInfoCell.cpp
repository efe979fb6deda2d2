#include "battle/lineup/BuZhenInfoCell.h"

#include <string>

#include "battle/lineup/BuZhenPanel.h"
#include "core/DataPool.h"
#include "hero/model/HeroVo.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

namespace {
struct QualitySprites {
    const char* badge;
    const char* frame;
    const char* nameBg;
};
const QualitySprites* Quality(int color) {
    static const QualitySprites k[] = {{"c", "buzhen_hui", "img_namebg_bai"},    {"b", "buzhen_lv", "img_namebg_lv"},
                                       {"a", "buzhen_lan", "img_namebg_lan"},    {"s", "buzhen_zi", "img_namebg_zi"},
                                       {"ss", "buzhen_cheng", "img_namebg_cheng"}, {"sss", "buzhen_hong", "img_namebg_hong"}};
    return color >= 1 && color <= 6 ? &k[color - 1] : nullptr;
}
const char* TypeIcon(int type) {
    switch (type) {
    case 0: return "quan";
    case 1: return "gongji";
    case 2: return "fuzhu";
    case 3: return "fangyu";
    default: return nullptr;
    }
}
void Show(const plat::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
} // namespace

void BuZhenInfoCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("container", container);
    v.Field("imgColor", imgColor);
    v.Field("imgColorBg", imgColorBg);
    v.Field("imgColorBgBuZhen", imgColorBgBuZhen);
    v.Field("imgType", imgType);
    v.Field("txtName", txtName);
    v.Field("txtNameMain", txtNameMain);
    v.Field("txtStarNum", txtStarNum);
    v.Field("txtJie", txtJie);
    v.Field("txtLevel", txtLevel);
    v.Field("txtLevelMain", txtLevelMain);
    v.Field("redPoint", redPoint);
}

void BuZhenInfoCell::Create(std::shared_ptr<HeroVo> hero, const StaticHeroVo* row) {
    nowHero = std::move(hero);
    staticHeroVo = row;
    if (container) container->SetActive(nowHero != nullptr);
    if (!nowHero) return;
    const HeroVo& h = *nowHero;
    const std::string level = "Lv" + std::to_string(h.level);
    if (txtLevel) txtLevel->SetText(level);
    if (txtLevelMain) txtLevelMain->SetText(level);
    if (txtJie) txtJie->SetText("+" + std::to_string(h.pinjie));
    if (txtStarNum) txtStarNum->SetText("x" + std::to_string(h.star));
    if (h.isMainRole) {
        Show(txtName.Get(), false);
        Show(txtNameMain.Get(), true);
        if (txtNameMain) txtNameMain->SetText(DataPool::instance ? DataPool::instance->roleVo.roleName : std::string());
        Show(txtLevel.Get(), false);
        Show(txtLevelMain.Get(), true);
        for (const plat::Component* c : {static_cast<const plat::Component*>(txtStarNum.Get()), static_cast<const plat::Component*>(txtJie.Get()),
                                         static_cast<const plat::Component*>(imgColor.Get()), static_cast<const plat::Component*>(imgType.Get()),
                                         static_cast<const plat::Component*>(imgColorBg.Get())})
            Show(c, false);
        if (imgColorBgBuZhen) imgColorBgBuZhen->SetSpriteName("buzhen_zhujue");
        // The main role has no star-up, rank-up or bond of its own.
        blShengXing = blShengJie = blJiBan = false;
    } else {
        Show(txtName.Get(), true);
        Show(txtNameMain.Get(), false);
        Show(txtLevel.Get(), true);
        Show(txtLevelMain.Get(), false);
        for (const plat::Component* c : {static_cast<const plat::Component*>(txtStarNum.Get()), static_cast<const plat::Component*>(txtJie.Get()),
                                         static_cast<const plat::Component*>(imgColor.Get()), static_cast<const plat::Component*>(imgType.Get()),
                                         static_cast<const plat::Component*>(imgColorBg.Get())})
            Show(c, true);
        if (txtName) {
            txtName->SetText(row ? row->heroName : std::to_string(h.templateId));
            if (row) txtName->SetColor(AITool::GetHeroNameColor(row->color));
        }
        if (const QualitySprites* q = Quality(row ? row->color : 0)) {
            if (imgColor) imgColor->SetSpriteName(q->badge);
            if (imgColorBgBuZhen) imgColorBgBuZhen->SetSpriteName(q->frame);
            if (imgColorBg) imgColorBg->SetSpriteName(q->nameBg);
        }
        if (const char* t = TypeIcon(row ? row->type : -1); t && imgType) imgType->SetSpriteName(t);
    }
    UpdateRedPoint();
}

void BuZhenInfoCell::UpdateRedPoint() {
    if (!redPoint) return;
    const bool any = blSkill || blZhuangBeiStrength || blZhuangBeiUp || blJiBan || blDanYao || blShengXing ||
                     blShengJie || blShenQi || blZhuZhan;
    const int guaji = BuZhenPanel::CampaignLevel();
    redPoint->SetActive(any && guaji >= 18);
}
