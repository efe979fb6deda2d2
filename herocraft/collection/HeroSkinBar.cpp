#include "herocraft/collection/HeroSkinBar.h"

#include "hero/growth/PiFuModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/collection/CollectionData.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"

void HeroSkinBar::Fields(plat::FieldVisitor& v) {
    SelectBtn::Fields(v);
    v.Field("SkinNameLabel", SkinNameLabel);
    v.Field("texIcon", texIcon);
    v.Field("ObjhadGet", ObjhadGet);
}

void HeroSkinBar::Create(const HeroSkinEntry& obj) {
    pifuId = obj.pifuId;
    heroVo = obj.heroVo;
    Show();
}

void HeroSkinBar::Show() {
    ScreenKit::Show(ObjhadGet, false);
    staticVo = nullptr;
    pifuVo = nullptr;
    if (!heroVo) return;
    std::string picture;
    if (pifuId == 0) {
        ScreenKit::Text(SkinNameLabel, "默认");
        ScreenKit::Show(ObjhadGet, true);
        if (const StaticHeroVo* row = CollectionData::Hero(heroVo->templateId)) picture = row->icon;
    } else {
        staticVo = CollectionData::Skin(pifuId, heroVo->templateId);
        if (!staticVo) return;
        const PiFuModel* model = CollectionData::PiFu();
        pifuVo = model ? model->GetPiFu(staticVo->heroId) : nullptr;
        ScreenKit::Show(ObjhadGet, pifuVo && pifuVo->Has(pifuId));
        ScreenKit::Text(SkinNameLabel, staticVo->name.value_or(""));
        picture = staticVo->icon;
    }
    if (plat::UITexture* t = texIcon.Get()) {
        const AssetPtr a = ResourceManager::GetHeroPiFuIcon(picture + "PF");
        t->SetTexture(a ? a->name : std::string());
    }
}
