/*
 * Runs the equipment tab of the hero screen: the worn pieces, the bag list with its slot strip,
 * the wardrobe buttons and the one-tap actions. Create sets the hero and, the first time, lets
 * Begin bind the taps, register the listeners and build the strip. Two streams then keep the view
 * current: hero answers go through ShowView to UpdateEquip, and bag changes go to UpdatePackage,
 * which maintains the sorted copy allEquips. Moving the strip changes nowSortPos, the filter
 * UpdatePackage applies. Taps mostly send requests, and the worn pieces are redrawn when the
 * answer arrives.
 */
#include "hero/equiptab/HeroPanelEquipComponent.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "equip/model/EquipModel.h"
#include "equip/model/EquipStrengPacket.h"
#include "equip/save/EquipSaveHeroPacket.h"
#include "equip/save/EquipSaveModel.h"
#include "equip/yijian/HeroYiJianEquipPacket.h"
#include "equip/yijian/YiJianEquip.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/attr/HeroTables.h"
#include "hero/equiptab/HeroEquipBar.h"
#include "hero/equiptab/HeroEquipCell.h"
#include "hero/equiptab/HeroEquipInfoPanel.h"
#include "hero/equiptab/HeroEquipUi.h"
#include "hero/equiptab/HeroPanelEquipPosBar.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroGuideTips.h"
#include "hero/skill/SkillUi.h"
#include "ui/panels/args/TaoZhuangTipArgs.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "hero/wardrobe/EquipConfigPanel.h"
#include "hero/wardrobe/EquipNameEditPanel.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/PanelLoader.h"
#include "ui/rewards/FlyEffect.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/SelectDataCallBack.h"

namespace {
constexpr const char* kBarRow = "UI/HeroPanel/HeroEquipBar";
constexpr const char* kPosRow = "UI/HeroPanel/New/HeroPanelEquipPosBar";
constexpr const char* kPosBlank = "UI/HeroPanel/New/HeroPanelEquipPosBarEmpty";

// Gives null while the pool or its equipment model does not exist, so callers test one pointer
// instead of two.
EquipModel* Bag() {
    DataPool* pool = DataPool::instance;
    return pool && pool->equipModel ? &*pool->equipModel : nullptr;
}
EquipSaveModel* Wardrobe() {
    DataPool* pool = DataPool::instance;
    return pool && pool->equipSaveModel ? &*pool->equipSaveModel : nullptr;
}
// Reads the request id out of a server message. An empty event, another payload type, or a missing
// or non-integer rId gives -1, which matches no case in ShowView.
int RequestId(const EventParam& evt) {
    const auto* msg = std::any_cast<const nlohmann::json*>(&evt);
    if (!msg || !*msg) return -1;
    const auto it = (*msg)->find("rId");
    return it != (*msg)->end() && it->is_number_integer() ? it->get<int>() : -1;
}
} // namespace

void HeroPanelEquipComponent::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("equips", equips);
    v.Field("equipScrollView", equipScrollView);
    v.Field("tabScrollView", tabScrollView);
    v.Field("tsSelect", tsSelect);
    v.Field("topPanel", topPanel);
    v.Field("wardrobePanel", wardrobePanel);
    v.Field("scrollerPosTs", scrollerPosTs);
    v.Field("editPanel", editPanel);
    v.Field("btnEquipInfo", btnEquipInfo);
    v.Field("btnEquipSave", btnEquipSave);
    v.Field("btnEquipSaveNew", btnEquipSaveNew);
    v.Field("btnEquipConfig", btnEquipConfig);
    v.Field("btnYiJianShengJi", btnYiJianShengJi);
    v.Field("btnYiJianEquip", btnYiJianEquip);
    v.Field("btnYiJianXieXia", btnYiJianXieXia);
    v.Field("zhuangbeiPt", zhuangbeiPt);
    v.Field("equipConfigTip", equipConfigTip);
    v.Field("guideTip90", guideTip90);
    v.Field("guideTip91", guideTip91);
    v.Field("guideTip110", guideTip110);
    v.Field("guideTip111", guideTip111);
    v.Field("guideTip125", guideTip125);
    v.Field("guideTip126", guideTip126);
}

// Called for each hero put on the tab. Drawing the worn pieces is repeated every time, while
// binding and listening happen once, guarded by started_. A null hero leaves the tab as it was.
void HeroPanelEquipComponent::Create(std::shared_ptr<HeroVo> hero, int depth) {
    if (!hero) return;
    // The four layers are stacked from the given depth: with 10 they become 111, 112, 113 and 114.
    // The wardrobe layer is one above the top layer, the same relation that closing the overview
    // restores.
    if (EndlessScrollView* l = equipScrollView.Get(); l && l->panel) l->panel->SetDepth(depth + 101);
    if (EndlessScrollView* l = tabScrollView.Get(); l && l->panel) l->panel->SetDepth(depth + 102);
    if (plat::UIPanel* p = topPanel.Get()) p->SetDepth(depth + 103);
    if (plat::UIPanel* p = wardrobePanel.Get()) p->SetDepth(depth + 104);
    // The cells receive this flag when they are filled. It is false for the first fill of a new
    // hero, and UpdateEquip turns it on for the updates that follow.
    ifShowFly = false;
    nowHero = std::move(hero);
    UpdateEquip();
    moveToTop = false;
    // Another hero on the tab must not keep the tips of the one before: pressing one there would
    // mark the other hero's tutorial step done.
    if (started_) ShowGuideTip();
    else Begin();
}

void HeroPanelEquipComponent::Begin() {
    // Set before anything is registered. OnDestroyed reads it to decide whether there are
    // listeners to remove, so the two lists of events must match.
    started_ = true;
    for (auto* b : {&btnEquipInfo, &btnEquipSave, &btnEquipSaveNew, &btnEquipConfig, &btnYiJianShengJi, &btnYiJianEquip,
                    &btnYiJianXieXia})
        if (plat::GameObject* go = b->Get()) BindTap(this, go, "BtnClick", &HeroPanelEquipComponent::BtnClick);
    for (auto& cell : equips)
        if (HeroEquipCell* c = cell.Get()) BindTap(this, c->gameObject(), "ClickSlot", [c] { c->ClickSlot(); });
    if (EventCenter* ev = EventCenter::instance) {
        ev->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroPanelEquipComponent::ShowView));
        ev->AddListener(GameEventTypeDefine::EquipPackageUpdate, CallBackFunctionWithObject(this, &HeroPanelEquipComponent::UpdatePackage));
        ev->AddListener(Opcodes::RESPONSE_FUBEN, CallBackFunctionWithObject(this, &HeroPanelEquipComponent::UpdateFuBen));
        ev->AddListener(GameEventTypeDefine::HeroEquipInfoPanelOpen,
                        CallBackFunctionWithObject(this, &HeroPanelEquipComponent::OnHeroEquipInfoPanelOpen));
        ev->AddListener(GameEventTypeDefine::HeroEquipInfoPanelClose,
                        CallBackFunctionWithObject(this, &HeroPanelEquipComponent::OnHeroEquipInfoPanelClose));
        ev->AddListener(GameEventTypeDefine::ShowTaoZhuangTip, CallBackFunctionWithObject(this, &HeroPanelEquipComponent::ShowTaoZhuangTip));
    }
    ShowPosBar();
    ShowGuideTip();
}

// Tips 90, 91, 125 and 126 belong to the main role, 110 and 111 to the other heroes. A tip that is
// not due is hidden, which clears those left from the previous hero; a due one goes through its
// own CheckActive.
void HeroPanelEquipComponent::ShowGuideTip() {
    if (!nowHero) return;
    const bool main = nowHero->isMainRole;
    const auto show = [](plat::Ref<GuideTipPanel>& ref, bool due) {
        GuideTipPanel* tip = ref.Get();
        if (!tip) return;
        if (due) tip->CheckActive();
        else tip->SetShown(false);
    };
    show(guideTip90, main);
    // A follow-up tip waits until the one before it has been opened: 91 needs 90, 111 needs 110,
    // and 126 needs 125.
    show(guideTip91, main && HeroGuideTips::Opened(90));
    show(guideTip110, !main);
    show(guideTip111, !main && HeroGuideTips::Opened(110));
    // The hero screen's tip 124 sent the main role here.
    show(guideTip125, main && HeroGuideTips::Opened(124));
    show(guideTip126, main && HeroGuideTips::Opened(125));
}

void HeroPanelEquipComponent::OnDestroyed() {
    if (EventCenter* ev = EventCenter::instance; ev && started_) {
        // Every listener added in Begin is removed here with an equal callback. One left out would
        // keep the event center calling a destroyed tab.
        ev->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroPanelEquipComponent::ShowView));
        ev->RemoveListener(GameEventTypeDefine::EquipPackageUpdate, CallBackFunctionWithObject(this, &HeroPanelEquipComponent::UpdatePackage));
        ev->RemoveListener(Opcodes::RESPONSE_FUBEN, CallBackFunctionWithObject(this, &HeroPanelEquipComponent::UpdateFuBen));
        ev->RemoveListener(GameEventTypeDefine::HeroEquipInfoPanelOpen,
                           CallBackFunctionWithObject(this, &HeroPanelEquipComponent::OnHeroEquipInfoPanelOpen));
        ev->RemoveListener(GameEventTypeDefine::HeroEquipInfoPanelClose,
                           CallBackFunctionWithObject(this, &HeroPanelEquipComponent::OnHeroEquipInfoPanelClose));
        ev->RemoveListener(GameEventTypeDefine::ShowTaoZhuangTip, CallBackFunctionWithObject(this, &HeroPanelEquipComponent::ShowTaoZhuangTip));
    }
    started_ = false;
    Component::OnDestroyed();
}

void HeroPanelEquipComponent::UpdateZhuangBeiPt(bool on) { ScreenKit::Show(zhuangbeiPt, on); }

// Sends an icon flying for each stored piece that the hero no longer wears. Pieces are matched by
// body slot and then by index, and one still in place gets no flight. If the top layer, the
// button, the frame or the hero is missing, nothing flies.
void HeroPanelEquipComponent::FlySavedPieces(const std::vector<std::shared_ptr<EquipVo>>& stored) {
    plat::GameObject* top = topPanel ? topPanel->gameObject() : nullptr;
    const plat::GameObject* from = btnEquipSaveNew.Get();
    const plat::GameObject* frame = scrollerPosTs.Get();
    if (!top || !from || !frame || !nowHero) return;
    // The pieces the save takes off the hero fly from the save button into the bag's first rows.
    int n = 0;
    for (const auto& piece : stored) {
        const StaticEquipVo* row = piece ? HeroEquipUi::Row(*piece) : nullptr;
        if (!row) continue;
        const EquipVo* worn = nullptr;
        // Finds what the hero wears in the stored piece's slot. An empty slot leaves worn null,
        // and the stored piece then flies as well.
        for (const auto& e : nowHero->equips)
            if (const StaticEquipVo* r = e ? HeroEquipUi::Row(*e) : nullptr; r && r->warePos == row->warePos) {
                worn = e.get();
                break;
            }
        if (worn && worn->index == piece->index) continue;
        plat::GameObject* go = PanelLoader::Instantiate(kFlyTemplate, top);
        FlyEffect* fly = go ? go->GetComponent<FlyEffect>() : nullptr;
        if (!fly) continue;
        // Targets form a grid four wide, 115 apart across and 133 down: flight 0 lands at (45,
        // -100), and flight 5 has column 1 and row 1, so (160, -233). TransformPoint turns this
        // from the frame's space into world space.
        const plat::Vec3 to = frame->TransformPoint({float((n % 4) * 115 + 45), float(-133 * (n / 4) - 100), 0});
        const auto icon = ResourceManager::GetEquipIcon(row->icon);
        fly->Create(icon ? icon->name : row->icon, kFlySeconds, from->WorldPosition(), to, {}, {});
        // Counted only after a flight has started, so skipped pieces leave no gaps in the grid.
        ++n;
    }
}

// Announces the gain in set pieces when a list of pieces is about to be put on, and lights up the
// slots involved. It picks one set, compares the worn count with the count to come, shows the
// pop-up if that grows, and then adds the effect to the matching cells.
void HeroPanelEquipComponent::ShowTaoZhuangTip(const EventParam& obj) {
    // The same event number carries another screen's payload; only a list of piece rows is ours.
    const auto* listed = std::any_cast<std::vector<const StaticEquipVo*>>(&obj);
    if (!listed || listed->empty() || !nowHero) return;
    const StaticEquipVo* best = nullptr;
    // The listed set piece with the highest zhuangdeng decides which set is announced; on a tie
    // the earlier one stays.
    for (const StaticEquipVo* row : *listed)
        if (row && row->taozhuangId != 0 && (!best || row->zhuangdeng > best->zhuangdeng)) best = row;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticEquipTaoZhuangVo* set =
        best && t && t->staticEquipTaoZhuangPool ? t->staticEquipTaoZhuangPool->GetStaticDataVo(best->taozhuangId) : nullptr;
    if (!set) return;
    // Rows are compared by address, so worn and listed pieces match when they point at the same
    // table row.
    auto isListed = [&](const StaticEquipVo* row) {
        return row && std::find(listed->begin(), listed->end(), row) != listed->end();
    };
    // n counts the worn pieces, c2 those also listed, c3 those listed and in the chosen set, and
    // old the worn pieces of that set, listed or not.
    int n = 0, c2 = 0, c3 = 0, old = 0;
    std::vector<const StaticEquipVo*> worn;
    for (auto& ref : equips) {
        const HeroEquipCell* cell = ref.Get();
        const StaticEquipVo* row = cell && cell->piece ? HeroEquipUi::Row(*cell->piece) : nullptr;
        if (!cell || !cell->piece) continue;
        ++n;
        const bool inSet = row && row->taozhuangId == best->taozhuangId;
        if (isListed(row)) {
            ++c2;
            if (inSet) ++c3;
        }
        if (inSet) {
            ++old;
            worn.push_back(row);
        }
    }
    // Everything listed is already worn: nothing changes.
    if (n == c2 && int(listed->size()) == n) return;
    int listedInSet = 0;
    for (const StaticEquipVo* row : *listed)
        if (row && row->taozhuangId == best->taozhuangId) ++listedInSet;
    // Pieces both worn and listed would be counted twice, so c3 is taken off: 3 worn, 4 listed and
    // 2 in both give 3 + 4 - 2 = 5.
    const int now = old + listedInSet - c3;
    if (now > old) {
        // The pop-up closes itself at once when the step reaches nothing; the pieces then do not
        // light up either.
        plat::GameObject* tip = ScreenKit::Open(TaoZhuangTipArgs{best, set, old, now});
        if (!tip || !UIManager::instance || UIManager::instance->GetPanelById(PANEL_ID::TaoZhuangTipPanel) != tip) return;
    }
    // Gathers the rows to light up, listed ones first and then worn ones. A row found in both is
    // added once, so its slot does not get the effect twice.
    std::vector<const StaticEquipVo*> rows;
    auto addSetRows = [&](const std::vector<const StaticEquipVo*>& list) {
        for (const StaticEquipVo* row : list)
            if (row && row->taozhuangId == best->taozhuangId && std::find(rows.begin(), rows.end(), row) == rows.end())
                rows.push_back(row);
    };
    addSetRows(*listed);
    addSetRows(worn);
    for (const StaticEquipVo* row : rows)
        for (auto& ref : equips)
            if (HeroEquipCell* cell = ref.Get(); cell && cell->pos == row->warePos)
                PanelLoader::Instantiate(kTaoZhuangEffect, cell->gameObject());
}

// The wardrobe stays locked while no configuration holds a piece and the level is at most 500. A
// single stored piece unlocks it at any level, and so does level 501 with an empty wardrobe.
bool HeroPanelEquipComponent::WardrobeLocked() {
    size_t pieces = 0;
    if (const EquipSaveModel* w = Wardrobe())
        for (const auto& c : w->cells)
            if (c) pieces += c->equips.size();
    return pieces == 0 && HeroAttrHooks::GuaJiLevel() <= 500;
}

// Redraws the worn pieces and decides which save button fits. It first fetches the hero again by
// index, so an answer that replaced the hero object is picked up; if that finds nothing, the held
// copy is used.
void HeroPanelEquipComponent::UpdateEquip(const EventParam&) {
    if (!nowHero) return;
    if (auto fresh = SkillUi::FetchHero(nowHero->index)) nowHero = fresh;
    const HeroVo& h = *nowHero;
    for (auto& cell : equips) {
        HeroEquipCell* c = cell.Get();
        if (!c) continue;
        std::shared_ptr<EquipVo> worn;
        // The first piece whose warePos equals the cell's pos is shown. With none, worn stays null
        // and the cell is filled as empty, so a piece taken off disappears.
        for (const auto& e : h.equips)
            if (e && HeroEquipUi::WarePos(*e) == c->pos) {
                worn = e;
                break;
            }
        c->Create(worn, nowHero, ifShowFly);
    }
    ifShowFly = true;
    // Relies on the order of the equips list: the weapon cell is entry 0 and the off hand entry 7.
    // A weapon of type 9 locks the off hand, and any other state unlocks it.
    if (equips.size() >= 8) {
        const HeroEquipCell* weapon = equips[0].Get();
        const bool twoHanded = weapon && weapon->piece && HeroEquipUi::WareType(*weapon->piece) == 9;
        if (HeroEquipCell* off = equips[7].Get()) off->Lock(twoHanded);
    }
    // A nonzero savePageIndex ties the hero to a stored configuration, so only updating it is
    // offered. With 0 there is none yet, and the button for a new one shows instead.
    if (h.savePageIndex != 0) {
        ScreenKit::Show(btnEquipSaveNew, false);
        const EquipSaveModel* w = Wardrobe();
        auto config = w ? w->GetActive(h.savePageIndex) : nullptr;
        // The order of pieces does not matter: stored 4, 9 against worn 9, 4 is no difference, but
        // worn 4, 7 is. A missing configuration or a different number of pieces counts as a
        // difference at once.
        bool differs = !config || config->equips.size() != h.equips.size();
        for (size_t i = 0; !differs && i < h.equips.size(); ++i) {
            const auto& e = h.equips[i];
            differs = !e || std::none_of(config->equips.begin(), config->equips.end(),
                                         [&](const auto& c) { return c && c->index == e->index; });
        }
        ScreenKit::Show(btnEquipSave, differs);
    } else {
        ScreenKit::Show(btnEquipSaveNew, true);
        ScreenKit::Show(btnEquipSave, false);
    }
    // Must come last: it hides the save buttons again if the wardrobe is locked, overriding what
    // was just shown.
    UpdateFuBen();
}

// Applies the lock to the wardrobe buttons. It hides the save buttons but does not show them
// again, since which one fits is decided in UpdateEquip; the wardrobe button itself stays visible
// and turns grey.
void HeroPanelEquipComponent::UpdateFuBen(const EventParam&) {
    const bool locked = WardrobeLocked();
    if (locked) {
        ScreenKit::Show(btnEquipSave, false);
        ScreenKit::Show(btnEquipSaveNew, false);
    }
    if (plat::GameObject* b = btnEquipConfig.Get()) AITool::SetImgGrey(b, locked);
}

// Reacts to a hero answer according to the request it belongs to. Both groups of ids redraw the
// worn pieces, and the first may also bring up the overview. The tips are checked again after any
// answer.
void HeroPanelEquipComponent::ShowView(const EventParam& evt) {
    switch (RequestId(evt)) {
    case 106:
    case 214:
    case 250: {
        moveToTop = false;
        UpdateEquip();
        // An empty value means the player has not switched auto-opening off. A panel already open
        // is reused and given the refreshed hero instead of being opened a second time.
        if (localStorage::getItem(HeroEquipInfoPanel::AutoOpenKey()).empty()) {
            UIManager* ui = UIManager::instance;
            plat::GameObject* go = ui ? ui->GetPanelById(PANEL_ID::HeroEquipInfoPanel) : nullptr;
            if (!go && ui) go = ScreenKit::Open(PANEL_ID::HeroEquipInfoPanel);
            if (auto* p = go ? go->GetComponent<HeroEquipInfoPanel>() : nullptr) p->Create(nowHero);
        }
        break;
    }
    case 239:
    case 257:
    case 267:
        moveToTop = false;
        UpdateEquip();
        break;
    default:
        break;
    }
    ShowGuideTip();
}

// One handler serves all seven buttons and tells them apart by comparing the tapped object with
// the stored references. Without a hero every tap is ignored.
void HeroPanelEquipComponent::BtnClick(plat::GameObject* btn) {
    if (!btn || !nowHero) return;
    const HeroVo& h = *nowHero;
    if (btn == btnEquipInfo.Get()) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::HeroEquipInfoPanel);
        if (auto* p = go ? go->GetComponent<HeroEquipInfoPanel>() : nullptr) p->Create(nowHero);
    } else if (btn == btnEquipSave.Get() || btn == btnEquipSaveNew.Get()) {
        if (h.savePageIndex != 0) {
            const EquipSaveModel* saved = Wardrobe();
            // The stored pieces are copied before the request goes out, because FlySavedPieces
            // needs the set as it was before the update.
            const auto before = saved ? saved->GetActive(h.savePageIndex) : nullptr;
            const std::vector<std::shared_ptr<EquipVo>> stored = before ? before->equips : std::vector<std::shared_ptr<EquipVo>>{};
            EquipSaveHeroPacket pkt;
            pkt.index = h.savePageIndex;
            pkt.operate = EquipSaveHeroPacket::UPDATE;
            pkt.heroIndex = h.index;
            ScreenKit::Send(pkt);
            ScreenKit::Tip("保存成功！");
            // Hidden at once rather than on the server's answer, so the same change is not sent by
            // a second tap. The next UpdateEquip decides their state afresh.
            ScreenKit::Show(btnEquipSave, false);
            ScreenKit::Show(btnEquipSaveNew, false);
            ScreenKit::Text(equipConfigTip, "衣柜装备已更新");
            ScreenKit::Show(equipConfigTip, true);
            FlySavedPieces(stored);
            return;
        }
        const EquipSaveModel* w = Wardrobe();
        // Index 0 means no free configuration. The index is kept in the member because OnEditCall
        // needs it later, once the player has confirmed a name.
        newConfigIndex = w ? w->GetEmptyConfig() : 0;
        if (newConfigIndex == 0) return ScreenKit::Tip("没有空闲的衣柜");
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::EquipNameEditPanel1);
        EquipNameEditPanel* box = go ? go->GetComponent<EquipNameEditPanel>() : nullptr;
        if (!box) return;
        plat::GameObject* at = btnEquipSaveNew.Get();
        // The name is confirmed later, when the tab or the box may be gone. The callback therefore
        // holds object references and checks both before it uses them.
        plat::ObjRef self(this), boxRef(box);
        const auto onOk = [this, self, boxRef](const EventParam&) {
            auto* named = static_cast<EquipNameEditPanel*>(boxRef.Get());
            if (self.Alive() && named) OnEditCall(named->Text());
        };
        // The box starts with a suggested name made from the free index: 3 gives "方案3".
        box->CreateEdit(at ? at->WorldPosition() : plat::Vec3{}, CallBackFunctionWithObject::Keyed(this, 1, onOk), {},
                        "方案" + std::to_string(newConfigIndex));
        if (plat::GameObject* g = box->groupRename.Get()) g->SetLocalPosition({2, 5.4f, 0});
    } else if (btn == btnEquipConfig.Get()) {
        // The button is only greyed while locked and still receives taps, so the lock has to be
        // checked here too.
        if (WardrobeLocked()) return ScreenKit::Tip("通关3-100解锁衣柜");
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::EquipConfigPanel);
        if (auto* list = go ? go->GetComponent<EquipConfigPanel>() : nullptr) list->Create(nowHero);
    } else if (btn == btnYiJianShengJi.Get()) {
        ScreenKit::Sound("10_YiJianStrengthen");
        EquipStrengPacket pkt;
        // With -1 for both piece and level, the request singles out neither and names just the
        // hero.
        pkt.equipIndex = -1;
        pkt.level = -1;
        pkt.heroIndex = h.index;
        ScreenKit::Send(pkt);
        if (EventCenter* ev = EventCenter::instance) ev->CallEvent(GameEventTypeDefine::YiJianEquipUp, EventParam(plat::ObjRef(this)));
        // This button completes the second step of each guide, so tips 91, 111 and 126 are told of
        // the tap. The equip button below does the same for 90, 110 and 125.
        for (auto* tip : {&guideTip91, &guideTip111, &guideTip126})
            if (GuideTipPanel* t = tip->Get()) t->ClickTip();
    } else if (btn == btnYiJianEquip.Get()) {
        ScreenKit::Sound("8_YiJianEquip");
        // YiJianEquip works from a small description of the hero instead of the hero object. The
        // weapon type comes from the hero's table row, and is 0 when there is no row.
        EquipHeroSource::Hero who;
        who.index = h.index;
        who.savePageIndex = h.savePageIndex;
        const StaticHeroVo* row = HeroTables::Hero(h.templateId);
        who.weaponType = row ? row->equipType : 0;
        who.equips = h.equips;
        YiJianEquip(who).Equip();
        for (auto* tip : {&guideTip90, &guideTip110, &guideTip125})
            if (GuideTipPanel* t = tip->Get()) t->ClickTip();
    } else if (btn == btnYiJianXieXia.Get()) {
        // The server takes off everything the hero wears: the request names no piece.
        HeroYiJianEquipPacket pkt;
        pkt.heroIndex = h.index;
        pkt.operate = HeroYiJianEquipPacket::DOWN_EQUIP;
        ScreenKit::Send(pkt);
    }
}

// Finishes creating a configuration with the name typed in the box. An empty name gives a message
// and returns before the box is destroyed, so the player can try again.
void HeroPanelEquipComponent::OnEditCall(const std::string& name) {
    if (!nowHero) return;
    if (name.empty()) return ScreenKit::Tip("名称不能为空");
    // The configuration chosen when the box opened; sent only while a free one remains, so a
    // configuration filled meanwhile is never overwritten.
    const EquipSaveModel* w = Wardrobe();
    if (newConfigIndex == 0 || !w || w->GetEmptyConfig() == 0) return ScreenKit::Tip("没有空闲的衣柜");
    EquipSaveHeroPacket pkt;
    pkt.heroIndex = nowHero->index;
    pkt.index = newConfigIndex;
    pkt.pageName = name;
    pkt.operate = EquipSaveHeroPacket::ADD;
    ScreenKit::Send(pkt);
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::EquipNameEditPanel1);
    ScreenKit::Tip("新建成功！");
    ScreenKit::Show(btnEquipSave, false);
    ScreenKit::Show(btnEquipSaveNew, false);
}

// Lifts the wardrobe buttons above the overview and slides them into its title row. If the event
// carries no live component, the depth stays as it is but the buttons still move.
void HeroPanelEquipComponent::OnHeroEquipInfoPanelOpen(const EventParam& obj) {
    // The overview covers the tab below the figure: the wardrobe pair moves into the overview's
    // title row, left of its title, and is drawn and tapped above the overview while it is open
    // (above the figure it would float outside the window).
    const plat::ObjRef* from = std::any_cast<plat::ObjRef>(&obj);
    auto* overview = from ? dynamic_cast<plat::Component*>(from->Get()) : nullptr;
    if (plat::UIPanel* own = wardrobePanel.Get(); own && overview) {
        // Takes the larger of the present depth and one more than the deepest panel in the
        // overview: own 114 against panels at 120 and 125 gives 126. Inactive child panels are
        // searched as well, so one shown later does not cover the buttons.
        int above = own->depth();
        for (const plat::UIPanel* p : overview->gameObject()->GetComponentsInChildren<plat::UIPanel>(true))
            above = std::max(above, p->depth() + 1);
        own->SetDepth(above);
    }
    // The two save buttons share one target, since UpdateEquip shows at most one of them at a
    // time.
    const std::pair<plat::Ref<plat::GameObject>*, plat::Vec3> to[] = {
        {&btnEquipConfig, {-222, 426, 0}}, {&btnEquipSave, {-118, 426, 0}}, {&btnEquipSaveNew, {-118, 426, 0}}};
    for (const auto& [b, p] : to)
        if (plat::GameObject* go = b->Get()) plat::TweenPosition::Begin(go, kButtonMoveSeconds, p);
}

void HeroPanelEquipComponent::OnHeroEquipInfoPanelClose(const EventParam&) {
    // Returns to one above the top layer, as Create had set it, undoing the lift made for the
    // overview.
    if (plat::UIPanel* own = wardrobePanel.Get())
        if (const plat::UIPanel* top = topPanel.Get()) own->SetDepth(top->depth() + 1);
    const std::pair<plat::Ref<plat::GameObject>*, plat::Vec3> to[] = {
        {&btnEquipConfig, {-290, 253, 0}}, {&btnEquipSave, {-174, 253, 0}}, {&btnEquipSaveNew, {-174, 253, 0}}};
    for (const auto& [b, p] : to)
        if (plat::GameObject* go = b->Get()) {
            // Back at once, and a move still under way must not carry it off again.
            if (auto* move = go->GetComponent<plat::TweenPosition>()) move->SetEnabled(false);
            go->SetLocalPosition(p);
        }
}

// Builds the strip of slot names that filters the bag list, selects the entry for all pieces, and
// then starts watching the strip's movement. Without a strip the full list is still shown.
void HeroPanelEquipComponent::ShowPosBar() {
    EndlessScrollView* strip = tabScrollView.Get();
    if (!strip) return SpringOnFinished(-1);
    strip->Remove();
    // The 0 entries at both ends are blanks that are never selected, and -1 between 4 and 5 stands
    // for all pieces. Each row gets ChangeSelect to call.
    for (int pos : {0, 1, 2, 3, 4, -1, 5, 6, 7, 8, 0})
        strip->AddChild(pos == 0 ? kPosBlank : kPosRow,
                        std::any(SelectDataCallBack{pos, CallBackFunctionWithObject(this, &HeroPanelEquipComponent::ChangeSelect)}));
    strip->Init();
    strip->MoveToIndex(3);
    // Selected directly, before the movement hook is in place, so the moves made while building
    // the strip do not pick an entry through it.
    SpringOnFinished(-1);
    if (strip->panel) {
        // The list brings in its entries from the same hook as the strip moves: keep it running.
        plat::ObjRef self(this);
        // The list's earlier hook is moved into the new one and runs first, then the nearest entry
        // is looked for. The object reference keeps a late movement from reaching a destroyed tab.
        strip->panel->onClipMove = [this, self, list = std::move(strip->panel->onClipMove)](plat::UIPanel& p) {
            if (list) list(p);
            if (self.Alive()) OnClicpMove(p);
        };
    }
}

// Springs the strip by the distance between the given position and the selected entry: -300
// against -200 moves it by -100. The selection itself is not set here; it follows from OnClicpMove
// as the strip moves.
void HeroPanelEquipComponent::ChangeSelect(const EventParam& obj) {
    const int* y = std::any_cast<int>(&obj);
    if (!y) return;
    if (EndlessScrollView* strip = tabScrollView.Get()) strip->SpringOffset({0, float(*y) - nowPos_y}, 0.3f);
}

// Selects whichever entry is closest to the marker while the strip moves. Entries that are not of
// the expected type or not active are left out of the search.
void HeroPanelEquipComponent::OnClicpMove(plat::UIPanel&) {
    EndlessScrollView* strip = tabScrollView.Get();
    const plat::GameObject* marker = tsSelect.Get();
    if (!strip || !marker) return;
    const plat::Vec3 at = marker->WorldPosition();
    const HeroPanelEquipPosBar* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto& b : strip->bars) {
        const auto* bar = dynamic_cast<const HeroPanelEquipPosBar*>(b.Get());
        if (!bar || !bar->gameObject()->activeInHierarchy()) continue;
        const plat::Vec3 p = bar->gameObject()->WorldPosition();
        const float d = std::hypot(p.x - at.x, p.y - at.y);
        if (d < best) best = d, nearest = bar;
    }
    // A blank nearest the marker keeps the last selection. Skipping the entry already selected
    // matters, because this runs on every movement and each selection rebuilds the bag list.
    if (nearest && nearest->pos != 0 && nearest->pos != nowSortPos) SpringOnFinished(nearest->pos);
}

// Makes one slot the current filter: marks it on the strip, remembers its position as the starting
// point for ChangeSelect, and redraws the bag list.
void HeroPanelEquipComponent::SpringOnFinished(int pos) {
    nowSortPos = pos;
    if (EndlessScrollView* strip = tabScrollView.Get())
        for (auto& b : strip->bars)
            if (auto* bar = dynamic_cast<HeroPanelEquipPosBar*>(b.Get())) {
                bar->SetSelect(pos);
                if (bar->pos == pos) nowPos_y = bar->gameObject()->localPosition().y;
            }
    // Raised just for this one redraw: a newly chosen slot is not scrolled to the old offset,
    // while redraws caused by bag changes keep the player's place.
    moveToTop = true;
    UpdatePackage();
    moveToTop = false;
}

// Copies out the pieces of one slot in their given order, so a sorted list stays sorted. A piece
// without a table row has slot 0 and thus appears only under the entry for all pieces.
std::vector<std::shared_ptr<EquipVo>> HeroPanelEquipComponent::GetEquipByPos(const std::vector<std::shared_ptr<EquipVo>>& all,
                                                                             int warePos) {
    std::vector<std::shared_ptr<EquipVo>> out;
    for (const auto& e : all)
        if (e && HeroEquipUi::WarePos(*e) == warePos) out.push_back(e);
    return out;
}

// Brings the sorted bag copy up to date and redraws the rows for the chosen slot. An empty event
// is a plain redraw, while a bag change must hold three lists, of which the first is the added
// pieces and the second the removed ones.
void HeroPanelEquipComponent::UpdatePackage(const EventParam& evt) {
    using Change = std::vector<std::vector<std::shared_ptr<EquipVo>>>;
    const Change* change = std::any_cast<Change>(&evt);
    if (evt.has_value() && (!change || change->size() != 3)) return; // another screen's payload
    // An empty copy is loaded whole from the bag and sorted; a change that came with the event is
    // then not merged on top.
    if (allEquips.empty()) {
        if (const EquipModel* bag = Bag()) allEquips = bag->items;
        HeroEquipUi::Sort(allEquips);
    } else if (change) {
        // Merging instead of sorting anew keeps the pieces already listed in their order, so they
        // do not jump about under the player's finger.
        HeroEquipUi::Merge(allEquips, (*change)[0], (*change)[1]);
    }
    const auto shown = nowSortPos == -1 ? allEquips : GetEquipByPos(allEquips, nowSortPos);
    EndlessScrollView* list = equipScrollView.Get();
    if (!list) return;
    const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
    list->Remove();
    // Five to a row here, with the same spare row: 0 pieces give 4 rows, and 16 give 4 + 1 = 5.
    // Unused places are passed as null.
    const int rows = HeroEquipUi::RowCount(shown.size(), 5);
    for (int r = 0; r < rows; ++r) {
        HeroEquipBar::Data d;
        d.tab = plat::Ref<HeroPanelEquipComponent>(this);
        for (int c = 0; c < 5; ++c) {
            const size_t k = size_t(r * 5 + c);
            d.pieces.push_back(k < shown.size() ? shown[k] : nullptr);
        }
        list->AddChild(kBarRow, std::any(d));
    }
    list->Init();
    // Putting the offset back needs the rebuilt entries, so it follows Init. It is skipped after a
    // change of slot, where the old offset belongs to a different list.
    if (!moveToTop) list->MoveToOffset(offset);
}
