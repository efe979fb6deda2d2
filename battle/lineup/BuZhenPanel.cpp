/*
 * Runs the line-up editor: the slots above, the filtered list of unplaced heroes below, and the
 * mode in which a chosen hero is put into a slot. Create settles which line-up is edited and draws
 * everything through OnSaveSelect; Start adds what is set up once. A drop only sends a packet, and
 * the slots and list are redrawn when RESPONSE_BUZHEN arrives. The filter follows the tab strip's
 * motion, so a tap merely moves the strip and OnClicpMove makes the choice. The edited line-up is
 * held in statics, which all instances share.
 */
#include "battle/lineup/BuZhenPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "battle/lineup/BuZhenCell.h"
#include "battle/lineup/BuZhenGuide.h"
#include "battle/lineup/BuZhenHeroBar.h"
#include "battle/lineup/BuZhenHeroPosBar.h"
#include "battle/lineup/BuZhenInfoCell.h"
#include "battle/lineup/BuZhenPacket.h"
#include "battle/lineup/BuZhenPanelHooks.h"
#include "battle/lineup/BuZhenReads.h"
#include "battle/lineup/BuZhenSave.h"
#include "battle/lineup/BuZhenVo.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/NowHeroInfo.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/GlobalDefine.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/HeroPanelArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectDataCallBack.h"

// The system the editor was opened for decides the title, the guide tips and the save bar. The
// line-up index below decides which slots are read and written; picking a saved line-up changes
// the index and leaves the system id alone.
int32_t BuZhenPanel::buzhenSysId = -1;
int32_t BuZhenPanel::buzhenIndex = -1;
BuZhenPanelHooks BuZhenPanelHooks::hooks;

namespace {

constexpr const char* kBarPath = "UI/BuZhenPanel/BuZhenHeroBar";
constexpr const char* kTabPath = "UI/BuZhenPanel/BuZhenHeroPosBar";
constexpr const char* kTabEmptyPath = "UI/BuZhenPanel/BuZhenHeroPosBarEmpty";
// The strip's tabs in order. The -2 entries at both ends are spacers built from the empty prefab,
// and OnClicpMove never selects them.
constexpr int32_t kTabs[] = {-2, -1, 0, 1, 3, 4, -2};
constexpr const char* kEffect = "Effects/BuZhenPanel/Shang_Zhen";
// Request ids after which OnHeroes rebuilds the list even though the number of heroes is
// unchanged.
constexpr int kRequestPinJie = 107, kRequestAddStar = 108, kRequestShengJi = 110;

BuZhenVo* Vo() { return DataPool::instance ? DataPool::instance->buzhenVo.get() : nullptr; }
HeroModel* Heroes() { return DataPool::instance ? DataPool::instance->heroModel.get() : nullptr; }

// Without an event center the event is dropped.
void Raise(int id, const EventParam& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}

// The campaign level and the rebirth count: the editor's own hooks (tests) or the player data's.
int GuajiLevel() {
    if (BuZhenPanelHooks::hooks.guajiLevel) return BuZhenPanelHooks::hooks.guajiLevel();
    const DataPool* p = DataPool::instance;
    return p && p->hooks.guajiLevel ? p->hooks.guajiLevel() : 0;
}
int ZhuanShen() {
    if (BuZhenPanelHooks::hooks.zhuanshen) return BuZhenPanelHooks::hooks.zhuanshen();
    const DataPool* p = DataPool::instance;
    return p && p->hooks.zhuanshen ? p->hooks.zhuanshen() : 0;
}

} // namespace

void BuZhenPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("imgZhuZhan", imgZhuZhan);
    v.Field("groupZhuZhan", groupZhuZhan);
    v.Field("stageUp", stageUp);
    v.Field("stageDown", stageDown);
    v.Field("imgSys", imgSys);
    v.Field("nowSelectHero", nowSelectHero);
    v.Field("groupSelect", groupSelect);
    v.Field("txtSelectName", txtSelectName);
    v.Field("myscroller", myscroller);
    v.Field("tabScrollView", tabScrollView);
    v.Field("groupTab", groupTab);
    v.Field("tsSelect", tsSelect);
    v.Field("heroCells", heroCells);
    v.Field("infoCells", infoCells);
    v.Field("shangzhenEft", shangzhenEft);
    v.Field("guideTip34", guideTip34);
    v.Field("guideTip78", guideTip78);
    v.Field("guideTip86", guideTip86);
    v.Field("buzhenGuide", buzhenGuide);
    v.Field("buzhenSave", buzhenSave);
}

// --- lookups -------------------------------------------------------------------------------

std::shared_ptr<HeroVo> BuZhenPanel::FindHero(int32_t index) {
    HeroModel* heroes = Heroes();
    // An empty slot holds index 0, so zero and negative indexes mean no hero and are not looked
    // up.
    return index > 0 && heroes ? heroes->GetHero(index) : nullptr;
}

// Null when the tables are not loaded; callers must also expect null for an id that has no row.
const StaticHeroVo* BuZhenPanel::Row(int32_t templateId) {
    StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

void BuZhenPanel::PlaySound(const std::string& name) {
    // A set hook replaces the audio manager entirely.
    if (BuZhenPanelHooks::hooks.playSound) return BuZhenPanelHooks::hooks.playSound(name);
    if (AudioManager::instance) AudioManager::instance->PlayYinXiao(name, nullptr, true);
}

void BuZhenPanel::OpenHero(const std::shared_ptr<HeroVo>& hero, int slot, int sysId) {
    UIManager* ui = UIManager::instance;
    if (!ui || !hero) return;
    // The campaign editor opens the hero screen on the default layer, while the other systems use
    // the layer of BuZhenPanel2. The current line-up index goes along in the arguments.
    const int layer = sysId == 0 ? UIManager::kDefaultLayer : GlobalDefine::GetLayerIndex(ToInt(PANEL_ID::BuZhenPanel2));
    ScreenKit::Open(HeroPanelArgs{hero, slot, true, buzhenIndex}, layer);
}

int BuZhenPanel::CampaignLevel() { return GuajiLevel(); }
int BuZhenPanel::RebirthCount() { return ZhuanShen(); }

void BuZhenPanel::DrawZhuZhan(int32_t templateId, plat::GameObject* group, const std::vector<plat::Ref<plat::UISprite>>& markers) {
    // Below three rebirths nothing is touched, neither the group nor the markers, so their state
    // is whatever it was before the call.
    if (RebirthCount() < 3) return;
    // Hidden first and shown again only when an assist hero is really found, so a missing record
    // or a record with empty places leaves the group hidden.
    if (group) group->SetActive(false);
    std::optional<BuZhenReads::ZuZhan> record;
    if (BuZhenReads::hooks.zuZhan) record = BuZhenReads::hooks.zuZhan(templateId);
    if (!record) return;
    // Places and markers are paired by position, and the shorter of the two lists ends the loop.
    for (size_t i = 0; i < record->posHeroIndexs.size() && i < markers.size(); ++i) {
        plat::UISprite* marker = markers[i].Get();
        const int32_t index = record->posHeroIndexs[i];
        std::shared_ptr<HeroVo> found;
        // Index 0 is an empty place. An index that matches no hero in the record is drawn the same
        // way, with the grey marker.
        if (index != 0)
            for (const auto& h : record->heros)
                if (h && h->index == index) {
                    found = h;
                    break;
                }
        if (!found) {
            if (marker) marker->SetSpriteName("buzhen_zzhui");
            continue;
        }
        // Comes before the marker check, so a found hero shows the group even where its marker is
        // not bound.
        if (group) group->SetActive(true);
        const StaticHeroVo* row = Row(found->templateId);
        const int color = row ? row->color : 0;
        if (!marker) continue;
        if (color == 6) marker->SetSpriteName("buzhen_zzhong");
        else if (color == 5) marker->SetSpriteName("buzhen_zzcheng");
    }
}

// Systems without a title of their own, such as 0 and 5, give an empty string, and OnSaveSelect
// then keeps the label's present text.
std::string BuZhenPanel::SysTitle(int sysId) {
    switch (sysId) {
    case 1: return "世界BOSS";
    case 2: return "美女副本";
    case 3: return "亡灵副本";
    case 4: return "恶魔副本";
    case 6: return "无尽炼狱";
    case 7: return "竞技场";
    case 8: return "双免BOSS";
    default: return {};
    }
}

// --- life ----------------------------------------------------------------------------------

void BuZhenPanel::OnCreated() {
    BasePanel::OnCreated();
    // Each listener added here has its counterpart in OnDestroyed; a change to one list must be
    // made in the other as well.
    if (EventCenter* ec = EventCenter::instance) {
        ec->AddListener(Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject(this, &BuZhenPanel::OnBuZhen));
        ec->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &BuZhenPanel::OnHeroes));
        ec->AddListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &BuZhenPanel::OnHeroRemoved));
        ec->AddListener(GameEventTypeDefine::BuZhenShangZhen, CallBackFunctionWithObject(this, &BuZhenPanel::OnShangZhen));
        ec->AddListener(GameEventTypeDefine::BuZhenMove, CallBackFunctionWithObject(this, &BuZhenPanel::OnMove));
        ec->AddListener(GameEventTypeDefine::ClickStage, CallBackFunctionWithObject(this, &BuZhenPanel::OnClickStage));
        ec->AddListener(GameEventTypeDefine::ClickEquipItem, CallBackFunctionWithObject(this, &BuZhenPanel::OnClickTip));
    }
    if (stageUp) BindClick(stageUp.Get(), "ClickStageUp", &BuZhenPanel::ClickStageUp);
    if (stageDown) BindClick(stageDown.Get(), "ClickStageDown", &BuZhenPanel::ClickStageDown);
}

void BuZhenPanel::Start() {
    // The clip handler below wraps the one already installed, so a second run would wrap it again
    // and call OnClicpMove twice for each move.
    if (started_) return;
    started_ = true;
    if (buzhenSysId == 0) AddRoleResPanel(101);
    if (EndlessScrollView* strip = tabScrollView.Get(); strip && strip->panel) {
        // The strip keeps its own clip-move step (rows at the edges); the choice runs after it.
        plat::UIPanel* clip = strip->panel.Get();
        // The strip's handler is copied before it is replaced and runs first, so the tabs are in
        // place when the nearest one is looked for.
        auto own = clip->onClipMove;
        plat::Ref<BuZhenPanel> self(this);
        clip->onClipMove = [own, self](plat::UIPanel& pn) {
            if (own) own(pn);
            // The callback is stored in the strip's clip, outside this object, so it goes through
            // a reference and does nothing once the panel is gone.
            if (BuZhenPanel* p = self.Get()) p->OnClicpMove();
        };
    }
    if (guideTip34) guideTip34->CheckActive();
    if (guideTip86) guideTip86->CheckActive();
    // Starts from the plain editor view: list and tabs visible, the selected hero's area, effects
    // and slot buttons hidden.
    Reset();
    UpdateGuiteTip();
    if (buzhenSave) {
        const DataPool* pool = DataPool::instance;
        const int level = pool ? pool->roleVo.level : 0;
        const int zs = ZhuanShen();
        // Saved line-ups need level 80 or one rebirth, and only systems 0 and 6 offer them. Level
        // 79 with no rebirth hides the bar; level 5 after a rebirth shows it.
        const bool show = (level > 79 || zs > 0) && (buzhenSysId == 0 || buzhenSysId == 6);
        buzhenSave->gameObject()->SetActive(show);
        if (show) {
            plat::Ref<BuZhenPanel> self(this);
            buzhenSave->onSelect = [self](int index) { if (self) self->OnSaveSelect(index); };
        }
    }
}

void BuZhenPanel::OnDestroyed() {
    if (EventCenter* ec = EventCenter::instance) {
        ec->RemoveListener(Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject(this, &BuZhenPanel::OnBuZhen));
        ec->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &BuZhenPanel::OnHeroes));
        ec->RemoveListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &BuZhenPanel::OnHeroRemoved));
        ec->RemoveListener(GameEventTypeDefine::BuZhenShangZhen, CallBackFunctionWithObject(this, &BuZhenPanel::OnShangZhen));
        ec->RemoveListener(GameEventTypeDefine::BuZhenMove, CallBackFunctionWithObject(this, &BuZhenPanel::OnMove));
        ec->RemoveListener(GameEventTypeDefine::ClickStage, CallBackFunctionWithObject(this, &BuZhenPanel::OnClickStage));
        ec->RemoveListener(GameEventTypeDefine::ClickEquipItem, CallBackFunctionWithObject(this, &BuZhenPanel::OnClickTip));
        // Raised after the panel's own listeners are off. The cast matters because any_cast
        // matches the exact type: receivers have to ask for a plat::Component pointer, not for a
        // BuZhenPanel one.
        ec->CallEvent(GameEventTypeDefine::PnClose, static_cast<plat::Component*>(this));
    }
    BasePanel::OnDestroyed();
}

void BuZhenPanel::OnRecord(const BuZhenArgs& record) {
    Create(record.sysId);
}

// Several systems may map to a line-up index that differs from their id, so the player data is
// asked first. With no BuZhenVo the system id itself serves as the index.
void BuZhenPanel::Create(int systemId) {
    buzhenSysId = systemId;
    if (const BuZhenVo* vo = Vo()) buzhenIndex = vo->GetSysIndex(systemId);
    else buzhenIndex = systemId;
    OnSaveSelect(buzhenIndex);
}

// Entered from Create and from the save bar. The index must be set first, because both the slots
// and the list of unplaced heroes are read through it. ShowPosBar also puts the filter back to all
// heroes and redraws the list from the top.
void BuZhenPanel::OnSaveSelect(int index) {
    buzhenIndex = index;
    const std::string title = SysTitle(buzhenSysId);
    if (imgSys && !title.empty()) imgSys->SetText(title);
    UpdateUpHero();
    ShowPosBar();
}

void BuZhenPanel::ShowPosBar() {
    if (EndlessScrollView* strip = tabScrollView.Get()) {
        // Emptying and refilling moves the clip; that is no scroll of the player's.
        buildingTabs_ = true;
        strip->Remove();
        for (int32_t pos : kTabs)
            strip->AddChild(pos == -2 ? kTabEmptyPath : kTabPath,
                            SelectDataCallBack{pos, CallBackFunctionWithObject(this, &BuZhenPanel::OnTab)});
        strip->Init();
        buildingTabs_ = false;
    }
    // Chooses the -1 tab, which also fills the hero list, so this runs even where no strip is
    // bound.
    SpringOnFinished(-1);
}

// Measures along the same axis as the tab's own BtnClick, so that OnTab can subtract one position
// from the other.
float BuZhenPanel::TabPos(plat::GameObject* tab) const {
    const EndlessScrollView* strip = tabScrollView.Get();
    const plat::Vec3 p = tab->localPosition();
    return strip && strip->vertical ? p.y : p.x;
}

// Makes a tab the current choice: every tab updates its look, the chosen one's position becomes
// the base for the next tap, and the hero list is rebuilt. Called for the initial choice and again
// whenever the strip's motion brings another tab closest.
void BuZhenPanel::SpringOnFinished(int pos) {
    nowSortPos = pos;
    if (EndlessScrollView* strip = tabScrollView.Get())
        for (int i = 0; i < int(std::size(kTabs)); ++i)
            if (auto* tab = dynamic_cast<BuZhenHeroPosBar*>(strip->GetBar(i))) {
                tab->SetSelect(nowSortPos);
                if (tab->pos == pos) nowPos_y = TabPos(tab->gameObject());
            }
    // Set before UpdateHero, which uses and clears it: a new filter starts at the top instead of
    // keeping the old scroll position.
    moveToTop = true;
    UpdateHero();
}

// A tap springs the strip so that the tapped tab comes under the marker; the choice itself
// follows the strip's motion.
void BuZhenPanel::OnTab(const EventParam& position) {
    const int* p = std::any_cast<int>(&position);
    EndlessScrollView* strip = tabScrollView.Get();
    if (!p || !strip) return;
    // The distance from the chosen tab to the tapped one. With the chosen tab at 120 and a tap
    // reporting 200, the strip is sprung by 80 over 0.3 seconds.
    const float d = float(*p) - nowPos_y;
    strip->SpringOffset(strip->vertical ? plat::Vec2(0, d) : plat::Vec2(d, 0), 0.3f);
}

// Runs on every move of the strip's clip and picks the tab whose centre is closest to the marker
// along the scroll axis. World positions are compared because the marker and the tabs need not
// share a parent.
void BuZhenPanel::OnClicpMove() {
    EndlessScrollView* strip = tabScrollView.Get();
    if (buildingTabs_ || !strip || !tsSelect) return;
    const plat::Vec3 marker = tsSelect->WorldPosition();
    BuZhenHeroPosBar* nearest = nullptr;
    float best = 0;
    for (int i = 0; i < int(std::size(kTabs)); ++i) {
        auto* tab = dynamic_cast<BuZhenHeroPosBar*>(strip->GetBar(i));
        if (!tab) continue;
        const plat::Vec3 w = tab->gameObject()->WorldPosition();
        const float d = std::fabs(strip->vertical ? w.y - marker.y : w.x - marker.x);
        // The strict comparison keeps the earlier tab when two are equally far away.
        if (!nearest || d < best) {
            nearest = tab;
            best = d;
        }
    }
    // The clip moves many times during one scroll; comparing with the current choice limits the
    // list rebuild to real changes. A spacer closest to the marker leaves the choice alone.
    if (nearest && nearest->pos != nowSortPos && nearest->pos != -2) SpringOnFinished(nearest->pos);
}

// --- drawing -------------------------------------------------------------------------------

void BuZhenPanel::UpdateUpHero() {
    HeroModel* heroes = Heroes();
    // Remembered so that OnHeroes can tell a gained or lost hero from a mere change of numbers.
    lastHeroNum = heroes ? int32_t(heroes->cells.size()) : 0;
    const BuZhenVo* vo = Vo();
    // With no BuZhenVo every slot reads 0 and the cells are drawn empty.
    static const std::vector<int32_t> kEmpty(BuZhenVo::kSlots, 0);
    const std::vector<int32_t>& slots = vo ? vo->GetIndexZhenRong(buzhenIndex) : kEmpty;
    plat::Ref<BuZhenPanel> self(this);
    for (size_t i = 0; i < heroCells.size() && i < size_t(BuZhenVo::kSlots); ++i) {
        // A line-up shorter than the slot count leaves the remaining slots empty.
        const int32_t index = i < slots.size() ? slots[i] : 0;
        std::shared_ptr<HeroVo> hero = FindHero(index);
        const StaticHeroVo* row = hero ? Row(hero->templateId) : nullptr;
        // The cell gets a way to close the buttons of the other cells, which it cannot reach
        // itself. Null heroes are passed on too, since that is what clears a slot.
        if (BuZhenCell* cell = heroCells[i].Get())
            cell->Create(hero, row, buzhenSysId, [self](BuZhenCell* keep) { if (self) self->HideOtherBtns(keep); });
        if (i < infoCells.size())
            if (BuZhenInfoCell* info = infoCells[i].Get()) info->Create(hero, row);
    }
}

// Rebuilds the lower list in four steps: fetch the heroes not placed in this line-up, filter them
// by the chosen tab, sort them, and refill the scroller with rows of four.
void BuZhenPanel::UpdateHero() {
    HeroModel* model = Heroes();
    std::vector<std::shared_ptr<HeroVo>> list;
    if (model) list = model->GetNoShangZhenHeroByBuZhenIndex(false, buzhenIndex);
    // The lookups of the sort are indexed once per rebuild.
    struct Keyed {
        std::shared_ptr<HeroVo> hero;
        int color;
        bool awakened;
    };
    std::unordered_set<int32_t> awakened;
    if (BuZhenPanelHooks::hooks.awakened)
        for (int32_t id : BuZhenPanelHooks::hooks.awakened()) awakened.insert(id);
    // The hero table is searched row by row; one pass indexes it for the whole rebuild.
    std::unordered_map<int32_t, const StaticHeroVo*> rowsById;
    if (const StaticDataPool* t = StaticDataPool::instance; t && t->staticHeroPool) {
        rowsById.reserve(t->staticHeroPool->datapool.size());
        // emplace keeps the first row of a duplicated id. The pointers lead into the table itself
        // and are used only during this call.
        for (const StaticHeroVo& r : t->staticHeroPool->datapool) rowsById.emplace(r.templeteId, &r);
    }
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (auto& h : list) {
        if (!h) continue;
        const auto found = rowsById.find(h->templateId);
        const StaticHeroVo* row = found == rowsById.end() ? nullptr : found->second;
        // A hero without a table row has no zhongzu to match, so it appears under the all tab
        // only.
        if (nowSortPos != -1 && (!row || row->zhongzu != nowSortPos)) continue;
        keyed.push_back({h, row ? row->color : 0, awakened.count(h->templateId) != 0});
    }
    // The same order as BuZhenOrder::SortBuZhen, written over the prepared colour and awakened
    // values; a change to one belongs in the other. The special hero goes last, then come higher
    // colour, awakened, rank, stars, level and template id. Equal heroes must compare false both
    // ways, as the sort requires a strict order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        const HeroVo& x = *a.hero;
        const HeroVo& y = *b.hero;
        const bool sa = x.templateId == kSpecialHero, sb = y.templateId == kSpecialHero;
        if (sa != sb) return sb;
        if (a.color != b.color) return a.color > b.color;
        if (a.awakened != b.awakened) return a.awakened;
        if (x.pinjie != y.pinjie) return x.pinjie > y.pinjie;
        if (x.star != y.star) return x.star > y.star;
        if (x.level != y.level) return x.level > y.level;
        return x.templateId > y.templateId;
    });
    list.clear();
    // Empties the hero pointers in keyed, which is not read after this point.
    for (auto& k : keyed) list.push_back(std::move(k.hero));
    rows = Rows(list);
    if (EndlessScrollView* scroller = myscroller.Get()) {
        // Read before Remove, because emptying the scroller can move the clip and the player's
        // position would be lost.
        const plat::Vec2 offset = scroller->panel ? scroller->panel->clipOffset() : plat::Vec2{};
        scroller->Remove();
        for (const auto& r : rows) scroller->AddChild(kBarPath, r);
        // After a push the list stays where the player had scrolled to; only a change of filter
        // returns it to the start.
        if (moveToTop) scroller->Init();
        else scroller->MoveToOffset(offset);
    }
    // Cleared even when no scroller is bound, so a request to go to the top covers one rebuild
    // only.
    moveToTop = false;
}

// Concerns the campaign line-up alone, and only up to campaign level 39. From 40 on, or in another
// system, it leaves the tip as it stands.
void BuZhenPanel::UpdateGuiteTip() {
    if (buzhenSysId != 0) return;
    const int guaji = GuajiLevel();
    if (guaji > 39) return;
    const BuZhenVo* vo = Vo();
    int placed = 0;
    if (vo)
        for (int32_t i : vo->GetZhenRong(0)) placed += FindHero(i) != nullptr;
    // Only slots whose index leads to an existing hero were counted, so a stale index does not
    // make the line-up look full.
    if (placed >= BuZhenVo::kSlots) {
        if (guideTip78) guideTip78->SetShown(false);
        return;
    }
    // A young campaign line-up that is not full asks again, even if the player pressed before.
    if (OpenSystemModel* open = DataPool::instance ? DataPool::instance->openSystemModel.get() : nullptr)
        for (auto* list : {&open->openBtns, &open->openBtnsTemp})
            list->erase(std::remove_if(list->begin(), list->end(), [](int32_t id) { return id >= 78 && id <= 80; }), list->end());
    // Comes after ids 78 to 80 are taken out of both lists, so the check works with the lists
    // already cleaned.
    if (guideTip78) guideTip78->CheckActive();
}

// Leaves the placing mode that OnShangZhen enters and restores the normal view. It can be called
// at any time, since it sets fixed states and reads none.
void BuZhenPanel::Reset() {
    if (myscroller) myscroller->gameObject()->SetActive(true);
    if (groupTab) groupTab->SetActive(true);
    if (groupSelect) groupSelect->SetActive(false);
    for (auto& e : shangzhenEft)
        if (e) e->SetActive(false);
    if (buzhenGuide) buzhenGuide->gameObject()->SetActive(false);
    for (auto& c : heroCells)
        if (c) {
            c->ShowBtns(false);
            // Withdraws the hero offered to the cell for a change.
            c->SetChangeHero(nullptr);
        }
}

// Passing null closes the buttons of all cells.
void BuZhenPanel::HideOtherBtns(BuZhenCell* keep) {
    for (auto& c : heroCells)
        if (c && c.Get() != keep) c->ShowBtns(false);
}

// --- messages ------------------------------------------------------------------------------

void BuZhenPanel::OnBuZhen(const EventParam&) {
    // The tip counts the placed heroes afresh, the list drops or regains heroes, and the slots
    // follow. moveToTop is normally false here, so the list keeps its scroll position.
    UpdateGuiteTip();
    UpdateHero();
    UpdateUpHero();
}

// The event carries a pointer to the message, not a copy. Hero pushes are frequent, so the list is
// rebuilt only when the number of heroes changed or the push answers one of the three requests
// that alter the sort values.
void BuZhenPanel::OnHeroes(const EventParam& arg) {
    const auto* const* pmsg = std::any_cast<const nlohmann::json*>(&arg);
    if (!pmsg || !*pmsg) return; // a push without its message changes nothing
    const nlohmann::json* msg = *pmsg;
    HeroModel* heroes = Heroes();
    const int count = heroes ? int(heroes->cells.size()) : 0;
    // A missing rId, or one that is not an integer, counts as 0 and matches none of the requests.
    const int rId = msg->is_object() && msg->contains("rId") && (*msg)["rId"].is_number_integer() ? (*msg)["rId"].get<int>() : 0;
    if (count != lastHeroNum || rId == kRequestPinJie || rId == kRequestAddStar || rId == kRequestShengJi) {
        lastHeroNum = count;
        UpdateHero();
    }
}

void BuZhenPanel::OnHeroRemoved(const EventParam&) { UpdateHero(); }

void BuZhenPanel::OnClickTip(const EventParam& arg) {
    const int* id = std::any_cast<int>(&arg);
    if (!id) return;
    // The event may name other buttons as well; ids apart from these three find no tip and are
    // ignored.
    GuideTipPanel* tip = *id == 34 ? guideTip34.Get() : *id == 78 ? guideTip78.Get() : *id == 86 ? guideTip86.Get() : nullptr;
    if (tip) tip->ClickTip();
}

// Enters the placing mode for the hero in the event: the list and tabs give way to the hero's
// details, the slots that can take it light up, and the guide compares it with the heroes already
// placed. Reset undoes this.
void BuZhenPanel::OnShangZhen(const EventParam& arg) {
    const auto* h = std::any_cast<std::shared_ptr<HeroVo>>(&arg);
    if (!h || !*h) return;
    if (myscroller) myscroller->gameObject()->SetActive(false);
    if (groupTab) groupTab->SetActive(false);
    if (groupSelect) groupSelect->SetActive(true);
    if (nowSelectHero) nowSelectHero->Create(*h);
    DrawZhuZhan((*h)->templateId, groupZhuZhan.Get(), imgZhuZhan);
    const StaticHeroVo* row = Row((*h)->templateId);
    if (txtSelectName) txtSelectName->SetText(row ? row->heroName : std::string());
    // One entry for each slot, null where it is empty, so a position in the vector is also the
    // slot's position.
    std::vector<const StaticHeroVo*> upRows(BuZhenVo::kSlots, nullptr);
    for (size_t i = 0; i < heroCells.size() && i < upRows.size(); ++i) {
        BuZhenCell* c = heroCells[i].Get();
        const bool main = c && c->nowHero && c->nowHero->isMainRole;
        // Empty slots light up too; only the main role's slot stays dark.
        if (i < shangzhenEft.size() && shangzhenEft[i]) shangzhenEft[i]->SetActive(!main);
        if (c && c->nowHero) upRows[i] = Row(c->nowHero->templateId);
    }
    if (buzhenGuide) {
        buzhenGuide->gameObject()->SetActive(true);
        buzhenGuide->Create(row, upRows);
    }
}

// Handles a slot hero dragged to another slot. The buttons close whatever the outcome, and a drop
// near no other slot sends nothing.
void BuZhenPanel::OnMove(const EventParam& arg) {
    BuZhenCell* const* moved = std::any_cast<BuZhenCell*>(&arg);
    if (!moved || !*moved) return;
    BuZhenCell* from = *moved;
    for (auto& c : heroCells)
        if (c) c->ShowBtns(false);
    if (!from->nowHero) return;
    for (auto& ref : heroCells) {
        BuZhenCell* to = ref.Get();
        if (!to || to == from) continue;
        const plat::Vec3 p = to->gameObject()->localPosition();
        // targetPoint is compared with the cells' local positions, so both must be in the same
        // parent's space. Offsets of 30 and 40 make a distance of 50, which counts only if it is
        // below kDropRadius.
        const float dx = p.x - from->targetPoint.x, dy = p.y - from->targetPoint.y;
        if (std::sqrt(dx * dx + dy * dy) >= kDropRadius) continue;
        // A drop onto the main role is sent as well; the server decides.
        BuZhenPacket pkt(BuZhenPacket::SHANGZHEN, to->pos, from->nowHero->index, buzhenIndex);
        if (GameMain::instance) GameMain::instance->Send(pkt);
        // Listeners receive the target slot, the hero's template id and the line-up index, in that
        // order.
        Raise(GameEventTypeDefine::BuZhenUp, std::vector<int>{to->pos, from->nowHero->templateId, buzhenIndex});
        if (to->shangZhenEftGroup) PanelLoader::Instantiate(kEffect, to->shangZhenEftGroup.Get());
        // The first cell in range takes the drop, so one drag sends at most one packet.
        return;
    }
}

void BuZhenPanel::OnClickStage(const EventParam&) { Reset(); }

// A template with the selected hero's details keeps the upper stage for the slots alone.
void BuZhenPanel::ClickStageUp(plat::GameObject*) {
    // Where the details are bound, a tap on the upper stage keeps the placing mode, and the lower
    // stage is the way out.
    if (!nowSelectHero) Reset();
}

// Goes through the event instead of calling Reset directly, so other listeners hear of the tap
// too; the panel's own reset comes back through OnClickStage.
void BuZhenPanel::ClickStageDown(plat::GameObject*) { Raise(GameEventTypeDefine::ClickStage, gameObject()); }
