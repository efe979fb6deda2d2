/*
 * Fills one place of the hero row. A place with a hero shows its icon, plus objBan when the config
 * row has tjg 1; a place without one shows at most the marker. Each path sets both the container
 * and the marker, so a cell that is filled again keeps neither from its earlier content.
 */
#include "pvp/battlefield/kuangye/KuangYeZhanChangChuChiCell.h"

#include "platform/runtime/Log.h"
#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"

using T = KuangYeZhanChangTraits;

void KuangYeZhanChangChuChiCell::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("imgIcon", imgIcon);
    v.Field("objContainer", objContainer);
    v.Field("objBan", objBan);
    v.Field("objXuanZeZhong", objXuanZeZhong);
}

void KuangYeZhanChangChuChiCell::Create(const std::any& obj) {
    EndlessScrollerBar::Create(obj);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a payload
    // of another type is drawn as an empty place.
    const Data* data = std::any_cast<Data>(&obj);
    kuangYeZhanChangHeroVo = data ? *data : nullptr;
    const StaticHeroPool* pool = T::HeroPool();
    const StaticHeroVo* row = kuangYeZhanChangHeroVo && pool ? pool->GetStaticDataVo(kuangYeZhanChangHeroVo->templateId) : nullptr;
    staticHeroVo = row ? std::optional<StaticHeroVo>(*row) : std::nullopt;
    if (kuangYeZhanChangHeroVo) {
        ScreenKit::Show(objXuanZeZhong, false);
        if (!row) {
            plat::Log::Error("battlefield: run hero " + std::to_string(kuangYeZhanChangHeroVo->templateId) + " has no row; place left empty");
            ScreenKit::Show(objContainer, false);
            return;
        }
        ScreenKit::Show(objContainer, true);
        if (plat::UITexture* icon = imgIcon.Get())
            icon->SetTexture("PicRes/heroIcon/" + ZhanChangUi::HeroIcon(pool, *kuangYeZhanChangHeroVo));
        ScreenKit::Show(objBan, row->tjg == 1);
        return;
    }
    ScreenKit::Show(objContainer, false);
    const T::Model* m = T::GetModel();
    // Index 0 is marked in state CHUSHI_1, and index 2 in CHUSHI_1 + 2.
    ScreenKit::Show(objXuanZeZhong, m && m->nowState == ZhanChangState::CHUSHI_1 + index);
}
