/*
 * Raises a hero's level with either experience items (view 1) or material heroes (view 2). The
 * picks live in the shared ShengJiSelection; UpdateItem and SelectHero redraw the cells from them
 * and preview the experience and levels gained. OnClick asks the needed questions before
 * ConfirmItem or ConfirmYiChu sends the request. The selection is kept after sending and dropped
 * when the server's message arrives. Both views share the preview bar and the level label, so a
 * view's update must not run over the other's.
 */
#include "herocraft/growth/HeroShengJiPanel.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/growth/GrowthUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/HeroShengJiPacket.h"
#include "herocraft/growth/ShengJiExp.h"
#include "herocraft/growth/ShengJiItemBar.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "herocraft/growth/UseExpItemPacket.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/text/AITool.h"

namespace {

PackageModel* Bag() { return DataPool::instance ? DataPool::instance->packageModel.get() : nullptr; }

// An item without a static row is worth 0, so it adds nothing to the preview.
int64_t ItemValue(int32_t recordId) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticItemVo* r = t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(recordId) : nullptr;
    return r ? r->itemValue : 0;
}

} // namespace

void HeroShengJiPanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("btnFangRu", btnFangRu);
    v.Field("btnShengJi", btnShengJi);
    v.Field("selectGroup", selectGroup);
    v.Field("groupItem", groupItem);
    v.Field("groupHero", groupHero);
    v.Field("cells", cells);
    v.Field("items", items);
    v.Field("itemscroller", itemscroller);
    v.Field("progress", progress);
    v.Field("progressPre", progressPre);
    v.Field("txtProgress", txtProgress);
    v.Field("txtExp", txtExp);
    v.Field("txtAddLevel", txtAddLevel);
}

void HeroShengJiPanel::Start() {
    started_ = true;
    // Both bars show their share of the next level.
    for (plat::UISprite* bar : {progress.Get(), progressPre.Get()})
        if (bar) bar->SetType(plat::SpriteType::Filled);
    if (SelectGroup* g = selectGroup.Get()) {
        // The callback is in place before the first index is set, so no change of the group is
        // missed.
        g->callBack = CallBackFunctionWithInt(this, &HeroShengJiPanel::ChangeSelect);
        g->SetIndex(1);
    }
    for (plat::GameObject* b : {btnFangRu.Get(), btnShengJi.Get()})
        if (b) BindTap(this, b, "OnClick", &HeroShengJiPanel::OnClick);
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroShengJiPanel::LianHuaSucccess));
        bus->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroShengJiPanel::OnRoleHeroInfo));
        bus->AddListener(Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject(this, &HeroShengJiPanel::ShowItem));
        bus->AddListener(GameEventTypeDefine::ShengJiSelectHero, CallBackFunctionWithObject(this, &HeroShengJiPanel::SelectHero));
        bus->AddListener(GameEventTypeDefine::ShengJiSelectItemDown, CallBackFunctionWithObject(this, &HeroShengJiPanel::UpdateItem));
    }
    for (auto& c : cells)
        if (c) c->Create(nullptr, false);
    // Draws the current view once the listeners exist. ShowItem without an argument then fills the
    // bag list and leaves the selection alone.
    ChangeSelect(nowType);
    ShowItem();
}

void HeroShengJiPanel::OnDestroyed() {
    // The selection is shared data that outlives this page, so it is emptied even if Start never
    // ran.
    ResetItem();
    ShengJiSelection::ClearItems();
    ShengJiSelection::ResetHeros(0);
    if (started_ && EventCenter::instance) {
        EventCenter* bus = EventCenter::instance;
        bus->RemoveListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroShengJiPanel::LianHuaSucccess));
        bus->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroShengJiPanel::OnRoleHeroInfo));
        bus->RemoveListener(Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject(this, &HeroShengJiPanel::ShowItem));
        bus->RemoveListener(GameEventTypeDefine::ShengJiSelectHero, CallBackFunctionWithObject(this, &HeroShengJiPanel::SelectHero));
        bus->RemoveListener(GameEventTypeDefine::ShengJiSelectItemDown, CallBackFunctionWithObject(this, &HeroShengJiPanel::UpdateItem));
    }
}

// Returns nowHero only while that very record is among the model's cells. The check compares
// addresses and does not read the old record; after a replacement the result is null until
// ChangePage or ChangeHero sets a new hero.
HeroVo* HeroShengJiPanel::Hero() const {
    const HeroModel* m = GrowthHeroes::Model();
    if (!nowHero || !m) return nullptr;
    // The record may have been replaced: find it again by its index.
    for (const auto& h : m->cells)
        if (h.get() == nowHero) return nowHero;
    return nullptr;
}

// Also false when a parent object is inactive, as on another tab of the growth screen.
bool HeroShengJiPanel::Shown() const { return gameObject()->activeInHierarchy(); }

// Opening the page drops all picks and returns to the item view. The selection limit is set before
// ChangeSelect, which already redraws from the selection.
void HeroShengJiPanel::ChangePage(HeroVo* hero, CallBackFunctionWithInt obj) {
    nowHero = hero;
    ShengJiSelection::ResetHeros(kLimit);
    ShengJiSelection::ClearItems();
    // One kind of item per cell, so every picked kind has a place to be shown.
    if (UIDataModel* d = ShengJiSelection::Data()) d->shengjiSelectItemMaxKinds = int(items.size());
    ChangeSelect(1);
    ShowView();
    cb = std::move(obj);
}

// Keeps the picks and recomputes their preview for the new hero, whose level and experience
// differ. `scroll` is the growth screen's material list, which ChangeSelect shows or hides.
void HeroShengJiPanel::ChangeHero(HeroVo* hero, plat::GameObject* scroll, CallBackFunctionWithInt obj) {
    scrollHero = scroll;
    nowHero = hero;
    if (UIDataModel* d = ShengJiSelection::Data()) d->shengjiSelectItemMaxKinds = int(items.size());
    ShowView();
    UpdateItem();
    cb = std::move(obj);
}

void HeroShengJiPanel::ResetItem() {
    // Reserved units never left the bag's own counts, so there is nothing to add back.
}

// Switching views drops the item picks in both directions; view 2 also starts without heroes.
void HeroShengJiPanel::ChangeSelect(int page) {
    nowType = page;
    ResetItem();
    ShengJiSelection::ClearItems();
    ScreenKit::Text(txtExp, "");
    if (page == 1) {
        ScreenKit::Show(groupItem, true);
        ScreenKit::Show(groupHero, false);
        ScreenKit::Show(scrollHero, false);
        UpdateItem();
        // Hidden after UpdateItem, which ends in ShowAddLevel and could turn the label on again.
        ScreenKit::Show(txtAddLevel, false);
    } else if (page == 2) {
        ScreenKit::Show(groupItem, false);
        ScreenKit::Show(groupHero, true);
        ScreenKit::Show(scrollHero, true);
        if (UIDataModel* d = ShengJiSelection::Data()) d->shengjiSelectHeros = {};
        SelectHero();
        // Tells the other listeners, such as cards drawn from the selection, that it is empty now.
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShengJiSelectHero, EventParam{});
    }
    if (SelectGroup* g = selectGroup.Get()) g->SetIndex(page);
}

// Fills the bar with exp as a share of nextExp: 150 of 200 gives 0.75. A total above nextExp is
// passed on as more than 1, and a missing hero or a nextExp of 0 gives an empty bar instead of a
// division by zero.
void HeroShengJiPanel::SetBar(const plat::Ref<plat::UISprite>& bar, int64_t exp) const {
    const HeroVo* h = Hero();
    if (plat::UISprite* s = bar.Get())
        s->SetFillAmount(h && h->nextExp > 0 ? float(double(exp) / double(h->nextExp)) : 0.f);
}

void HeroShengJiPanel::ShowView() {
    const HeroModel* m = GrowthHeroes::Model();
    const std::shared_ptr<HeroVo> main = m ? m->GetMainRole() : nullptr;
    // Auto-fill aims one level below the main role: with the main role at 30 the target is 29.
    // Without a main role it is 0.
    maxFangRuLevel = main ? main->level - 1 : 0;
    if (const HeroVo* h = Hero()) {
        SetBar(progress, h->exp);
        ScreenKit::Text(txtProgress, std::to_string(h->exp) + " /" + std::to_string(h->nextExp));
    }
    // Does nothing on the item view; ChangeHero calls UpdateItem itself for that one.
    SelectHero();
}

void HeroShengJiPanel::ShowItem(const EventParam& obj) {
    // A bag message: reserved units are dropped with the selection, never added back.
    if (obj.has_value()) ShengJiSelection::ClearItems();
    if (const HeroVo* h = Hero()) {
        SetBar(progress, h->exp);
        ScreenKit::Text(txtProgress, std::to_string(h->exp) + " /" + std::to_string(h->nextExp));
    }
    EndlessScrollView* list = itemscroller.Get();
    if (list) {
        std::vector<std::shared_ptr<PackageVo>> entries;
        if (const PackageModel* bag = Bag()) entries = bag->GetItemByItemType(kExpItemType);
        list->Remove();
        // Rounds up to full rows: 12 entries need 3. kItemRows is the minimum, so a nearly empty
        // bag still shows blank places.
        const size_t rows = std::max<size_t>(kItemRows, (entries.size() + 4) / 5);
        for (size_t r = 0; r < rows; ++r) {
            ItemRow row{};
            for (size_t k = 0; k < 5 && r * 5 + k < entries.size(); ++k) row[k] = entries[r * 5 + k];
            list->AddChild(kItemBarPath, row);
        }
        list->Init();
    }
    // After a bag message the picks are gone, so cells and preview are redrawn, once the new bars
    // are in the list.
    if (obj.has_value()) UpdateItem();
}

// Current experience plus what each picked hero gives at the grown hero's level. `levels` is
// written on both paths and must not be null.
int64_t HeroShengJiPanel::HeroTotal(int* levels) const {
    const HeroVo* h = Hero();
    if (!h) {
        *levels = 0;
        return 0;
    }
    int64_t total = h->exp;
    for (const HeroVo* m : ShengJiSelection::Heros()) total += ShengJiExp::HeroGain(*m, h->level);
    *levels = ShengJiExp::LevelCount(total, h->level);
    return total;
}

void HeroShengJiPanel::ShowAddLevel(int levels) {
    plat::UILabel* add = txtAddLevel.Get();
    if (!add) return;
    // No gained level hides the label instead of showing "+0".
    if (levels < 1) {
        add->gameObject()->SetActive(false);
        return;
    }
    add->gameObject()->SetActive(true);
    add->SetText("+" + std::to_string(levels));
}

void HeroShengJiPanel::SelectHero(const EventParam&) {
    // On the item view this would overwrite the bar and the label that UpdateItem has filled.
    if (!Shown() || nowType != 2) return;
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    if (picked.empty()) {
        ScreenKit::Show(txtAddLevel, false);
        // Only the cells filled last time need emptying; lastSelect can exceed the number of
        // cells, hence the second bound.
        for (int i = 0; i < lastSelect && i < int(cells.size()); ++i)
            if (cells[size_t(i)]) cells[size_t(i)]->Create(nullptr, false);
        SetBar(progressPre, 0);
        return;
    }
    for (auto& c : cells)
        if (c) c->Create(nullptr, false);
    lastSelect = int(picked.size());
    // Picks beyond the last cell are not drawn but still count in HeroTotal and are sent.
    for (size_t i = 0; i < picked.size() && i < cells.size(); ++i)
        if (cells[i]) cells[i]->Create(picked[i], true);
    int levels = 0;
    SetBar(progressPre, HeroTotal(&levels));
    ShowAddLevel(levels);
}

void HeroShengJiPanel::UpdateItem(const EventParam& obj) {
    // The bars of the bag list are refreshed first, so their cards follow the selection; entries
    // of another type are skipped by the cast.
    if (EndlessScrollView* list = itemscroller.Get())
        for (auto& b : list->bars)
            if (auto* bar = dynamic_cast<ShengJiItemBar*>(b.Get())) bar->Updated(obj);
    ScreenKit::Show(txtAddLevel, false);
    for (auto& c : items)
        if (c) c->CreateItem(nullptr, false);
    // Cleared up front, so the early returns below leave no old preview behind.
    SetBar(progressPre, 0);
    const UIDataModel* d = ShengJiSelection::Data();
    if (!d) return;
    int64_t gained = 0;
    for (size_t i = 0; i < d->shengjiSelectItems.size(); ++i) {
        PackageVo* e = d->shengjiSelectItems[i];
        if (i < items.size() && items[i]) items[i]->CreateItem(e, true);
        // Two units worth 500 and one worth 2000 give 3000. The sum is 64-bit, so large stacks
        // don't overflow an int.
        gained += ItemValue(e->recordId) * int64_t(e->num);
    }
    ScreenKit::Text(txtExp, d->shengjiSelectItems.empty() ? std::string() : "+" + AITool::ZipNumber(gained));
    const HeroVo* h = Hero();
    if (!h) return;
    // The hero's present experience is included, so the preview bar starts at zero like the solid
    // one and reaches beyond it.
    const int64_t total = gained + h->exp;
    SetBar(progressPre, total);
    const int levels = ShengJiExp::LevelCount(total, h->level);
    const DataPool* pool = DataPool::instance;
    // True when the hero would pass the player's level: with the player at 30 and the hero at 28,
    // three levels give 31 and set it, two give 30 and don't. OnClick then asks before sending.
    yichu = pool && pool->roleVo.level < h->level + levels;
    ShowAddLevel(levels);
}

void HeroShengJiPanel::LianHuaSucccess(const EventParam&) {
    if (!Shown()) return;
    // The material heroes may have been removed from the model, so their pointers are dropped
    // before the redraw.
    if (UIDataModel* d = ShengJiSelection::Data()) d->shengjiSelectHeros = {};
    SelectHero();
}

void HeroShengJiPanel::OnRoleHeroInfo(const EventParam& obj) {
    // The pointer form of any_cast gives null for a different payload instead of throwing, so an
    // empty or foreign event is ignored.
    const nlohmann::json* const* msg = std::any_cast<const nlohmann::json*>(&obj);
    if (!msg || !*msg) return;
    const auto it = (*msg)->find("rId");
    if (it == (*msg)->end() || !it->is_number_integer()) return;
    const int rId = it->get<int>();
    // Hero info also arrives for other requests; only the answers to the two level-up requests may
    // end the item selection.
    if (rId != HeroShengJiPacket::kPktId && rId != UseExpItemPacket::kPktId) return;
    // The effect has to start while the cells still hold their items, because UpdateItem empties
    // them.
    for (auto& c : items)
        if (c && c->packageVo) c->ShowEft();
    ShengJiSelection::ClearItems();
    ShowView();
    UpdateItem();
}

void HeroShengJiPanel::OnClick(plat::GameObject* btn) {
    if (btn == btnFangRu.Get()) {
        FangRu();
        return;
    }
    if (btn != btnShengJi.Get()) return;
    plat::ObjRef owner(gameObject());
    // The page may be gone by the time a question is answered, so the callbacks hold a checked
    // reference instead of `this`.
    plat::Ref<HeroShengJiPanel> self(this);
    if (nowType == 1) {
        if (yichu) ScreenKit::Confirm("放入经验值溢出，是否继续？", owner, [self] { if (self) self->ConfirmItem(); });
        else ConfirmItem();
        return;
    }
    // The flag may still come from the item view, so it is worked out again from the picked
    // heroes.
    yichu = false;
    SelectHero();
    const HeroVo* h = Hero();
    int levels = 0;
    HeroTotal(&levels);
    const DataPool* pool = DataPool::instance;
    yichu = h && pool && pool->roleVo.level < h->level + levels;
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    if (picked.empty() || !h) return;
    ifRareS = false;
    // The first pick with equipment ends the click with a take-off question; the level-up is not
    // sent, even on consent. If three picks wear something, it takes a question for each before
    // the request can go out.
    for (const HeroVo* m : picked) {
        if (GrowthUi::FirstWithEquip({const_cast<HeroVo*>(m)})) {
            const int32_t index = m->index;
            ScreenKit::Confirm(GrowthUi::EquipQuestion(*m), owner, [index] {
                const HeroModel* model = GrowthHeroes::Model();
                if (const auto hero = model ? model->GetHero(index) : nullptr) GrowthUi::DropAllEquip(*hero);
            });
            return;
        }
        // Colour 4 and above needs an extra confirmation, colour 3 does not. The experience hero
        // is meant to be consumed and is exempt.
        if (GrowthHeroes::Color(*m) > 3 && !GrowthHeroes::IsExpHero(*m)) ifRareS = true;
    }
    if (ifRareS)
        ScreenKit::Confirm("放入的伙伴中有珍惜度S以上的伙伴，是否继续", owner, [self] { if (self) self->ConfirmOk(); });
    else
        ConfirmOk();
}

// Second question of the chain, asked after the one about rare heroes. It goes straight to sending
// when the level limit is not exceeded.
void HeroShengJiPanel::ConfirmOk() {
    if (!yichu) {
        ConfirmYiChu();
        return;
    }
    plat::Ref<HeroShengJiPanel> self(this);
    plat::ObjRef owner(gameObject());
    // This can run inside the answer to the previous question, so the next one is opened a moment
    // later instead of from within that callback. The page is checked after the delay and again on
    // the answer.
    ScreenKit::After(0.2f, owner, [self, owner] {
        if (self) ScreenKit::Confirm("放入伙伴经验值溢出，是否继续？", owner, [self] { if (self) self->ConfirmYiChu(); });
    });
}

// Reads hero and picks again, since both may have changed while the questions were open; with
// either gone nothing is sent.
void HeroShengJiPanel::ConfirmYiChu() {
    const HeroVo* h = Hero();
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    if (!h || picked.empty()) return;
    HeroShengJiPacket pkt;
    pkt.targetIndex = h->index;
    for (const HeroVo* m : picked) pkt.heros.push_back(m->index);
    for (size_t i = 0; i < picked.size() && i < cells.size(); ++i)
        if (cells[i]) cells[i]->ShowEft();
    ScreenKit::Send(pkt);
    // The screen's effect starts at once. The picks stay until the remove message reaches
    // LianHuaSucccess.
    if (cb) cb(0);
    ScreenKit::Sound("48_LevelUpHero");
}

void HeroShengJiPanel::ConfirmItem() {
    const UIDataModel* d = ShengJiSelection::Data();
    const HeroVo* h = Hero();
    if (!d || !h || d->shengjiSelectItems.empty()) return;
    UseExpItemPacket pkt;
    pkt.targetIndex = h->index;
    // itemIds and itemNums run in parallel: position k of both describes the same picked kind. The
    // selection is cleared later, in OnRoleHeroInfo.
    for (const PackageVo* e : d->shengjiSelectItems) {
        pkt.itemIds.push_back(e->recordId);
        pkt.itemNums.push_back(e->num);
    }
    ScreenKit::Send(pkt);
    ScreenKit::Sound("48_LevelUpHero");
    if (cb) cb(0);
}

void HeroShengJiPanel::FangRu() {
    const HeroVo* h = Hero();
    if (!h) return;
    if (nowType == 2) {
        std::vector<HeroVo*> list = GrowthHeroes::FangRuHeroes(*h);
        // The list is sorted with the experience hero first and low colours next, so cutting it
        // keeps the cheapest materials.
        if (list.size() > size_t(kLimit)) list.resize(size_t(kLimit));
        ShengJiSelection::SetHeros(std::move(list));
        // The event makes the page redraw through SelectHero, just as a manual pick does.
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShengJiSelectHero, EventParam{});
        return;
    }
    ResetItem();
    // Emptied before the counts are read, so units picked earlier are available again.
    ShengJiSelection::ClearItems();
    std::vector<std::shared_ptr<PackageVo>> owned;
    if (const PackageModel* bag = Bag()) owned = bag->GetItemByItemType(kExpItemType);
    // `entries` and `available` share positions. The entries are raw pointers, kept alive by
    // `owned` until the fill is done.
    std::vector<const PackageVo*> entries;
    std::vector<int32_t> available;
    for (const auto& e : owned) {
        entries.push_back(e.get());
        available.push_back(ShengJiSelection::Available(*e));
    }
    const UIDataModel* d = ShengJiSelection::Data();
    // Without a limit SIZE_MAX makes the check below never stop the fill.
    const size_t kinds = d && d->shengjiSelectItemMaxKinds > 0 ? size_t(d->shengjiSelectItemMaxKinds) : SIZE_MAX;
    for (const ShengJiExp::Unit& u : ShengJiExp::FillItems(ShengJiExp::NeedTo(*h, maxFangRuLevel), entries, available)) {
        // With all 5 of 5 kinds in use, more units of a picked kind still go in, but the first
        // unit of a sixth kind ends the fill.
        if (d && d->shengjiSelectItems.size() >= kinds && !ShengJiSelection::FindItem(u.recordId)) break;
        ShengJiSelection::AddUnits(u.bagIndex, u.recordId, u.num);
    }
    UpdateItem();
    if (EndlessScrollView* list = itemscroller.Get())
        for (auto& b : list->bars)
            if (auto* bar = dynamic_cast<ShengJiItemBar*>(b.Get())) bar->UpdateYiJian({});
}
