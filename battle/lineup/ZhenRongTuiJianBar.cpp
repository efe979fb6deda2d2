/*
 * Turns the names of five icon objects into heroes on enabling, so those names alone decide which
 * heroes the row shows.
 */
#include "battle/lineup/ZhenRongTuiJianBar.h"

#include <memory>
#include <string>

#include "hero/model/HeroVo.h"
#include "hero/view/HeroIcon.h"
#include "platform/runtime/Log.h"

void ZhenRongTuiJianBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("heroIcon0", heroIcon0);
    v.Field("heroIcon1", heroIcon1);
    v.Field("heroIcon2", heroIcon2);
    v.Field("heroIcon3", heroIcon3);
    v.Field("heroIcon4", heroIcon4);
}

void ZhenRongTuiJianBar::OnEnabled() {
    for (HeroIcon* icon : {heroIcon0.Get(), heroIcon1.Get(), heroIcon2.Get(), heroIcon3.Get(), heroIcon4.Get()}) {
        if (!icon) continue;
        const std::string& name = icon->gameObject()->name();
        auto hero = std::make_shared<HeroVo>();
        try {
            size_t used = 0;
            hero->templateId = std::stoi(name, &used);
            // stoi stops at the first character it cannot read: "123x" gives 123 with used at 3 of
            // 4. The comparison sends such a name to the same logged error as a name without a
            // number, and the loop goes on.
            if (used != name.size()) throw std::invalid_argument(name);
        } catch (const std::exception&) {
            plat::Log::Error("ZhenRongTuiJianBar: icon \"" + name + "\" is not named by a hero template id");
            continue;
        }
        icon->CreateHeroVo(hero);
    }
}
