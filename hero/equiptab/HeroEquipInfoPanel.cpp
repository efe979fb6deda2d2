/*
 * Shows one hero's worn pieces, worn sets and fighting values, and keeps them current while the
 * panel is open. Create or OnRecord supplies the hero, and ShowView then fetches the newest copy
 * of it and redraws all three parts; the same ShowView runs on each hero info answer from the
 * server. The set list is built from useEquips, which ShowEquipView fills, so those two must run
 * in that order. Start and OnDestroyed raise a pair of events that let the equipment tab move its
 * wardrobe buttons in and out. The chosen page and the auto-open switch live in local storage.
 */
#include "hero/equiptab/HeroEquipInfoPanel.h"

#include <string>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "equip/taozhuang/SuitAttributeBar.h"
#include "hero/attr/HeroShuXing.h"
#include "hero/equiptab/HeroEquipInfoBar.h"
#include "hero/equiptab/HeroEquipUi.h"
#include "hero/model/HeroVo.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "platform/widgets/UIPanel.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/SelfCheckBox.h"
#include "ui/text/EquipVo.h"

// Login name and server id keep accounts apart on one device: name "abc" on server 3 gives
// "abc3EquipInfoOpen1". The equipment tab reads the same key, so both sides must build it here.
// Without a GameMain the bare suffix is used.
std::string HeroEquipInfoPanel::AutoOpenKey() {
    const GameMain* gm = GameMain::instance;
    return gm ? gm->loginName + std::to_string(gm->serverVo.serverId) + "EquipInfoOpen1" : std::string("EquipInfoOpen1");
}

void HeroEquipInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("equipScrollView", equipScrollView);
    v.Field("suitScrollView", suitScrollView);
    v.Field("btnLeave", btnLeave);
    v.Field("objWuTaoZhuang", objWuTaoZhuang);
    v.Field("QuicklyGroup", QuicklyGroup);
    v.Field("EquScrollGroup", EquScrollGroup);
    v.Field("checkBox", checkBox);
    v.Field("radioGroup", radioGroup);
    v.Field("LabShiFaLv", LabShiFaLv);
    v.Field("LabKangBaoLv", LabKangBaoLv);
    v.Field("LabBaoJiLv", LabBaoJiLv);
    v.Field("LabLife", LabLife);
    v.Field("LabSpeed", LabSpeed);
    v.Field("LabPhysicAttack", LabPhysicAttack);
    v.Field("LabMagicAttack", LabMagicAttack);
    v.Field("LabPhysicDefense", LabPhysicDefense);
    v.Field("LabMagicDefense", LabMagicDefense);
}

void HeroEquipInfoPanel::Start() {
    BasePanel::Start();
    if (EventCenter* ev = EventCenter::instance) {
        // The event carries this panel, because the equipment tab measures the depths of its child
        // panels to draw the wardrobe buttons above them.
        ev->CallEvent(GameEventTypeDefine::HeroEquipInfoPanelOpen, EventParam(plat::ObjRef(this)));
        if (!listening_) {
            listening_ = true;
            ev->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroEquipInfoPanel::ShowView));
        }
    }
    if (plat::GameObject* b = btnLeave.Get()) BindClick(b, "Leave", &HeroEquipInfoPanel::Leave);
    // A stored "true" means the slot page (index 0). Anything else, including a key never written,
    // selects the values page (index 1).
    const bool slots = localStorage::getItem(kPageKey) == "true";
    if (SelectGroup* g = radioGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &HeroEquipInfoPanel::ChangePage);
        g->SetIndex(slots ? 0 : 1);
    }
    // Called directly so that the page is laid out whether or not SetIndex calls back. A second
    // run with the same index changes nothing.
    ChangePage(slots ? 0 : 1);
    if (SelfCheckBox* c = checkBox.Get()) {
        // Any nonempty value counts as ticked, and ticked means the overview does not open by
        // itself.
        c->SetSelected(!localStorage::getItem(AutoOpenKey()).empty());
        c->callback = CallBackFunctionWithInt(this, &HeroEquipInfoPanel::OnCheck);
    }
}

void HeroEquipInfoPanel::OnDestroyed() {
    if (EndlessScrollView* list = equipScrollView.Get()) list->Remove();
    // The set rows were created by this panel and are kept in suitRows, so they are destroyed here
    // along with the list's own entries.
    for (auto& r : suitRows)
        if (plat::GameObject* go = r.Get()) go->runtime()->Destroy(go);
    suitRows.clear();
    if (EventCenter* ev = EventCenter::instance) {
        // Removal passes an equal callback to the one Start added, and listening_ keeps it from
        // running when nothing was added.
        if (listening_) ev->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroEquipInfoPanel::ShowView));
        ev->CallEvent(GameEventTypeDefine::HeroEquipInfoPanelClose, EventParam(plat::ObjRef(this)));
    }
    listening_ = false;
    BasePanel::OnDestroyed();
}

void HeroEquipInfoPanel::Leave(plat::GameObject*) {
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::HeroEquipInfoPanel);
}

void HeroEquipInfoPanel::ChangePage(int i) {
    ScreenKit::Show(QuicklyGroup, i != 0);
    ScreenKit::Show(EquScrollGroup, i == 0);
    localStorage::setItem(kPageKey, i != 0 ? "false" : "true");
}

void HeroEquipInfoPanel::OnCheck(int) {
    const SelfCheckBox* c = checkBox.Get();
    // Unticked is stored as an empty string rather than "false", since readers test only whether
    // the value is empty.
    localStorage::setItem(AutoOpenKey(), c && c->Selected() ? "true" : "");
}

void HeroEquipInfoPanel::OnRecord(const HeroEquipInfoArgs& record) {
    Create(record.hero);
}

void HeroEquipInfoPanel::Create(std::shared_ptr<HeroVo> heroVo) {
    nowHero = std::move(heroVo);
    ShowView();
}

void HeroEquipInfoPanel::ShowView(const EventParam&) {
    if (!nowHero) return;
    // The held hero may be out of date after a server answer, so it is looked up again by index.
    // When the lookup finds nothing, the old copy stays on show.
    if (auto fresh = SkillUi::FetchHero(nowHero->index)) nowHero = fresh;
    equips = nowHero->equips;
    ShowEquipView();
    ShowSuitEquipView();
    ShowQuicklyHeros();
}

// Sorts the worn pieces into eight entries by wear type, then rebuilds the list from them.
// useEquips is filled before the list is checked, so the set view has its input even without a
// list.
void HeroEquipInfoPanel::ShowEquipView() {
    useEquips.assign(8, nullptr);
    bool twoHanded = false;
    for (const auto& e : equips) {
        if (!e) continue;
        const int t = HeroEquipUi::WareType(*e);
        if (t == 9) twoHanded = true;
        // Type 1 goes to entry 0 and type 8 to entry 7. The two-handed type 9 shares entry 6 with
        // the main hand (7), and type 0, a piece without a row, gives -1 and is skipped.
        const int entry = t == 9 ? 6 : t - 1;
        if (entry >= 0 && entry < 8) useEquips[size_t(entry)] = e;
    }
    EndlessScrollView* list = equipScrollView.Get();
    if (!list) return;
    // The scroll position is read before Remove and put back after Init, so a refresh does not
    // throw the player back to the top.
    const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
    list->Remove();
    for (int i = 0; i < 8; ++i)
        list->AddChild("UI/HeroPanel/New/Equip/HeroEquipInfoBar",
                       std::any(HeroEquipInfoBar::Data{useEquips[size_t(i)], nowHero, i + 1, twoHanded}));
    list->Init();
    list->MoveToOffset(offset);
}

void HeroEquipInfoPanel::ShowSuitEquipView() {
    const auto sets = SuitAttributeBar::Groups(useEquips);
    // The old rows go before new ones are stacked, otherwise every refresh would add another layer
    // of them.
    for (auto& r : suitRows)
        if (plat::GameObject* go = r.Get()) go->runtime()->Destroy(go);
    suitRows.clear();
    for (plat::GameObject* go : SuitAttributeBar::Stack(suitScrollView.Get(), SuitAttributeBar::kTemplate, sets, 200))
        suitRows.emplace_back(go);
    ScreenKit::Show(objWuTaoZhuang, sets.empty());
}

void HeroEquipInfoPanel::ShowQuicklyHeros() {
    if (!nowHero) return;
    const HeroVo& h = *nowHero;
    // The sum is made in 64 bits, so adding the hero's own share to the computed rate cannot
    // overflow a 32-bit int.
    ScreenKit::Text(LabShiFaLv, std::to_string(int64_t(HeroShuXing::SkillCastRate(h)) + h.shifalv) + "%");
    ScreenKit::Text(LabKangBaoLv, std::to_string(h.crikang) + "%");
    ScreenKit::Text(LabBaoJiLv, std::to_string(h.cri) + "%");
    ScreenKit::Text(LabLife, std::to_string(h.hp));
    ScreenKit::Text(LabSpeed, std::to_string(h.speed));
    ScreenKit::Text(LabPhysicAttack, std::to_string(h.attack));
    ScreenKit::Text(LabMagicAttack, std::to_string(h.skillAttack));
    ScreenKit::Text(LabPhysicDefense, std::to_string(h.defence));
    ScreenKit::Text(LabMagicDefense, std::to_string(h.skillDefence));
}
