/*
 * Previews the heroes and buffs of the player's own side or the enemy's. A tab choice reaches
 * OnSelect, which stores the index, and ShowView then clears both containers, rewinds both scroll
 * views, copies the chosen side's lists from the model and builds icons and buff cells anew. Each
 * hero icon looks up its own table row and skin, and on a tap either opens the hero view or, for
 * an enemy, shows a tip.
 */
#include "pvp/battlefield/views/ZhanChangPreviewPanel.h"

#include <algorithm>

#include "core/Tools.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/events/ZhanChangRace.h"
#include "pvp/battlefield/panels/ZhanChangBattleBuffComponent.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/battlefield/views/ZhanChangChaKanPanel.h"
#include "ui/widgets/SelectGroup.h"

template <class T>
void ZhanChangPreviewHeroIconT<T>::Fields(plat::FieldVisitor& v) {
    v.Field("imgIcon", imgIcon);
    v.Field("imgZhongZu", imgZhongZu);
    v.Field("objBuZhen", objBuZhen);
    v.Field("objJueXing", objJueXing);
}

template <class T>
void ZhanChangPreviewHeroIconT<T>::Start() {
    BindTap(this, gameObject(), "Click", &ZhanChangPreviewHeroIconT::Click);
}

template <class T>
void ZhanChangPreviewHeroIconT<T>::Create(const HeroVo* hero, const std::vector<int32_t>& lineUp, bool enemy) {
    ifEnemy = enemy;
    buzhens = lineUp;
    heroVo = hero ? std::optional<HeroVo>(*hero) : std::nullopt;
    // Cleared before the lookup, because an icon can be filled more than once: a hidden icon must
    // not keep an old row for Click, nor a new hero an old skin.
    staticHeroVo.reset();
    staticPiFuVo.reset();
    const StaticHeroPool* heroes = T::HeroPool();
    const StaticHeroVo* row = hero && heroes ? heroes->GetStaticDataVo(hero->templateId) : nullptr;
    // A null hero is a normal empty slot and hides without a message; a hero without a row is
    // logged.
    if (hero && !row) plat::Log::Error("battlefield: preview hero " + std::to_string(hero->templateId) + " has no row; hidden");
    if (!row) {
        gameObject()->SetActive(false);
        return;
    }
    // Undoes the hiding from an earlier Create with an empty slot.
    gameObject()->SetActive(true);
    staticHeroVo = *row;
    const StaticDataPool* t = StaticDataPool::instance;
    // Only an awakened hero gets the skin's icon; if the table or the skin row is missing, the
    // hero's normal icon stays. From here on hero is not null, since a row is looked up only for a
    // real hero.
    if (hero->juexing && t && t->staticPiFuPool)
        if (const StaticPiFuVo* skin = t->staticPiFuPool->GetStaticDataVo(ZhanChangUi::JueXingSkin(row->templeteId), row->templeteId))
            staticPiFuVo = *skin;
    if (plat::UITexture* icon = imgIcon.Get()) icon->SetTexture("PicRes/heroIcon/" + (staticPiFuVo ? staticPiFuVo->icon : row->icon));
    if (plat::UITexture* race = imgZhongZu.Get()) race->SetTexture(ZhanChangRace::Icon(row->zhongzu));
    ScreenKit::Show(objBuZhen, std::find(buzhens.begin(), buzhens.end(), row->templeteId) != buzhens.end());
    ScreenKit::Show(objJueXing, hero->juexing);
}

template <class T>
void ZhanChangPreviewHeroIconT<T>::Click(plat::GameObject*) {
    // Empty until Create has found a row.
    if (!staticHeroVo) return;
    if (ifEnemy) {
        ScreenKit::Tip("无法查看敌方信息");
        return;
    }
    ZhanChangChaKanPanelT<T>::Open(*staticHeroVo);
}

template <class T>
void ZhanChangPreviewPanelT<T>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scrollViewHero", scrollViewHero);
    v.Field("scrollViewBuff", scrollViewBuff);
    v.Field("containerHero", containerHero);
    v.Field("containerBuff", containerBuff);
    v.Field("selectGroup", selectGroup);
}

template <class T>
void ZhanChangPreviewPanelT<T>::Start() {
    BasePanel::Start();
    // Both resting positions must be read before the first ShowView, which moves the panels back
    // to them.
    if (plat::UIPanel* p = scrollViewHero.Get()) originPos1 = p->gameObject()->localPosition();
    if (plat::UIPanel* p = scrollViewBuff.Get()) originPos2 = p->gameObject()->localPosition();
    plat::Ref<ZhanChangPreviewPanelT> self(this);
    if (SelectGroup* g = selectGroup.Get()) {
        // The callback keeps a Ref and checks it on each call instead of using a raw this pointer.
        g->callBack = CallBackFunctionWithInt::Keyed(this, 0, [self](int i) {
            if (auto* p = self.Get()) p->OnSelect(i);
        });
        g->SetIndex(0);
    }
    // Draws the first tab even when no select group is bound.
    OnSelect(0);
}

template <class T>
void ZhanChangPreviewPanelT<T>::OnSelect(int index) {
    nowIndex = index;
    ShowView();
}

template <class T>
int ZhanChangPreviewPanelT<T>::SortBuZhen(const std::vector<int32_t>& lineUp, const HeroVo& a, const HeroVo& b) {
    auto key = [&lineUp](const HeroVo& h) {
        const auto it = std::find(lineUp.begin(), lineUp.end(), h.templateId);
        // Heroes outside the line-up share the key 6 and so sort behind it. For the line-up 7, 3,
        // 9, hero 9 has key 2 and hero 5 has key 6, giving -4. This needs line-up indexes to stay
        // below 6, or a fielded hero would tie with the bench.
        return it == lineUp.end() ? 6 : int(it - lineUp.begin());
    };
    return key(a) - key(b);
}

namespace {

void Rewind(plat::UIPanel* panel, plat::Vec3 origin) {
    if (!panel) return;
    plat::GameObject* go = panel->gameObject();
    // The spring and the leftover momentum are stopped before the reset, as either could move the
    // panel away from the origin again. Position and clip offset are reset together, since
    // scrolling changes both.
    if (auto* spring = go->GetComponent<plat::SpringPanel>()) spring->SetEnabled(false);
    if (auto* sv = go->GetComponent<plat::UIScrollView>()) sv->currentMomentum = {};
    go->SetLocalPosition(origin);
    panel->SetClipOffset({0, 0});
}

} // namespace

template <class T>
void ZhanChangPreviewPanelT<T>::ShowView() {
    Tools::ClearTransFormChild(containerHero.Get());
    Tools::ClearTransFormChild(containerBuff.Get());
    Rewind(scrollViewHero.Get(), originPos1);
    Rewind(scrollViewBuff.Get(), originPos2);

    // Emptied first, so a missing model or enemy leaves an empty preview and not the previous
    // tab's data.
    heros.clear();
    buzhens.clear();
    buffs.clear();
    // Index 0 is the player's own side; any other index shows the enemy.
    const bool enemy = nowIndex != 0;
    if (const typename T::Model* m = T::GetModel()) {
        if (!enemy) {
            heros = m->heros;
            buzhens = m->buzhen;
            buffs = m->buffVos;
        } else if (m->enemy) {
            heros = m->enemy->heros;
            buzhens = m->enemy->buzhen;
            buffs = m->enemy->buffVos;
        }
    }
    // Keeps the model's order among heroes outside the line-up.
    std::stable_sort(heros.begin(), heros.end(), [this](const auto& a, const auto& b) {
        return a && b && SortBuZhen(buzhens, *a, *b) < 0;
    });
    for (size_t k = 0; k < heros.size(); ++k) {
        // Icons sit in one row, kHeroStep apart, so the third is two steps from the start.
        plat::GameObject* go = Tools::CreateSceneObject(T::kPreviewHeroIcon, containerHero.Get(), {kHeroStep * float(k), 0, 0}, {1, 1, 1});
        if (auto* icon = go ? go->GetComponent<ZhanChangPreviewHeroIconT<T>>() : nullptr) icon->Create(heros[k].get(), buzhens, enemy);
    }

    const char* bar = enemy ? T::kPreviewBuffBar1 : T::kPreviewBuffBar;
    const size_t cells = BuffCells(buffs.size());
    for (size_t i = 0; i < cells; ++i) {
        plat::GameObject* go = Tools::CreateSceneObject(bar, containerBuff.Get(), {0, 0, 0}, {1, 1, 1});
        if (!go) continue;
        const plat::Widget* w = go->GetComponent<plat::Widget>();
        const float width = w ? float(w->width()) : 0, height = w ? float(w->height()) : 0;
        // Cells fill two rows, column by column: 0 is top left, 1 below it, 2 at the top of the
        // next column. With cells of 100 by 40, cell 5 sits at x = 200, y = -40.
        go->SetLocalPosition({width * float(i / 2), -height * float(i % 2), 0});
        auto* cell = go->GetComponent<ZhanChangBattleBuffBarT<T>>();
        if (i < buffs.size() && cell) {
            cell->InitIndex(int(i));
            cell->Create(std::any(buffs[i]));
        } else if (!go->children().empty()) {
            // A cell past the last buff stays in the grid with its first child hidden, as does one
            // without the bar component.
            go->children().front()->SetActive(false);
        }
    }
}

// Both templates are defined in this .cpp, so each mode has to be instantiated here for other
// sources to link against it.
template class ZhanChangPreviewHeroIconT<ZhanChangTraits>;
template class ZhanChangPreviewHeroIconT<KuangYeZhanChangTraits>;
template class ZhanChangPreviewPanelT<ZhanChangTraits>;
template class ZhanChangPreviewPanelT<KuangYeZhanChangTraits>;
