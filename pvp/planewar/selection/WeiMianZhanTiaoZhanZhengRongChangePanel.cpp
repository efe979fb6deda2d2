/*
 * Lets the player rearrange all three own teams at once, facing the opponent's three. Dragging a
 * group exchanges whole teams, dragging an icon exchanges two heroes, even across teams, and a
 * pick from the hero list replaces the hero tapped last. All of these change the shared
 * WeiMianZhanTeams data at once and then redraw through ShowView. Saving sends the teams and
 * closes the panel, and the closing raises ChangePanelClose, on which the challenge panel redraws
 * and takes drops again. Teams are numbered 1 to 3, while the arrays kept per group start at 0.
 */
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanZhengRongChangePanel.h"

#include <cmath>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "pvp/planewar/model/WeiMianZhanRoleVo.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/selection/WeiMianZhanTeams.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCellIcon.h"
#include "ui/panels/UIManager.h"

namespace {
// Measures in the x-y plane only, so a difference in z never keeps two objects apart.
float Dist(plat::Vec3 a, plat::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Takes only a bare pointer, the shape in which the icons raise their events; other arguments give
// null.
template <class T>
T* As(const EventParam& p) {
    if (const auto* t = std::any_cast<T*>(&p)) return *t;
    return nullptr;
}
} // namespace

// Defined here, where HeroVo is a complete type, which destroying the unique_ptr heroes in enemy_
// needs.
WeiMianZhanTiaoZhanZhengRongChangePanel::~WeiMianZhanTiaoZhanZhengRongChangePanel() = default;

void WeiMianZhanTiaoZhanZhengRongChangePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("sprGroup1", sprGroup1);
    v.Field("sprGroup2", sprGroup2);
    v.Field("sprGroup3", sprGroup3);
    v.Field("groupLst", groupLst);
    v.Field("herosMyLst1", herosMyLst1);
    v.Field("herosMyLst2", herosMyLst2);
    v.Field("herosMyLst3", herosMyLst3);
    v.Field("herosEnemyLst1", herosEnemyLst1);
    v.Field("herosEnemyLst2", herosEnemyLst2);
    v.Field("herosEnemyLst3", herosEnemyLst3);
    v.Field("parentTrans", parentTrans);
    v.Field("guangquana1", guangquana1);
    v.Field("guangquanb1", guangquanb1);
    v.Field("guangquanc1", guangquanc1);
    v.Field("guangquana2", guangquana2);
    v.Field("guangquanb2", guangquanb2);
    v.Field("guangquanc2", guangquanc2);
    v.Field("groupDis", groupDis);
    v.Field("btnSave", btnSave);
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::Create(std::shared_ptr<WeiMianZhanRoleVo> role) {
    weiMianZhanRoleVo = std::move(role);
    if (started_) ShowView();
}

// A k other than 1 or 2 gives the third list, so callers have to keep to 1 to 3.
WeiMianZhanTiaoZhanZhengRongChangePanel::Icons& WeiMianZhanTiaoZhanZhengRongChangePanel::Mine(int k) {
    return k == 1 ? herosMyLst1 : k == 2 ? herosMyLst2 : herosMyLst3;
}
WeiMianZhanTiaoZhanZhengRongChangePanel::Icons& WeiMianZhanTiaoZhanZhengRongChangePanel::Theirs(int k) {
    return k == 1 ? herosEnemyLst1 : k == 2 ? herosEnemyLst2 : herosEnemyLst3;
}

int WeiMianZhanTiaoZhanZhengRongChangePanel::GroupOf(plat::GameObject* group) const {
    // Without this test a null argument would match a group field that is not set. The result 0
    // means no group, and callers stop on it.
    if (!group) return 0;
    if (group == sprGroup1.Get()) return 1;
    if (group == sprGroup2.Get()) return 2;
    if (group == sprGroup3.Get()) return 3;
    return 0;
}

bool WeiMianZhanTiaoZhanZhengRongChangePanel::IsMine(const WeiMianZhanTiaoZhanCellIcon* icon) {
    for (int k = 1; k <= 3; ++k)
        for (const auto& ref : Mine(k))
            if (ref.Get() == icon) return true;
    return false;
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::Start() {
    BasePanel::Start();
    plat::GameObject* groups[] = {sprGroup1.Get(), sprGroup2.Get(), sprGroup3.Get()};
    // The callbacks hold a Ref and test it on each call, so a drag event that arrives after the
    // panel is gone does nothing.
    plat::Ref<WeiMianZhanTiaoZhanZhengRongChangePanel> self(this);
    for (int k = 0; k < 3; ++k) {
        if (!groups[k]) continue;
        // The home position has to be taken before a drag can move the group; onDragEnd puts the
        // group back there.
        initPosGroup[size_t(k)] = groups[k]->localPosition();
        plat::UIEventListener* l = plat::UIEventListener::Get(groups[k]);
        l->onDragStart = [self](plat::GameObject* g) {
            if (auto* p = self.Get()) p->onDragStart(g);
        };
        l->onDrag = [self](plat::GameObject* g, plat::Vec2 d) {
            if (auto* p = self.Get()) p->onDrag(g, d);
        };
        l->onDragEnd = [self](plat::GameObject* g) {
            if (auto* p = self.Get()) p->onDragEnd(g);
        };
    }
    BindClick(btnSave.Get(), "BtnClick", &WeiMianZhanTiaoZhanZhengRongChangePanel::BtnClick);
    using G = GameEventTypeDefine;
    using P = WeiMianZhanTiaoZhanZhengRongChangePanel;
    listeners_.Add(G::BuZhenShangZhen, RefCallback(this, &P::BuZhenShangZhen));
    listeners_.Add(G::BuZhenMove, RefCallback(this, &P::BuZhenMove));
    listeners_.Add(G::WeiMianZhanBuZhenCellIcon, RefCallback(this, &P::IconClick));
    listeners_.Add(G::WeiMianZhanTiaoZhanCellIconDragStart, RefCallback(this, &P::WeiMianZhanTiaoZhanCellIconDragStart));
    listeners_.Add(G::WeiMianZhanTiaoZhanCellIconDragEnd, RefCallback(this, &P::WeiMianZhanTiaoZhanCellIconDragEnd));
    HideHalos();
    started_ = true;
    ShowView();
    // Hidden, not closed: the challenge panel keeps its role and its state, and OnDestroyed shows
    // it again.
    if (plat::GameObject* challenge = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::WeiMianZhanTiaoZhanPanel) : nullptr)
        challenge->SetActive(false);
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::OnDestroyed() {
    // Made active again before ChangePanelClose is raised, so the redraw of the challenge panel
    // happens on a screen that is already showing.
    if (plat::GameObject* challenge = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::WeiMianZhanTiaoZhanPanel) : nullptr)
        challenge->SetActive(true);
    listeners_.RemoveAll();
    // raised with this panel, so the challenge screen tells its own change panel from others
    if (EventCenter* bus = EventCenter::instance) bus->CallEvent(GameEventTypeDefine::ChangePanelClose, EventParam(this));
    BasePanel::OnDestroyed();
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::ShowView(const EventParam&) {
    // Collects the new opponents of all three teams and replaces enemy_ only at the end, because
    // until their Create has run the icons still point at the old heroes.
    std::vector<std::unique_ptr<HeroVo>> enemy;
    for (int k = 1; k <= 3; ++k) {
        if (const WeiMianZhanTeams::Slots* team = WeiMianZhanTeams::Team(k)) {
            Icons& mine = Mine(k);
            for (size_t s = 0; s < team->value.size() && s < mine.size(); ++s)
                if (auto* icon = mine[s].Get()) icon->Create(k, int(s), team->value[s].get());
        }
        if (!weiMianZhanRoleVo) continue;
        std::vector<std::unique_ptr<HeroVo>> theirs = WeiMianZhanTeams::Enemy(*weiMianZhanRoleVo, k);
        Icons& icons = Theirs(k);
        for (size_t s = 0; s < theirs.size() && s < icons.size(); ++s)
            if (auto* icon = icons[s].Get()) icon->Create(k, int(s), theirs[s].get());
        // Moving a unique_ptr leaves the hero at the same address, so the pointers just given to
        // the icons stay valid.
        for (auto& h : theirs) enemy.push_back(std::move(h));
    }
    enemy_ = std::move(enemy);
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::HideHalos() {
    for (const auto* h : {&guangquana1, &guangquanb1, &guangquanc1, &guangquana2, &guangquanb2, &guangquanc2}) ScreenKit::Show(*h, false);
}

// Greys the opponent's icons or restores them; own icons are left alone, as they are the ones a
// hero can be dropped on.
void WeiMianZhanTiaoZhanZhengRongChangePanel::Darken(bool grey) {
    for (int k = 1; k <= 3; ++k)
        for (const auto& ref : Theirs(k)) WeiMianZhanTeams::SetGrey(ref.Get(), grey);
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::onDragStart(plat::GameObject* group) {
    Darken(true);
    const int k = GroupOf(group);
    if (!k) return;
    ifMv[size_t(k - 1)] = true;
    // The icons become children of the group so that they travel with it; onDragEnd hands them
    // back to parentTrans.
    for (const auto& ref : Mine(k))
        if (auto* icon = ref.Get()) icon->gameObject()->SetParent(group, true);
    // Gathered after the icons have joined the group, so their widgets rise together with the
    // group's own. The list is kept so that onDragEnd lowers exactly the widgets that were raised
    // here.
    auto& list = widgets[size_t(k - 1)];
    list.clear();
    for (plat::Widget* w : group->GetComponentsInChildren<plat::Widget>(true)) {
        list.emplace_back(w);
        w->SetDepth(w->depth() + kPressDepth);
    }
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::onDrag(plat::GameObject* group, plat::Vec2 delta) {
    // All halos go off and are worked out anew on each move, so a group that is no longer in reach
    // loses its mark.
    HideHalos();
    const int k = GroupOf(group);
    if (!k || !ifMv[size_t(k - 1)]) return;
    // The first set marks the two other groups as possible targets, the second those nearer than
    // groupDis. Entry o - 1 belongs to group o.
    static const plat::Ref<plat::GameObject> WeiMianZhanTiaoZhanZhengRongChangePanel::*kCandidate[] = {
        &WeiMianZhanTiaoZhanZhengRongChangePanel::guangquana1, &WeiMianZhanTiaoZhanZhengRongChangePanel::guangquanb1,
        &WeiMianZhanTiaoZhanZhengRongChangePanel::guangquanc1};
    static const plat::Ref<plat::GameObject> WeiMianZhanTiaoZhanZhengRongChangePanel::*kReach[] = {
        &WeiMianZhanTiaoZhanZhengRongChangePanel::guangquana2, &WeiMianZhanTiaoZhanZhengRongChangePanel::guangquanb2,
        &WeiMianZhanTiaoZhanZhengRongChangePanel::guangquanc2};
    for (int o = 1; o <= 3; ++o)
        if (o != k) ScreenKit::Show(this->*kCandidate[o - 1], true);
    // the finger moves in screen axes, the group in its parent's
    plat::Vec3 at = group->localPosition();
    if (plat::GameObject* parent = group->parent()) {
        const plat::Vec3 w = group->WorldPosition();
        // Converts the point before and after the move into the parent's space and adds the
        // difference. Under an unrotated parent scaled by 2, a delta of 10 moves the group by 5.
        const plat::Vec3 a = parent->InverseTransformPoint(w);
        const plat::Vec3 b = parent->InverseTransformPoint({w.x + delta.x, w.y + delta.y, w.z});
        at = {at.x + (b.x - a.x), at.y + (b.y - a.y), at.z};
    } else {
        at = {at.x + delta.x, at.y + delta.y, at.z};
    }
    group->SetLocalPosition(at);
    plat::GameObject* groups[] = {sprGroup1.Get(), sprGroup2.Get(), sprGroup3.Get()};
    for (int o = 1; o <= 3; ++o)
        if (o != k && groups[o - 1] && Dist(groups[o - 1]->localPosition(), at) < groupDis) ScreenKit::Show(this->*kReach[o - 1], true);
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::onDragEnd(plat::GameObject* group) {
    HideHalos();
    Darken(false);
    const int k = GroupOf(group);
    if (!k) return;
    ifMv[size_t(k - 1)] = false;
    // Saved before the group goes home, since BuZhenGroupMove needs to know where it was let go.
    targetPointGroup[size_t(k - 1)] = group->localPosition();
    group->SetLocalPosition(initPosGroup[size_t(k - 1)]);
    // Handed back only after the group has returned, so the icons have gone home with it.
    for (const auto& ref : Mine(k))
        if (auto* icon = ref.Get()) icon->gameObject()->SetParent(parentTrans.Get(), true);
    // Takes off the depth that onDragStart added and then empties the list, so a widget is not
    // lowered twice for one drag.
    for (const auto& ref : widgets[size_t(k - 1)])
        if (plat::Widget* w = ref.Get()) w->SetDepth(w->depth() - kPressDepth);
    widgets[size_t(k - 1)].clear();
    BuZhenGroupMove(group);
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::BuZhenGroupMove(plat::GameObject* dropped) {
    const int k = GroupOf(dropped);
    if (!k) return;
    // The group is back at its home position by now, so the drop point comes from
    // targetPointGroup.
    const plat::Vec3 drop = targetPointGroup[size_t(k - 1)];
    for (const auto& ref : groupLst) {
        plat::GameObject* g = ref.Get();
        const int o = GroupOf(g);
        if (!o || o == k) continue;
        if (Dist(g->localPosition(), drop) < groupDis) {
            WeiMianZhanTeams::Slots* a = WeiMianZhanTeams::Team(k);
            WeiMianZhanTeams::Slots* b = WeiMianZhanTeams::Team(o);
            if (a && b) ExchangeRankData(*a, *b);
        }
        ShowView();
    }
}

// Exchanges the heroes of two teams slot by slot. The first loop overwrites a, so its heroes are
// copied beforehand: with a = A, B and b = X, Y, a becomes X, Y and b then gets A, B from the
// copy. The copy holds shared pointers, so the heroes themselves are not duplicated. Both loops
// use the keys of b, so the two teams have to use the same keys in the same order.
void WeiMianZhanTiaoZhanZhengRongChangePanel::ExchangeRankData(WeiMianZhanTeams::Slots& a, WeiMianZhanTeams::Slots& b) {
    const std::vector<std::shared_ptr<HeroVo>> copy = a.value;
    for (size_t i = 0; i < b.value.size(); ++i) a.Set(b.key[i], b.value[i]);
    for (size_t i = 0; i < b.value.size() && i < copy.size(); ++i) b.Set(b.key[i], copy[i]);
}

// One exchange with the nearest own icon in reach, whatever its team: a search per team could
// exchange twice and leave one hero in two places.
void WeiMianZhanTiaoZhanZhengRongChangePanel::BuZhenMove(const EventParam& arg) {
    WeiMianZhanTiaoZhanCellIcon* dropped = As<WeiMianZhanTiaoZhanCellIcon>(arg);
    if (!dropped || !IsMine(dropped)) return;
    WeiMianZhanTiaoZhanCellIcon* target = nullptr;
    // Starts at the reach, so an icon further away cannot win, and each hit narrows it. With a
    // reach above 30 and distances of 30, 12 and 20, the icon at 12 is taken.
    float best = WeiMianZhanTeams::kHeroReach;
    for (int k = 1; k <= 3; ++k)
        for (const auto& ref : Mine(k)) {
            WeiMianZhanTiaoZhanCellIcon* c = ref.Get();
            if (!c || c == dropped) continue;
            const float d = Dist(c->gameObject()->localPosition(), dropped->targetPoint);
            if (d < best) best = d, target = c;
        }
    if (!target) return;
    // For an icon pos is the team and index the slot, which is what lets one swap cross teams.
    WeiMianZhanTeams::Swap(dropped->pos, dropped->index, target->pos, target->index);
    ShowView();
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::IconClick(const EventParam& arg) {
    if (auto* icon = As<WeiMianZhanTiaoZhanCellIcon>(arg)) currentCellIcon = icon;
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::BuZhenShangZhen(const EventParam& arg) {
    HeroVo* picked = As<HeroVo>(arg);
    WeiMianZhanTiaoZhanCellIcon* icon = currentCellIcon.Get();
    if (!picked || !icon) return;
    currentHeroVo = picked;
    // The team comes from the icon's pos, as all three teams are on view here. If Pick refuses,
    // the hero list stays open.
    if (!WeiMianZhanTeams::Pick(picked, icon->pos, icon->index)) return;
    ShowView();
    ScreenKit::Close(PANEL_ID::WeiMianZhanTiaoZhanHeroSelectPanel);
}

// The two events share their ids with the bag and the music: only an icon of this screen counts.
void WeiMianZhanTiaoZhanZhengRongChangePanel::WeiMianZhanTiaoZhanCellIconDragStart(const EventParam& arg) {
    if (IsMine(As<WeiMianZhanTiaoZhanCellIcon>(arg))) Darken(true);
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::WeiMianZhanTiaoZhanCellIconDragEnd(const EventParam& arg) {
    if (IsMine(As<WeiMianZhanTiaoZhanCellIcon>(arg))) Darken(false);
}

void WeiMianZhanTiaoZhanZhengRongChangePanel::BtnClick(plat::GameObject* btn) {
    if (!btn || btn->name() != "btnSave") return;
    plat::Ref<WeiMianZhanTiaoZhanZhengRongChangePanel> self(this);
    // The answer may come after the panel has gone, so the callback reaches it through the Ref and
    // does nothing if it is no longer there.
    ScreenKit::Confirm("是否确认保存阵型？", plat::ObjRef(gameObject()), [self] {
        if (auto* p = self.Get()) p->ConfirmSave();
    });
}

// Sends the teams as they stand now. The exchanges are already in the shared data, so closing the
// panel without saving does not take them back.
void WeiMianZhanTiaoZhanZhengRongChangePanel::ConfirmSave() {
    WeiMianZhanTeams::SendBuZhen();
    ScreenKit::Close(PANEL_ID::WeiMianZhanTiaoZhanZhengRongChangePanel);
}
