/*
 * Shows an opponent's heroes in a fixed set of icons, level with the row the panel was opened
 * from. Create takes the data, has Fill assign the icons and then moves ts to the row.
 */
#include "pvp/arena/panels/PVPPlayerInfoPanel.h"

#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Runtime.h"
#include "pvp/arena/model/JjcRoleVo.h"

void PVPPlayerInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("ts", ts);
    v.Field("heros", heros);
}

void PVPPlayerInfoPanel::Start() {
    // Taps beside the heroes reach the panel's close background, not the panel itself.
    if (auto* box = gameObject()->GetComponent<plat::BoxCollider>())
        if (plat::Runtime* rt = gameObject()->runtime()) rt->Destroy(box);
}

void PVPPlayerInfoPanel::Create(std::shared_ptr<JjcRoleVo> vo, plat::Vec3 rowWorld) {
    jjcVo = std::move(vo);
    Fill();
    plat::GameObject* t = ts.Get();
    if (!t) return;
    // Only the row's height is used, converted to this panel's space; ts keeps its own x.
    const plat::Vec3 local = gameObject()->InverseTransformPoint(rowWorld);
    t->SetLocalPosition({t->localPosition().x, local.y, 0});
}

void PVPPlayerInfoPanel::Fill() {
    size_t next = 0;
    if (jjcVo)
        for (int32_t id : jjcVo->heroIds) {
            if (next >= heros.size()) break;
            // Skipped before next moves on, so the main role leaves no gap among the icons.
            if (id == kMainRoleTemplate) continue;
            HeroIcon* icon = heros[next++].Get();
            if (!icon) continue;
            auto simple = std::make_shared<SimpleHeroVo>();
            simple->templateId = id;
            icon->CreateRankIcon(std::move(simple));
            icon->gameObject()->SetActive(true);
        }
    // Hides the icons left over, which is the whole set when jjcVo is null.
    for (; next < heros.size(); ++next)
        if (HeroIcon* icon = heros[next].Get()) icon->gameObject()->SetActive(false);
}
