/*
 * Edits the six-position maze line-up in memory and sends it when the screen is destroyed. The
 * array placed is the working copy: picking, taking off, dragging, auto-fill and hero removal all
 * change it and then call Redraw, which pushes it to the shared UI data, the positions, the cards
 * and the grid. Cells and positions talk to the panel through events, and currentHeroVo holds the
 * picked hero between a pick and the tap that places it. Records come from the hero list or from
 * placeholders kept here, so published raw pointers must be cleared before the panel goes.
 */
#include "expedition/maze/YuanZhengBuZhenPanel.h"

#include <algorithm>
#include <cmath>

#include "battle/lineup/BuZhenOrder.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengBuZhenHero.h"
#include "expedition/maze/YuanZhengBuZhenHeroInfo.h"
#include "expedition/maze/YuanZhengBuZhenPacket.h"
#include "expedition/maze/YuanZhengModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/NowHeroInfo.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIEventListener.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectDataCallBack.h"

namespace {
constexpr int32_t kSpecial = 81000043;

int Cmp(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

// A hero without a static row counts as type 0.
int Type(const HeroVo& h) {
    const StaticHeroVo* row = MazeUi::HeroRow(h.templateId);
    return row ? row->type : 0;
}

void Raise(int id, const EventParam& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}
} // namespace

void YuanZhengBuZhenPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("heros", heros);
    v.Field("herosInfo", herosInfo);
    v.Field("scroller", scroller);
    v.Field("tabScroller", tabScroller);
    v.Field("groupSelect", groupSelect);
    v.Field("groupGrid", groupGrid);
    v.Field("stageDown", stageDown);
    v.Field("btnYiJianXuanZe", btnYiJianXuanZe);
    v.Field("nowSelectHero", nowSelectHero);
    v.Field("hpBar", hpBar);
    v.Field("shangzhenEft", shangzhenEft);
}

void YuanZhengBuZhenPanel::Start() {
    BasePanel::Start();
    plat::Ref<YuanZhengBuZhenPanel> self(this);
    for (auto& h : heros)
        if (YuanZhengBuZhenHero* p = h.Get()) {
            // Makes each position record its home and subscribe before the first redraw; its own
            // guard makes a later call harmless.
            p->OnItemStart();
            // Either the position itself or its picking box may receive the tap, so both lead to
            // Place, which works out the position from the object tapped.
            for (plat::GameObject* go : {p->gameObject(), p->boxShangZhen.Get()})
                if (go)
                    BindTap(this, go, "Place", &YuanZhengBuZhenPanel::Place);
        }
    if (plat::GameObject* down = stageDown.Get())
        BindTap(this, down, "ClickStage", [](YuanZhengBuZhenPanel& s) { Raise(GameEventTypeDefine::ClickStage, &s); });
    if (plat::GameObject* b = btnYiJianXuanZe.Get())
        BindTap(this, b, "YiJianXuanZe", &YuanZhengBuZhenPanel::YiJianXuanZe);
    listeners_.Add(GameEventTypeDefine::BuZhenShangZhen, RefCallback(this, &YuanZhengBuZhenPanel::EnterPlacing));
    listeners_.Add(GameEventTypeDefine::ClickStage, RefCallback(this, &YuanZhengBuZhenPanel::LeavePlacing));
    listeners_.Add(GameEventTypeDefine::BuZhenMove, RefCallback(this, &YuanZhengBuZhenPanel::OnMove));
    listeners_.Add(GameEventTypeDefine::XueZhanBuZhenCellIcon, RefCallback(this, &YuanZhengBuZhenPanel::OnTakeOff));
    listeners_.Add(GameEventTypeDefine::XueZhanBuZhenUpdate, RefCallback(this, &YuanZhengBuZhenPanel::Redraw));
    // This event reloads placed from the model, so edits not yet sent are replaced by the model's
    // line-up.
    listeners_.Add(YuanZhengModel::kPdBuZhen, RefCallback(this, &YuanZhengBuZhenPanel::LoadFromModel));
    listeners_.Add(Opcodes::RESPONSE_HERO_REMOVE, RefCallback(this, &YuanZhengBuZhenPanel::OnHeroesRemoved));
    for (auto& e : shangzhenEft) ScreenKit::Show(e, false);
    LoadFromModel();
    if (EndlessScrollView* tabs = tabScroller.Get()) {
        tabs->Remove();
        // The -2 entries are the blank tabs at both ends and -1 shows every race; the other values
        // are compared with the static row's zhongzu.
        for (int f : {-2, -1, 0, 1, 3, 4, -2}) {
            SelectDataCallBack d;
            d.pos_id = f;
            // A tab picks its race at once (the strip does not snap to a marker here).
            d.callBack = CallBackFunctionWithObject::Keyed(this, uintptr_t(f + 10), [self, f](const EventParam&) {
                if (auto* s = self.Get()) s->SelectSort(f);
            });
            tabs->AddChild(f == -2 ? kTabEmpty : kTab, d);
        }
        tabs->Init();
    }
    SelectSort(-1);
}

std::shared_ptr<HeroVo> YuanZhengBuZhenPanel::Record(int32_t heroIndex) {
    // Index 0 marks an empty position in the model's line-up.
    if (heroIndex == 0) return nullptr;
    HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
    if (std::shared_ptr<HeroVo> h = heroes ? heroes->GetHero(heroIndex) : nullptr) return h;
    // The placeholder is cached so that repeated calls return the same pointer; the auto-fill
    // compares heroes by pointer, and the shared UI data needs the object to stay alive. Index,
    // template and star are set here, and the other members keep their defaults.
    std::shared_ptr<HeroVo>& held = placeholders_[heroIndex];
    if (!held) {
        const YuanZhengModel* m = MazeUi::Model();
        held = std::make_shared<HeroVo>();
        held->index = heroIndex;
        held->templateId = m ? m->TemplateOf(heroIndex) : 0;
        const StaticHeroVo* row = MazeUi::HeroRow(held->templateId);
        held->star = row ? row->star : 0;
    }
    return held;
}

void YuanZhengBuZhenPanel::Publish() {
    UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    if (!ui) return;
    // Raw pointers go out, so placed must keep owning the records until the next Publish; each
    // change to placed therefore needs one.
    for (int i = 0; i < 6; ++i) ui->yuanzhengBuZhenData.Set(i, placed[size_t(i)].get());
}

void YuanZhengBuZhenPanel::LoadFromModel(const EventParam&) {
    const YuanZhengModel* m = MazeUi::Model();
    // A missing model or a line-up shorter than six leaves the remaining positions empty.
    for (size_t i = 0; i < 6; ++i) placed[i] = Record(m && i < m->zhenrong.size() ? m->zhenrong[i] : 0);
    Redraw();
}

void YuanZhengBuZhenPanel::Redraw(const EventParam&) {
    // Any redraw also ends placing and clears currentHeroVo, so callers that still need the picked
    // hero must copy it first.
    LeavePlacing();
    Publish();
    for (size_t i = 0; i < 6; ++i) {
        if (i < heros.size())
            if (YuanZhengBuZhenHero* p = heros[i].Get()) p->Create(placed[i]);
        if (i < herosInfo.size())
            if (YuanZhengBuZhenHeroInfo* c = herosInfo[i].Get()) c->Create(placed[i]);
    }
    RebuildGrid();
}

void YuanZhengBuZhenPanel::SelectSort(int f) {
    nowSortPos = f;
    RebuildGrid();
}

// A negative result puts a first. The swapped arguments to Cmp give descending order: colours 5
// for a and 3 for b give Cmp(3, 5) = -1, so a leads. Full ties return 0 and may come out in either
// order.
int YuanZhengBuZhenPanel::SortHero(const HeroVo& a, int colorA, const HeroVo& b, int colorB) {
    const bool sa = a.templateId == kSpecial, sb = b.templateId == kSpecial;
    if (sa != sb) return sa ? 1 : -1;
    if (a.isMainRole != b.isMainRole) return a.isMainRole ? -1 : 1;
    if (int c = Cmp(colorB, colorA)) return c;
    if (int c = Cmp(b.star, a.star)) return c;
    return Cmp(b.templateId, a.templateId);
}

std::vector<std::shared_ptr<HeroVo>> YuanZhengBuZhenPanel::GridHeroes() {
    std::vector<std::shared_ptr<HeroVo>> list;
    const YuanZhengModel* m = MazeUi::Model();
    if (!m) return list;
    // Each hero's row is read once here, not in every comparison of the sort.
    std::vector<std::pair<std::shared_ptr<HeroVo>, int>> withColor;
    for (int32_t index : m->heroIndexs) {
        bool standing = false;
        // Heroes already on the stage are left out by index, which is why taking one off or
        // replacing it brings it back to the grid on the next rebuild.
        for (const auto& p : placed) standing = standing || (p && p->index == index);
        if (standing) continue;
        std::shared_ptr<HeroVo> h = Record(index);
        const StaticHeroVo* row = MazeUi::HeroRow(m->TemplateOf(index));
        // A hero without a static row appears under the -1 tab alone, with colour 0.
        if (h && (nowSortPos == -1 || (row && row->zhongzu == nowSortPos))) withColor.emplace_back(h, row ? row->color : 0);
    }
    std::sort(withColor.begin(), withColor.end(),
              [](const auto& a, const auto& b) { return SortHero(*a.first, a.second, *b.first, b.second) < 0; });
    for (auto& [h, color] : withColor) list.push_back(std::move(h));
    return list;
}

void YuanZhengBuZhenPanel::RebuildGrid() {
    EndlessScrollView* list = scroller.Get();
    if (!list) return;
    list->Remove();
    // Each row becomes the data of one bar, which casts it to a vector of hero records and shows
    // its first four entries.
    for (auto& row : BuZhenOrder::Rows(GridHeroes())) list->AddChild(kBar, row);
    list->Init();
}

void YuanZhengBuZhenPanel::EnterPlacing(const EventParam& arg) {
    const auto* hero = std::any_cast<std::shared_ptr<HeroVo>>(&arg);
    if (!hero || !*hero) return;
    // Holding the record here is what arms Place; until then a tap on a position falls through to
    // the position's own handler.
    currentHeroVo = *hero;
    ScreenKit::Show(groupGrid, false);
    ScreenKit::Show(groupSelect, true);
    if (NowHeroInfo* box = nowSelectHero.Get()) box->Create(currentHeroVo);
    const YuanZhengModel* m = MazeUi::Model();
    if (plat::UISprite* s = hpBar.Get()) s->SetFillAmount(float(m ? m->HpOf(currentHeroVo->index) : 0) / 100.0f);
    for (auto& e : shangzhenEft) ScreenKit::Show(e, true);
}

void YuanZhengBuZhenPanel::LeavePlacing(const EventParam&) {
    ScreenKit::Show(groupGrid, true);
    ScreenKit::Show(groupSelect, false);
    currentHeroVo = nullptr;
    for (auto& e : shangzhenEft) ScreenKit::Show(e, false);
}

void YuanZhengBuZhenPanel::Place(plat::GameObject* go) {
    // OnMove sets this flag after a swap, so the next tap that reaches Place is used up and does
    // not count as a placement.
    if (moving) {
        moving = false;
        return;
    }
    // With nothing picked the position's own tap takes its hero off.
    if (!go || !currentHeroVo) return;
    YuanZhengBuZhenHero* at = go->GetComponent<YuanZhengBuZhenHero>();
    // The tapped object may be the picking box, which has no position component of its own, so the
    // search continues in its parents.
    if (!at) at = go->GetComponentInParent<YuanZhengBuZhenHero>();
    if (!at || at->pos < 0 || at->pos > 5) return;
    std::shared_ptr<HeroVo> hero = currentHeroVo;
    // A hero already standing here is simply overwritten and returns to the grid through Redraw.
    placed[size_t(at->pos)] = hero;
    PlaceEffect(at);
    Raise(GameEventTypeDefine::BuZhenUp, std::vector<int>{at->pos, hero->templateId, 0});
    Redraw();
}

void YuanZhengBuZhenPanel::PlaceEffect(YuanZhengBuZhenHero* at) {
    plat::GameObject* group = at ? at->shangZhenEftGroup.Get() : nullptr;
    if (group && !Tools::CreateSceneObject(kPlaceEft, group, {0, 0, 0}, {1, 1, 1}))
        plat::Log::Error("YuanZhengBuZhenPanel: no effect " + std::string(kPlaceEft));
}

void YuanZhengBuZhenPanel::OnTakeOff(const EventParam& arg) {
    const auto* at = std::any_cast<YuanZhengBuZhenHero*>(&arg);
    if (!at || !*at || (*at)->pos < 0 || (*at)->pos > 5) return;
    // The position has already blanked itself, but placed is what gets redrawn and saved, so the
    // entry must be cleared here too.
    placed[size_t((*at)->pos)] = nullptr;
    Redraw();
}

void YuanZhengBuZhenPanel::OnMove(const EventParam& arg) {
    const auto* dragged = std::any_cast<YuanZhengBuZhenHero*>(&arg);
    if (!dragged || !*dragged) return;
    YuanZhengBuZhenHero* from = *dragged;
    for (auto& h : heros) {
        YuanZhengBuZhenHero* to = h.Get();
        if (!to || to == from) continue;
        // Both points are local coordinates, so the comparison holds as long as the positions
        // share a parent space. The other position sits at home while the dragged one left its
        // drop point in targetPoint.
        const plat::Vec3 d = to->gameObject()->localPosition() - from->targetPoint;
        // Offsets of 30 and 40 give a distance of 50 and swap; 36 and 48 give exactly 60 and do
        // not. The first position within reach wins, in the order of heros, not the nearest.
        if (std::sqrt(d.x * d.x + d.y * d.y) >= kSwapReach) continue;
        if (from->pos < 0 || from->pos > 5 || to->pos < 0 || to->pos > 5) return;
        // Swapping with an empty position is simply a move, since null travels back to the source.
        std::swap(placed[size_t(from->pos)], placed[size_t(to->pos)]);
        Redraw();
        const std::shared_ptr<HeroVo>& now = placed[size_t(to->pos)];
        Raise(GameEventTypeDefine::BuZhenUp, std::vector<int>{to->pos, now ? now->templateId : 0, 0});
        moving = true;
        PlaceEffect(to);
        return;
    }
}

// Heroes the server took away (split, fed) leave the line-up instead of lingering in it.
void YuanZhengBuZhenPanel::OnHeroesRemoved(const EventParam&) {
    HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
    bool changed = false;
    for (auto& p : placed) {
        // Placeholders are not in the hero list, so looking them up there would wrongly drop them.
        if (!p || placeholders_.count(p->index)) continue;
        // The pointers are compared, so a record replaced by a new object for the same index also
        // leaves the line-up.
        if (!heroes || heroes->GetHero(p->index) != p) {
            p = nullptr;
            changed = true;
        }
    }
    if (changed) Redraw();
}

// Fills the stage automatically: positions 0 to 2 first, then 3 to 5 from whoever is left. For
// example, with living non-main heroes A (type 3, power 800), B (type 3, 500), C (type 1, 900) and
// D (type 2, 700), the front takes A, B, D and the back takes C, leaving 4 and 5 empty.
void YuanZhengBuZhenPanel::YiJianXuanZe() {
    placed = {};
    const YuanZhengModel* m = MazeUi::Model();
    if (!m) return Redraw();
    struct Entry {
        std::shared_ptr<HeroVo> hero;
        int32_t hp, power, type;
    };
    std::vector<Entry> list;
    for (size_t i = 0; i < m->heroIndexs.size(); ++i)
        if (std::shared_ptr<HeroVo> h = Record(m->heroIndexs[i]))
            list.push_back({h, YuanZhengModel::At(m->hps, int(i)), YuanZhengModel::At(m->zhanlis, int(i)), Type(*h)});
    // the main character's artifact in use (1 to 3), 0 when none
    const ShenQiModel* artifacts = DataPool::instance ? DataPool::instance->shenQiModel.get() : nullptr;
    const int32_t useId = artifacts ? artifacts->nowUseId : 0;
    // This looks at the first roster entry, so it has to be read before the sorts below reorder
    // the list.
    const bool firstAlive = !list.empty() && list[0].hp > 0;
    // The two flags say whether the main role may stand in front and at the back. With useId 3 it
    // is front only, with 1 or 2 back only; with 0 both are open if the first entry is alive,
    // otherwise just the back.
    const bool mainFront = (useId == 0 && firstAlive) || useId == 3;
    const bool mainBack = (useId == 0 && firstAlive) || useId != 3;
    // Each of the three positions takes the first entry in the current order that is alive,
    // allowed and not yet placed. If none qualifies, the position stays empty.
    auto fill = [&](size_t from, bool mainAllowed) {
        for (size_t p = from; p < from + 3; ++p)
            for (const Entry& e : list) {
                if (e.hp < 1 || (e.hero->isMainRole && !mainAllowed)) continue;
                if (std::find(placed.begin(), placed.end(), e.hero) != placed.end()) continue;
                placed[p] = e.hero;
                break;
            }
    };
    // Front order: higher type first, then higher power within a type.
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        const int t = Cmp(b.type, a.type);
        return t != 0 ? t < 0 : a.power > b.power;
    });
    fill(0, mainFront);
    // Back order: lower type first, again with higher power first within a type. Heroes placed in
    // front are still in the list and are skipped by fill.
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        const int t = Cmp(a.type, b.type);
        return t != 0 ? t < 0 : a.power > b.power;
    });
    fill(3, mainBack);
    Redraw();
}

void YuanZhengBuZhenPanel::OnDestroyed() {
    // Unsubscribing comes first, so no event can redraw the panel while it is being taken down.
    listeners_.RemoveAll();
    YuanZhengBuZhenPacket pkt;
    pkt.operate = YuanZhengBuZhenPacket::OPERATE_ZHENRONG;
    // All six positions are sent in order with 0 for an empty one, the same marker Record reads
    // back as empty. This must happen before placed is cleared below.
    for (const auto& p : placed) pkt.zhenrong.push_back(p ? p->index : 0);
    ScreenKit::Send(pkt);
    ScreenKit::Tip("阵容已保存");
    // The shared line-up must not point at records this screen held.
    placed = {};
    Publish();
    BasePanel::OnDestroyed();
}
