/*
 * Holds the lookup tables and small display helpers that hero widgets share. The HeroUi functions
 * turn numbers into sprite names, and SetSprite ignores the empty name that some of them return
 * for unknown values. HeroPlate keeps a plate's figure, stars and name in step with its hero.
 */
#include "hero/view/HeroUi.h"

#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace {
// Ordered by grade from 1 to 6, so grade 1 is index 0 and grade 6 is index 5.
const char* const kNameBgs[] = {"img_namebg_bai", "img_namebg_lv", "img_namebg_lan",
                                "img_namebg_zi", "img_namebg_cheng", "img_namebg_hong"};
} // namespace

std::string HeroUi::NameBgSprite(int color) { return color >= 1 && color <= 6 ? kNameBgs[color - 1] : ""; }

std::string HeroUi::RoleSprite(int type) {
    switch (type) {
    case 0: return "quan";
    case 1: return "gongji";
    case 2: return "fuzhu";
    case 3: return "fangyu";
    default: return "";
    }
}

std::string HeroUi::ZhongZuBg(int race) {
    switch (race) {
    case 1:
    case 7: return "img_cj01";
    case 2: return "img_cj03";
    case 3: return "img_cj05";
    case 4:
    case 6: return "img_cj04";
    case 5: return "img_cj06";
    default: return "img_cj02";
    }
}

// A null sprite also gives false. An empty name leaves the current picture as it is.
bool HeroUi::SetSprite(plat::UISprite* sprite, const std::string& name) {
    if (!sprite || name.empty()) return false;
    sprite->SetSpriteName(name);
    sprite->MakePixelPerfect();
    return true;
}

SpineHeroView* HeroPlate::EnsureFigure(plat::Ref<SpineHeroView>& view, plat::GameObject* parent, int templateId,
                                       int pifuId, int renderQ) {
    if (SpineHeroView* v = view.Get(); v && (v->heroId != templateId || v->pifuId != pifuId)) {
        v->Destroy();
        view = nullptr;
    }
    // A figure that survived the check above is returned as it is, without applying renderQ; an
    // existing figure's depth is changed through ChangeRanderQ. After a failed load `view` stays
    // empty, so the next call tries again.
    if (view || !parent) return view.Get();
    plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", parent, {}, {1, 1, 1});
    SpineHeroView* v = go ? go->GetComponent<SpineHeroView>() : nullptr;
    if (!v) return nullptr;
    v->Create(templateId, -1, pifuId);
    v->ChangeRanderQ(renderQ);
    view = v;
    return v;
}

void HeroPlate::ShowStars(const std::vector<plat::Ref<plat::GameObject>>& stars, int star) {
    for (size_t i = 0; i < stars.size(); ++i)
        if (plat::GameObject* s = stars[i].Get()) s->SetActive(int(i) < star);
}

void HeroPlate::PlaceName(plat::UILabel* name, const plat::UISprite* letter) {
    if (!name || !letter) return;
    const plat::Vec3 at = letter->gameObject()->localPosition();
    // A letter at x = 10 with width 30 puts the name at x = 25. The name keeps its own y, and z
    // becomes 0.
    name->gameObject()->SetLocalPosition({at.x + float(letter->width() / 2), name->gameObject()->localPosition().y, 0});
}
