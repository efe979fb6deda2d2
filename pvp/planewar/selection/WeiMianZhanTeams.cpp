/*
 * Edits the player's three teams as slot maps of hero records, which WeiMianZhanBuZhenPanel owns.
 * Rebuild fills the maps from the model, Swap and Pick move records between slots, and SendBuZhen
 * sends the result; the edits do not touch the model. Find and TeamOf recognise a hero by the
 * address of its record, so callers must pass a pointer taken from the maps. The remaining methods
 * build the opponent's teams and draw or grey heroes.
 */
#include "pvp/planewar/selection/WeiMianZhanTeams.h"

#include "core/Tools.h"
#include "hero/attr/HeroTables.h"
#include "hero/model/HeroVo.h"
#include "hero/view/SpineHeroView.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "pvp/planewar/model/WeiMianZhanBuZhenPacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/model/WeiMianZhanRoleVo.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCellIcon.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/text/AITool.h"

namespace {
// Star and grade lists may be shorter than the id list; a missing value counts as 0.
int32_t At(const std::vector<int32_t>& list, size_t s) { return s < list.size() ? list[s] : 0; }

std::unique_ptr<HeroVo> Make(int32_t id, int32_t star, int32_t pinjie, int32_t index) {
    auto h = std::make_unique<HeroVo>();
    h->templateId = id;
    h->star = star;
    h->pinjie = pinjie;
    h->index = index;
    return h;
}
} // namespace

WeiMianZhanTeams::Slots* WeiMianZhanTeams::Team(int k) { return WeiMianZhanBuZhenPanel::Team(k); }

std::shared_ptr<HeroVo> WeiMianZhanTeams::Find(const HeroVo* hero) {
    for (int k = 1; k <= 3; ++k)
        if (const Slots* map = Team(k))
            for (const auto& h : map->value)
                if (h && h.get() == hero) return h;
    return nullptr;
}

// Puts new records into the slots, so a HeroVo pointer taken earlier from a replaced slot is no
// longer found by Find, TeamOf or Pick and must be fetched again.
void WeiMianZhanTeams::Rebuild() {
    WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return;
    const WeiMianZhanData& d = m->data;
    const std::vector<int32_t>* ids[] = {&d.dw1, &d.dw2, &d.dw3};
    const std::vector<int32_t>* stars[] = {&d.dwx1, &d.dwx2, &d.dwx3};
    const std::vector<int32_t>* grades[] = {&d.dwj1, &d.dwj2, &d.dwj3};
    for (int k = 1; k <= 3; ++k) {
        Slots* map = Team(k);
        if (!map) return;
        const auto& id = *ids[k - 1];
        // The position in the id list becomes the slot number, and the same position picks the
        // star and grade.
        for (size_t s = 0; s < id.size(); ++s)
            map->Set(int(s), std::shared_ptr<HeroVo>(Make(id[s], At(*stars[k - 1], s), At(*grades[k - 1], s), 0)));
    }
}

std::vector<std::unique_ptr<HeroVo>> WeiMianZhanTeams::Enemy(const WeiMianZhanRoleVo& r, int k) {
    const std::vector<int32_t>* ids[] = {&r.dw1, &r.dw2, &r.dw3};
    const std::vector<int32_t>* stars[] = {&r.dwx1, &r.dwx2, &r.dwx3};
    const std::vector<int32_t>* grades[] = {&r.dwj1, &r.dwj2, &r.dwj3};
    std::vector<std::unique_ptr<HeroVo>> out;
    if (k < 1 || k > 3) return out;
    const auto& id = *ids[k - 1];
    // The records belong to the caller and are not in the slot maps, so TeamOf gives 0 for them.
    for (size_t s = 0; s < id.size(); ++s) out.push_back(Make(id[s], At(*stars[k - 1], s), At(*grades[k - 1], s), -1));
    return out;
}

void WeiMianZhanTeams::Swap(int a, int i, int b, int j) {
    Slots* from = Team(a);
    Slots* to = Team(b);
    if (!from || !to) return;
    // Both handles are copied before either slot is written, which keeps the two records alive
    // during the exchange and makes swapping a slot with itself harmless.
    const std::shared_ptr<HeroVo> moved = from->Get(i);
    const std::shared_ptr<HeroVo> former = to->Get(j);
    to->Set(j, moved);
    from->Set(i, former);
}

bool WeiMianZhanTeams::Pick(const HeroVo* hero, int team, int slot) {
    const std::shared_ptr<HeroVo> picked = Find(hero);
    Slots* into = Team(team);
    if (!picked || !into) return false;
    // Must be read before the loop, which needs it to fill the place the picked hero leaves. With
    // A in team 1 slot 0 and B in team 2 slot 3, picking A for team 2 slot 3 puts B in A's old
    // place, then A in B's. Picking a hero for its own slot changes nothing.
    const std::shared_ptr<HeroVo> former = into->Get(slot);
    for (int k = 1; k <= 3; ++k)
        if (Slots* map = Team(k))
            for (auto& h : map->value)
                if (h == picked) h = former;
    into->Set(slot, picked);
    return true;
}

void WeiMianZhanTeams::SendBuZhen() {
    WeiMianZhanBuZhenPacket pkt;
    for (int k = 1; k <= 3; ++k) {
        const Slots* map = Team(k);
        if (!map) continue;
        // An empty slot is sent as 0 instead of being skipped, so later heroes keep their
        // position: heroes 11, none, 13 go out as 11, 0, 13.
        for (const auto& h : map->value) pkt.duiwu[size_t(k - 1)].push_back(h ? h->templateId : 0);
    }
    ScreenKit::Send(pkt);
}

// Compares addresses, not template ids: another record of the same hero gives 0.
int WeiMianZhanTeams::TeamOf(const HeroVo* hero) {
    for (int k = 1; k <= 3; ++k)
        if (const auto* map = Team(k))
            for (const auto& h : map->value)
                if (h && h.get() == hero) return k;
    return 0;
}

void WeiMianZhanTeams::ShowHeroView(plat::GameObject* holder, int32_t heroId, int renderQ) {
    if (!holder) return;
    // The holder is cleared before the lookup, so an id without a hero row leaves no earlier hero
    // standing there.
    Tools::ClearTransFormChild(holder);
    const StaticHeroVo* row = WeiMianZhanUi::Hero(heroId);
    if (!row) return;
    const StaticPiFuVo* skin = HeroTables::JueXingSkin(heroId);
    plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", holder, {0, 0, 0}, {1, 1, 1});
    if (auto* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
        view->Create(*row, skin);
        view->ChangeRanderQ(renderQ);
    }
}

void WeiMianZhanTeams::SetGrey(WeiMianZhanTiaoZhanCellIcon* icon, bool grey) {
    ShengJiSelectHero* hero = icon ? icon->heroIcon.Get() : nullptr;
    if (!hero) return;
    AITool::SetImgGrey(hero->gameObject(), grey);
    const plat::Color dim{0.49f, 0.49f, 0.49f, 1};
    // The normal colours are written here as constants, not remembered from the label, so a change
    // to the label's usual colour must be repeated here.
    if (plat::UILabel* l = hero->txtJie.Get()) l->SetColor(grey ? dim : plat::Color{0.20784314f, 0.91764706f, 0.20784314f, 1});
    if (plat::UILabel* l = hero->txtLevel.Get()) l->SetColor(grey ? dim : plat::Color{1, 1, 1, 1});
}
