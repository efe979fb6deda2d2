/*
 * Compares a hero of another player with a hero of the player's own line-up. The two positions
 * nowHeroPos0 and nowHeroPos1 are the state that browsing changes; ShowView turns them into heroes
 * and redraws both sides. ShowSide fills equipVos0 or equipVos1, which the set view and the piece
 * clicks then read, so it must run before them. Side 0 indexes the other player's hero list
 * directly, while side 1 goes through line-up slots that may be empty.
 */
#include "social/friend/FriendInfoPanel.h"

#include "core/DataPool.h"
#include "equip/model/EquipTableRows.h"
#include "equip/taozhuang/SuitAttributeBar.h"
#include "hero/attr/HeroShuXing.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/NowHeroInfo.h"
#include "platform/bundle/Asset.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Runtime.h"
#include "social/friend/FriendEquipCell.h"
#include "social/friend/FriendEquipComparePanel.h"
#include "social/friend/FriendUi.h"
#include "ui/panels/args/EquipInfoArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "social/friend/OtherRoleInfo.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/EquipVo.h"

void FriendInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("equips0", equips0);
    v.Field("equips1", equips1);
    v.Field("txtName0", txtName0);
    v.Field("txtName1", txtName1);
    v.Field("bg0", bg0);
    v.Field("bg1", bg1);
    v.Field("shuXingInfo0", shuXingInfo0);
    v.Field("shuXingInfo1", shuXingInfo1);
    v.Field("heroInfo0", heroInfo0);
    v.Field("heroInfo1", heroInfo1);
    v.Field("btnLeft0", btnLeft0);
    v.Field("btnRight0", btnRight0);
    v.Field("btnLeft1", btnLeft1);
    v.Field("btnRight1", btnRight1);
    v.Field("ScrollViewFri", ScrollViewFri);
    v.Field("scrollViewMe", scrollViewMe);
    v.Field("objKongFir", objKongFir);
    v.Field("objKongMe", objKongMe);
}

// The raw pointer is borrowed from DataPool, so callers fetch it anew for each use and do not
// store it. It is null without a pool or a record.
const OtherRoleInfo* FriendInfoPanel::OtherRole() {
    return DataPool::instance ? DataPool::instance->otherRoleInfo.get() : nullptr;
}

// A line-up slot holds a hero index, with 0 for an empty slot. For slots {1, 0, 7}, slot 0 gives
// hero 1, slot 1 gives none, and slot 3 lies past the end and gives none too.
std::shared_ptr<HeroVo> FriendInfoPanel::LineUpHero(int slot) {
    const HeroLineUps* lineUps = HeroLineUps::current;
    const DataPool* pool = DataPool::instance;
    // Negative slots must be refused here, because the cast to size_t below would turn them into
    // huge numbers.
    if (!lineUps || !pool || !pool->heroModel || slot < 0) return nullptr;
    const std::vector<int32_t> slots = lineUps->GetZhenRong(0);
    if (size_t(slot) >= slots.size() || slots[size_t(slot)] == 0) return nullptr;
    return pool->heroModel->GetHero(slots[size_t(slot)]);
}

int FriendInfoPanel::NextLineUpSlot(int from, int step) {
    for (int k = 0; k < kLineUp; ++k) {
        // The remainder of a negative number is negative in C++, so kLineUp is added and the
        // remainder taken again. From slot 0 with step -1, the second look gives -1, then 5, then
        // slot 5.
        const int slot = ((from + step * k) % kLineUp + kLineUp) % kLineUp;
        if (LineUpHero(slot)) return slot;
    }
    return from;
}

void FriendInfoPanel::Start() {
    BasePanel::Start();
    for (const auto& c : equips0)
        if (FriendEquipCell* cell = c.Get()) BindClick(cell->gameObject(), "EquipClick0", &FriendInfoPanel::EquipClick0);
    for (const auto& c : equips1)
        if (FriendEquipCell* cell = c.Get()) BindClick(cell->gameObject(), "EquipClick1", &FriendInfoPanel::EquipClick1);
    // The player's side starts on the main role (hero index 1), else on the first slot with a
    // hero; the search looks at each slot once, so a line-up without it still ends.
    const HeroLineUps* lineUps = HeroLineUps::current;
    const std::vector<int32_t> slots = lineUps ? lineUps->GetZhenRong(0) : std::vector<int32_t>{};
    bool found = false;
    for (int k = 0; k < kLineUp && !found; ++k) {
        // The search begins at the current nowHeroPos1 and wraps, and the size check below covers
        // a line-up with fewer than six slots.
        const int slot = (nowHeroPos1 + k) % kLineUp;
        if (size_t(slot) < slots.size() && slots[size_t(slot)] == 1) {
            nowHeroPos1 = slot;
            found = true;
        }
    }
    if (!found) nowHeroPos1 = NextLineUpSlot(nowHeroPos1, 1);
    for (plat::GameObject* b : {btnLeft0.Get(), btnLeft1.Get(), btnRight0.Get(), btnRight1.Get()})
        if (b) BindClick(b, "BtnClick", &FriendInfoPanel::BtnClick);
    // The attribute sheets share BtnClick with the arrows; the handler tells them apart by
    // comparing game objects.
    for (HeroShuXing* sheet : {shuXingInfo0.Get(), shuXingInfo1.Get()})
        if (sheet) BindClick(sheet->gameObject(), "BtnClick", &FriendInfoPanel::BtnClick);
    // Comes last because the first drawing needs the starting slot chosen above.
    ShowView();
}

void FriendInfoPanel::ShowView() {
    const OtherRoleInfo* other = OtherRole();
    ScreenKit::Literal(txtName0, other ? other->roleName : std::string());
    ScreenKit::Literal(txtName1, ScreenKit::RoleName());
    // A player without heroes, or a line-up without any, leaves that side empty.
    nowHeroVo0 = nullptr;
    // The position is checked against the hero list on every redraw, since a position past its end
    // must leave the side empty rather than read outside the list.
    if (other && nowHeroPos0 >= 0 && size_t(nowHeroPos0) < other->heros.size()) nowHeroVo0 = other->heros[size_t(nowHeroPos0)];
    nowHeroVo1 = LineUpHero(nowHeroPos1);
    ShowSide(0, nowHeroVo0);
    ShowSide(1, nowHeroVo1);
    // The other player's main role carries that player's role name on its plate. This has to
    // follow ShowSide, which runs Create on the same plate.
    if (nowHeroVo0 && nowHeroVo0->isMainRole && other)
        if (NowHeroInfo* plate = heroInfo0.Get()) ScreenKit::Literal(plate->txtName, other->roleName);
    // Both calls read the piece arrays that ShowSide has just filled; run earlier, they would show
    // the sets of the previous heroes.
    ShowSuitEquipView(0);
    ShowSuitEquipView(1);
}

// Draws one side completely, including the case of no hero: plate and sheet are hidden and the
// cells get null pieces. The background picture is then left as it was.
void FriendInfoPanel::ShowSide(int type, const std::shared_ptr<HeroVo>& hero) {
    plat::UITexture* bg = (type == 0 ? bg0 : bg1).Get();
    NowHeroInfo* plate = (type == 0 ? heroInfo0 : heroInfo1).Get();
    HeroShuXing* sheet = (type == 0 ? shuXingInfo0 : shuXingInfo1).Get();
    auto& pieces = type == 0 ? equipVos0 : equipVos1;
    const auto& cells = type == 0 ? equips0 : equips1;
    if (plate) plate->gameObject()->SetActive(hero != nullptr);
    if (sheet) sheet->gameObject()->SetActive(hero != nullptr);
    // Cleared before filling, so slots the new hero does not use cannot keep pieces of the hero
    // shown before.
    pieces.fill(nullptr);
    if (hero) {
        const StaticDataPool* t = StaticDataPool::instance;
        const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(hero->templateId) : nullptr;
        if (bg) {
            // When the hero has no static row, 0 is passed as the race and a background name is
            // still asked for.
            const std::string name = HeroZhongZu::GetZhongZuBg(HeroZhongZu::BgRace(hero->templateId, row ? row->zhongzu : 0));
            const AssetPtr pic = ResourceManager::GetBigPic(name);
            // If the picture is not available as an asset, the texture is set by a path built from
            // its name.
            bg->SetTexture(pic ? pic->name : "BigPic/" + name);
        }
        if (plate) plate->Create(hero);
        if (sheet) sheet->Create(hero);
        // Slots count from 1 and the array from 0, so a piece with warePos 3 lands in pieces[2].
        // If two pieces name the same slot, the first in the hero's list is taken. Null pieces and
        // pieces without a table row are passed over.
        for (int slot = 1; slot <= kSlots; ++slot)
            for (const auto& e : hero->equips) {
                const StaticEquipVo* r = e ? EquipTableRows::Row(*e) : nullptr;
                if (r && r->warePos == slot) {
                    pieces[size_t(slot - 1)] = e;
                    break;
                }
            }
    }
    // Runs with or without a hero, so old icons are replaced by empty slots. Both sizes are
    // checked because the number of cells comes from the bound fields, while the array has a fixed
    // eight entries.
    for (size_t c = 0; c < cells.size() && c < pieces.size(); ++c)
        if (FriendEquipCell* cell = cells[c].Get()) cell->Create(pieces[c]);
}

// Rebuilds the list of worn sets for one side from its piece array; the array may contain nulls
// for empty slots. Without any group the side's empty marker is shown instead.
void FriendInfoPanel::ShowSuitEquipView(int type) {
    plat::GameObject* view = (type == 0 ? ScrollViewFri : scrollViewMe).Get();
    const auto& pieces = type == 0 ? equipVos0 : equipVos1;
    const auto groups = SuitAttributeBar::Groups({pieces.begin(), pieces.end()});
    if (view) {
        // The children are copied to a separate list first, so destroying them cannot disturb the
        // loop that walks the view's own child list.
        std::vector<plat::GameObject*> old;
        for (const auto& ch : view->children()) old.push_back(ch.get());
        for (plat::GameObject* ch : old) view->runtime()->Destroy(ch);
        SuitAttributeBar::Stack(view, SuitAttributeBar::kTemplate2, groups, 150);
    }
    ScreenKit::Show(type == 0 ? objKongFir : objKongMe, groups.empty());
}

void FriendInfoPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    for (HeroShuXing* sheet : {shuXingInfo0.Get(), shuXingInfo1.Get()})
        if (sheet && btn == sheet->gameObject()) {
            ScreenKit::Open(PANEL_ID::HeroShuXingPanel);
            return;
        }
    // Side 0 wraps by the other player's hero count. With three heroes, left from position 0 goes
    // to 2 and right from 2 goes to 0; with none, the click is ignored, as there is nothing to
    // wrap around.
    const OtherRoleInfo* other = OtherRole();
    const int count = other ? int(other->heros.size()) : 0;
    if (btn == btnLeft0.Get()) {
        if (count == 0) return;
        nowHeroPos0 = nowHeroPos0 - 1 < 0 ? count - 1 : nowHeroPos0 - 1;
    } else if (btn == btnRight0.Get()) {
        if (count == 0) return;
        nowHeroPos0 = nowHeroPos0 + 1 >= count ? 0 : nowHeroPos0 + 1;
    } else if (btn == btnLeft1.Get()) {
        // The search starts one slot beyond the current one, so the current slot is looked at
        // last. From slot 2 it tries 3, 4, 5, 0, 1 and then 2, which keeps a lone hero on screen.
        nowHeroPos1 = NextLineUpSlot((nowHeroPos1 + 1) % kLineUp, 1);
    } else if (btn == btnRight1.Get()) {
        // Adding kLineUp - 1 steps back by one without going negative: slot 0 becomes 5 and slot 3
        // becomes 2. On this side left walks up the slots and right walks down.
        nowHeroPos1 = NextLineUpSlot((nowHeroPos1 + kLineUp - 1) % kLineUp, -1);
    } else {
        return;
    }
    ShowView();
}

void FriendInfoPanel::EquipClick0(plat::GameObject* btn) { EquipClick(0, btn); }

void FriendInfoPanel::EquipClick1(plat::GameObject* btn) { EquipClick(1, btn); }

// Finds the clicked cell's index and uses it for both sides, which works because the same index
// means the same equipment slot in equipVos0 and equipVos1.
void FriendInfoPanel::EquipClick(int type, plat::GameObject* btn) {
    const auto& cells = type == 0 ? equips0 : equips1;
    size_t c = 0;
    while (c < cells.size() && !(cells[c].Get() && cells[c].Get()->gameObject() == btn)) ++c;
    // The cell lists may be longer than the eight-entry piece arrays, so the index is checked
    // against both limits.
    if (c >= cells.size() || c >= size_t(kSlots)) return;
    const std::shared_ptr<EquipVo>& other = equipVos0[c];
    const std::shared_ptr<EquipVo>& mine = equipVos1[c];
    const std::shared_ptr<EquipVo>& clicked = type == 0 ? other : mine;
    const std::shared_ptr<EquipVo>& opposite = type == 0 ? mine : other;
    UIManager* ui = UIManager::instance;
    if (!clicked || !ui) return;
    // With nothing worn on the opposite side there is no comparison, and the clicked piece opens
    // alone.
    if (!opposite) {
        ScreenKit::Open(EquipInfoArgs{clicked, true});
        return;
    }
    const OtherRoleInfo* role = OtherRole();
    const int myLevel = DataPool::instance ? DataPool::instance->roleVo.level : 0;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::FriendEquipComparePanel);
    // The other player's piece goes first whichever side was clicked, so it stays on the left. The
    // levels are those of the two roles, not of the heroes, and fall back to 0 when unknown.
    if (auto* cmp = go ? go->GetComponent<FriendEquipComparePanel>() : nullptr)
        cmp->Create(role ? role->roleName : std::string(), ScreenKit::RoleName(), other, mine, role ? role->level : 0, myLevel);
}
