/*
 * Runs the edit loop of a three-row line-up. ShowView clears the pick, redraws the slots from the
 * maps, calls the power hook and rebuilds the list; each accepted edit ends in it, so the screen
 * follows the maps. A pick sets currentHeroVo through BuZhenShangZhen, a slot tap writes it
 * through IconClick, and a drag swaps two map entries through BuZhenMove. The bus handlers at the
 * end unwrap an event and pass it to one of these. Map may return null, so its result is checked
 * before use.
 */
#include "pvp/lineup/PvpBuZhenPanelBase.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/NowHeroInfo.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/lineup/PvpBuZhenCell.h"
#include "pvp/lineup/PvpBuZhenCellIcon.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// What the list sorts by, looked up once per hero.
using SortKey = std::tuple<bool, int32_t, int32_t, int32_t>; // special, grade, star, template

// Serves single comparisons; Rows builds the same key in bulk. A template without a table row
// counts as grade 0.
SortKey KeyOf(const HeroVo& h) {
    const StaticHeroVo* row = PvpBuZhenCell::Row(h.templateId);
    return {h.templateId == PvpBuZhenPanelBase::kSpecialHero, row ? row->color : 0, h.star, h.templateId};
}

// The special hero goes behind the others whatever its grade; after that higher grade, star and
// template come first. Grade 5 with star 1 beats grade 4 with star 6, so the result is -1.
// Swapping the arguments must flip the sign, since the sort in Rows relies on it.
int Compare(const SortKey& a, const SortKey& b) {
    if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) ? 1 : -1;
    if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) > std::get<1>(b) ? -1 : 1;
    if (std::get<2>(a) != std::get<2>(b)) return std::get<2>(a) > std::get<2>(b) ? -1 : 1;
    if (std::get<3>(a) != std::get<3>(b)) return std::get<3>(a) > std::get<3>(b) ? -1 : 1;
    return 0;
}

} // namespace

void PvpBuZhenPanelBase::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("herosShouFa", herosShouFa);
    v.Field("herosQianPai", herosQianPai);
    v.Field("herosHouPai", herosHouPai);
    v.Field("nowSelectHero", nowSelectHero);
    v.Field("stage", stage);
    v.Field("scroller", scroller);
    v.Field("txtZhanLi0", txtZhanLi0);
    v.Field("txtZhanLi1", txtZhanLi1);
    v.Field("txtZhanLi2", txtZhanLi2);
}

// Any pos other than 1 or 2 gives the third row, so callers must keep to 1..3.
const std::vector<plat::Ref<PvpBuZhenCellIcon>>& PvpBuZhenPanelBase::Icons(int pos) const {
    return pos == 1 ? herosShouFa : pos == 2 ? herosQianPai : herosHouPai;
}

int PvpBuZhenPanelBase::SortHero(const HeroVo& h1, const HeroVo& h2) { return Compare(KeyOf(h1), KeyOf(h2)); }

// Matches by template, so a second copy of a placed hero counts too; Candidates matches by record
// instead.
bool PvpBuZhenPanelBase::HasTemplate(int32_t templateId) const {
    for (int pos = 1; pos <= 3; ++pos)
        if (const Slots* map = Map(pos))
            for (const auto& h : map->value)
                if (h && h->templateId == templateId) return true;
    return false;
}

std::vector<std::shared_ptr<HeroVo>> PvpBuZhenPanelBase::Candidates() const {
    const DataPool* pool = DataPool::instance;
    std::vector<std::shared_ptr<HeroVo>> out;
    if (!pool || !pool->heroModel) return out;
    // Compared by address, which works only while the maps hold the very objects of the hero
    // model; an equal copy would still be listed.
    std::unordered_set<const HeroVo*> placed;
    for (int pos = 1; pos <= 3; ++pos)
        if (const Slots* map = Map(pos))
            for (const auto& h : map->value)
                if (h) placed.insert(h.get());
    const HeroTuJianGuanModel* hall = pool->heroTuJianGuanModel.get();
    for (const auto& h : pool->heroModel->cells)
        if (h && !placed.count(h.get()) && !(hall && hall->HadHero(h->index))) out.push_back(h);
    return out;
}

std::vector<PvpBuZhenPanelBase::HeroRow> PvpBuZhenPanelBase::Rows(std::vector<std::shared_ptr<HeroVo>> heroes, int width) {
    // A width of 0 would divide by zero below, and a negative one would become a huge size.
    if (width < 1) width = 1;
    // The grades of the listed templates in one pass over the table, not one search a hero.
    std::unordered_map<int32_t, std::pair<bool, int32_t>> grade; // template -> (found, colour)
    for (const auto& h : heroes)
        if (h) grade.emplace(h->templateId, std::pair{false, 0});
    const StaticDataPool* tables = StaticDataPool::instance;
    // The found flag lets the first row of a template win even when its colour is 0; a template
    // with no row keeps grade 0.
    if (tables && tables->staticHeroPool)
        for (const StaticHeroVo& row : tables->staticHeroPool->datapool)
            if (auto it = grade.find(row.templeteId); it != grade.end() && !it->second.first) it->second = {true, row.color};
    // Ties keep the model's order so the list does not reshuffle.
    std::vector<std::pair<SortKey, std::shared_ptr<HeroVo>>> keyed;
    keyed.reserve(heroes.size());
    for (auto& h : heroes)
        if (h) {
            // The key must be complete before the hero is moved into the pair, because h is null
            // afterwards.
            const SortKey key{h->templateId == kSpecialHero, grade[h->templateId].second, h->star, h->templateId};
            keyed.emplace_back(key, std::move(h));
        }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return Compare(a.first, b.first) < 0; });
    std::vector<HeroRow> out(5, HeroRow(size_t(width)));
    for (size_t i = 0; i < keyed.size(); ++i) {
        const size_t r = i / size_t(width), c = i % size_t(width);
        // With width 4, hero number 13 has i = 12, so r = 3 and c = 0, and the list grows from
        // five rows to six. Growing by one at each new row from there on keeps out[r] in range.
        if (c == 0 && r >= 3) out.emplace_back(size_t(width));
        out[r][c] = std::move(keyed[i].second);
    }
    return out;
}

// ClickStage goes first, so a pick does not outlive the redraw after an edit.
void PvpBuZhenPanelBase::ShowView() {
    ClickStage();
    BindIcons();
    ShowPowers();
    ShowList();
}

void PvpBuZhenPanelBase::BindIcons() {
    for (int pos = 1; pos <= 3; ++pos) {
        const Slots* map = Map(pos);
        const auto& icons = Icons(pos);
        // Without a map n is 0, which hides the whole row.
        const size_t n = map ? map->value.size() : 0;
        if (n > icons.size())
            plat::Log::Error("PvpBuZhenPanel: row " + std::to_string(pos) + " holds " + std::to_string(n) + " heroes for " +
                             std::to_string(icons.size()) + " slots; the rest are kept but not drawn");
        for (size_t k = 0; k < icons.size(); ++k) {
            PvpBuZhenCellIcon* icon = icons[k].Get();
            if (!icon) continue;
            // A slot the line-up does not have stays hidden, so nothing can be placed there.
            ScreenKit::Show(icon->gameObject(), k < n);
            if (k < n) icon->Create(pos, int(k), map->value[k]);
        }
    }
}

void PvpBuZhenPanelBase::ShowList() {
    rows = Rows(Candidates(), RowWidth());
    EndlessScrollView* list = scroller.Get();
    if (!list) return;
    // The scroll offset is read before Remove and put back after the refill, so an edit does not
    // lose the player's place in the list.
    const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
    list->Remove();
    for (const auto& r : rows) list->AddChild(RowTemplate(), r);
    list->MoveToOffset(offset);
}

// Ends the picking state. With currentHeroVo cleared, the next slot tap empties a slot instead of
// filling one.
void PvpBuZhenPanelBase::ClickStage() {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ClickStage, EventParam(gameObject()));
    if (scroller) ScreenKit::Show(scroller->gameObject(), true);
    if (nowSelectHero) ScreenKit::Show(nowSelectHero->gameObject(), false);
    ShowPicked(false);
    currentHeroVo = nullptr;
}

void PvpBuZhenPanelBase::BuZhenShangZhen(std::shared_ptr<HeroVo> hero) {
    if (!hero) return;
    if (scroller) ScreenKit::Show(scroller->gameObject(), false);
    if (NowHeroInfo* plate = nowSelectHero.Get()) {
        ScreenKit::Show(plate->gameObject(), true);
        plate->Create(hero);
    }
    ShowPicked(true);
    // Moved last, because the plate above still needs the hero.
    currentHeroVo = std::move(hero);
}

void PvpBuZhenPanelBase::IconClick(PvpBuZhenCellIcon* icon) {
    if (!icon) return;
    for (int pos = 1; pos <= 3; ++pos) {
        const auto& icons = Icons(pos);
        const auto at = std::find_if(icons.begin(), icons.end(), [icon](const auto& r) { return r.Get() == icon; });
        if (at == icons.end()) continue;
        Slots* map = Map(pos);
        const int slot = int(at - icons.begin());
        if (!map || size_t(slot) >= map->value.size()) return;
        // A refused tap returns before ShowView, so the pick stays and another slot can be tried.
        if (RefuseIcon(*icon)) return;
        // With no pick this stores null, which is how a tap empties a slot.
        map->Set(slot, currentHeroVo);
        return ShowView();
    }
}

// The first other slot strictly within reach, starters first, each row in slot order.
PvpBuZhenCellIcon* PvpBuZhenPanelBase::DropTarget(const PvpBuZhenCellIcon& dragged) const {
    for (int pos = 1; pos <= 3; ++pos)
        for (const auto& ref : Icons(pos)) {
            PvpBuZhenCellIcon* c = ref.Get();
            // Slots hidden by BindIcons are inactive and so cannot receive a drop.
            if (!c || c == &dragged || !c->gameObject()->activeInHierarchy()) continue;
            const plat::Vec3 a = c->gameObject()->localPosition(), b = dragged.targetPoint;
            // An offset of (30, 40) is 50 away and counts; (36, 48) is exactly 60 and does not.
            if (std::hypot(a.x - b.x, a.y - b.y) < kDropReach) return c;
        }
    return nullptr;
}

void PvpBuZhenPanelBase::BuZhenMove(PvpBuZhenCellIcon* dragged) {
    if (!dragged || !dragged->nowHero || dragged->nowHero->index == 0) return;
    PvpBuZhenCellIcon* target = DropTarget(*dragged);
    if (!target) return;
    Slots* from = Map(dragged->pos);
    Slots* to = Map(target->pos);
    if (!from || !to) return;
    if (RefuseMove(*dragged, *target)) return;
    // Both heroes are read before either slot is written. The two slots may lie in the same map,
    // and reading after the first write could return the moved hero. An empty target gives null,
    // so the drag then simply vacates the old slot.
    std::shared_ptr<HeroVo> moved = from->Get(dragged->index);
    std::shared_ptr<HeroVo> former = to->Get(target->index);
    to->Set(target->index, moved);
    from->Set(dragged->index, former);
    ShowView();
}

// The cast needs the exact stored type; an event with another payload is ignored, as in the two
// handlers below.
void PvpBuZhenPanelBase::OnPick(const EventParam& arg) {
    if (const auto* h = std::any_cast<std::shared_ptr<HeroVo>>(&arg)) BuZhenShangZhen(*h);
}

void PvpBuZhenPanelBase::OnMove(const EventParam& arg) {
    if (const auto* icon = std::any_cast<PvpBuZhenCellIcon*>(&arg)) BuZhenMove(*icon);
}

void PvpBuZhenPanelBase::OnIcon(const EventParam& arg) {
    if (const auto* icon = std::any_cast<PvpBuZhenCellIcon*>(&arg)) IconClick(*icon);
}
