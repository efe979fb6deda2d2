/*
 * Lays out one icon per hero id in a grid of six columns. Create stores the ids and draws at once,
 * so the caller only has to open the panel and pass the list.
 */
#include "campaign/dungeon/SpecialFuBenInfoPanel.h"

#include <memory>

#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/PanelLoader.h"

void SpecialFuBenInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("groupHero", groupHero);
    v.Field("bg", bg);
}

void SpecialFuBenInfoPanel::Create(const std::vector<int32_t>& ids) {
    idList = ids;
    ShowView();
}

void SpecialFuBenInfoPanel::ShowView() {
    plat::GameObject* parent = groupHero.Get();
    if (!parent) return;
    const int n = int(idList.size());
    for (int i = 0; i < n; ++i) {
        auto hero = std::make_shared<SimpleHeroVo>();
        hero->templateId = idList[size_t(i)];
        plat::GameObject* go = PanelLoader::Instantiate(kIconPath, parent);
        if (!go) continue;
        // Index 7 is column 1, row 1, so it lands at x 155, y -155. The slot comes from i, so an
        // icon that fails to load leaves a gap.
        go->SetLocalPosition({float(50 + 105 * (i % 6)), float(-50 - 105 * (i / 6)), 0});
        go->SetLocalScale({1, 1, 1});
        if (auto* icon = go->GetComponent<HeroIcon>()) {
            icon->CreateRankIcon(hero);
            if (plat::UILabel* l = icon->txtJie.Get()) l->gameObject()->SetActive(false);
        }
    }
    // Six heroes give 5 / 6 = 0 and height 255; seven give one more row and 360. An empty list
    // also gives 255, as -1 / 6 truncates to 0.
    if (plat::Widget* w = bg.Get()) w->SetHeight((n - 1) / 6 * 105 + 255);
}
