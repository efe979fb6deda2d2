/*
 * Edits the three camp-war squads, whose working copies live in UIDataModel and are reached
 * through Squad by position 1 to 3. UpdateBuZhen refills them from the model at start and on each
 * kPdBuZhen, replacing what stood there. BtnClick swaps two whole squads: on day 1 the change
 * waits for Save, on other days an order code is sent at once. Save packs the squads into a
 * ZhenYingBuZhenPacket and closes the panel.
 */
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenPanel.h"

#include <utility>
#include <vector>

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/TweenPosition.h"
#include "pvp/campwar/lineup/ZhenYingBuZhenPacket.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "pvp/lineup/PvpBuZhenCellIcon.h"
#include "ui/panels/UIManager.h"

namespace {
// An entry past the end reads as 0, the same as an empty slot, so short lists need no check by the
// caller.
int32_t At(const std::vector<int32_t>& list, size_t i) { return i < list.size() ? list[i] : 0; }

// Without a model the day is 0, which the code below treats like any day other than the sign-up
// day.
int Day() {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    return m ? m->zhenYingData.day : 0;
}
} // namespace

void ZhenYingZhanBuZhenPanel::Fields(plat::FieldVisitor& v) {
    PvpBuZhenPanelBase::Fields(v);
    v.Field("groupScroller", groupScroller);
    v.Field("btnDown1", btnDown1);
    v.Field("btnUp2", btnUp2);
    v.Field("btnDown2", btnDown2);
    v.Field("btnUp3", btnUp3);
    v.Field("btnBottom", btnBottom);
    v.Field("btnTop", btnTop);
    v.Field("btnSave", btnSave);
    v.Field("txtTitle", txtTitle);
    v.Field("tp", tp);
}

// The pointer leads into data owned by DataPool, so edits outlive the panel. Null means no UI data
// or a position outside 1 to 3.
PvpBuZhenPanelBase::Slots* ZhenYingZhanBuZhenPanel::Squad(int pos) {
    DataPool* pool = DataPool::instance;
    UIDataModel* ui = pool ? pool->uiData.get() : nullptr;
    if (!ui) return nullptr;
    switch (pos) {
    case 1: return &ui->zhenYingZhanFirstData;
    case 2: return &ui->zhenYingZhanSecondData;
    case 3: return &ui->zhenYingZhanThirdData;
    default: return nullptr;
    }
}

bool ZhenYingZhanBuZhenPanel::Editable() { return Day() == 1; }

// Null when there is no manager, no such panel or no component on it, so callers must test the
// result.
ZhenYingZhanBuZhenPanel* ZhenYingZhanBuZhenPanel::Open() {
    plat::GameObject* go = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::ZhenYingZhanBuZhenPanel) : nullptr;
    return go ? go->GetComponent<ZhenYingZhanBuZhenPanel>() : nullptr;
}

void ZhenYingZhanBuZhenPanel::Start() {
    BasePanel::Start();
    for (plat::GameObject* b : {btnDown1.Get(), btnUp2.Get(), btnDown2.Get(), btnUp3.Get(), btnBottom.Get(), btnTop.Get()})
        if (b) BindClick(b, "BtnClick", &ZhenYingZhanBuZhenPanel::BtnClick);
    if (btnSave) BindClick(btnSave.Get(), "BtnSaveClick", &ZhenYingZhanBuZhenPanel::BtnSaveClick);
    if (stage) BindClick(stage.Get(), "ClickStage", &ZhenYingZhanBuZhenPanel::OnClickStage);
    // Picks, moves and icon events go to handlers of the base class, hence the explicit callback
    // type; only the redraw and the data update are handled by this class.
    listeners_.Add(GameEventTypeDefine::BuZhenShangZhen, RefCallback<PvpBuZhenPanelBase>(this, &PvpBuZhenPanelBase::OnPick));
    listeners_.Add(GameEventTypeDefine::BuZhenMove, RefCallback<PvpBuZhenPanelBase>(this, &PvpBuZhenPanelBase::OnMove));
    listeners_.Add(GameEventTypeDefine::XueZhanBuZhenUpdate, RefCallback(this, &ZhenYingZhanBuZhenPanel::OnRedraw));
    listeners_.Add(ZhenYingModel::kPdBuZhen, RefCallback(this, &ZhenYingZhanBuZhenPanel::UpdateBuZhen));
    listeners_.Add(GameEventTypeDefine::XueZhanBuZhenCellIcon, RefCallback<PvpBuZhenPanelBase>(this, &PvpBuZhenPanelBase::OnIcon));
    // Called once by hand to draw what the model already holds, without waiting for an event.
    UpdateBuZhen();
    const bool signUpDay = Editable();
    ScreenKit::Show(btnSave, signUpDay);
    ScreenKit::Text(txtTitle, signUpDay ? "参战阵容" : "阵型调整");
}

void ZhenYingZhanBuZhenPanel::OnDestroyed() {
    listeners_.RemoveAll();
    PvpBuZhenPanelBase::OnDestroyed();
}

void ZhenYingZhanBuZhenPanel::PlayTween(int y) {
    plat::TweenPosition* t = tp.Get();
    if (!t) return;
    t->to = {0, float(y), 0};
    t->PlayForward();
}

void ZhenYingZhanBuZhenPanel::UpdateBuZhen(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!pool || !m) return;
    // Freshly loaded squads stand in their own order, so any code from an earlier swap is dropped.
    teamStr = "1#2#3";
    const std::vector<int32_t>* indexes[] = {&m->duiwu1, &m->duiwu2, &m->duiwu3};
    const std::vector<int32_t>* templates[] = {&m->id1, &m->id2, &m->id3};
    for (int pos = 1; pos <= 3; ++pos) {
        Slots* map = Squad(pos);
        // The position stays within 1 to 3 here, so null can only mean that the UI data is
        // missing.
        if (!map) return;
        // Always six slots, so an empty one can still take a hero on the sign-up day.
        *map = Slots();
        for (size_t i = 0; i < size_t(kSlots); ++i) {
            const int32_t index = At(*indexes[pos - 1], i);
            std::shared_ptr<HeroVo> hero;
            if (index != 0) hero = pool->heroModel ? pool->heroModel->GetHero(index) : nullptr;
            if (index != 0 && !hero) {
                // No longer owned: shown by its picture, fixed in place and saved as empty.
                hero = std::make_shared<HeroVo>();
                // The template lists run parallel to the index lists: slot i of id1 describes the
                // hero in slot i of duiwu1.
                hero->templateId = At(*templates[pos - 1], i);
            }
            map->Set(int(i), hero);
        }
    }
    ShowView();
}

void ZhenYingZhanBuZhenPanel::ShowPowers() {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    // On day 1 the labels are still filled but kept hidden.
    const bool shown = Day() != 1;
    const int32_t powers[] = {m ? m->zl1 : 0, m ? m->zl2 : 0, m ? m->zl3 : 0};
    plat::Ref<plat::UILabel>* labels[] = {&txtZhanLi0, &txtZhanLi1, &txtZhanLi2};
    for (size_t k = 0; k < 3; ++k) {
        ScreenKit::Text(*labels[k], std::to_string(powers[k]));
        ScreenKit::Show(*labels[k], shown);
    }
}

void ZhenYingZhanBuZhenPanel::ShowPicked(bool picked) { ScreenKit::Show(groupScroller, !picked); }

// True refuses the icon, after telling the player why. Only the main role's hero is held back; an
// empty icon and other heroes pass.
bool ZhenYingZhanBuZhenPanel::RefuseIcon(PvpBuZhenCellIcon& icon) {
    if (icon.nowHero && icon.nowHero->isMainRole) {
        ScreenKit::Tip("主角不能下阵");
        return true;
    }
    return false;
}

void ZhenYingZhanBuZhenPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    // The starting values serve the top and bottom buttons, which swap squads 1 and 3. The four
    // others replace them: btnUp3, for example, swaps 2 and 3 and gives "1#3#2".
    int a = 1, b = 3;
    const char* code = "3#2#1";
    if (btn == btnDown1.Get() || btn == btnUp2.Get()) a = 1, b = 2, code = "2#1#3";
    else if (btn == btnDown2.Get() || btn == btnUp3.Get()) a = 2, b = 3, code = "1#3#2";
    Slots* first = Squad(a);
    Slots* second = Squad(b);
    if (!first || !second) return;
    std::swap(*first, *second);
    // Describes this swap alone; it replaces the earlier code and is not combined with it.
    teamStr = code;
    ShowView();
    // On the sign-up day the order goes out with the save.
    if (Day() == 1) return;
    ZhenYingBiWuPacket order(ZhenYingBiWuPacket::BAOMING);
    // For this operation roleId carries the order text, not a player's id.
    order.roleId = teamStr;
    ScreenKit::Send(order);
}

void ZhenYingZhanBuZhenPanel::BtnSaveClick(plat::GameObject*) {
    // The question may be answered after the panel is gone, so the callback holds a Ref and tests
    // it instead of capturing this.
    plat::Ref<ZhenYingZhanBuZhenPanel> self(this);
    ScreenKit::Confirm(kSaveQuestion, plat::ObjRef(gameObject()), [self] {
        if (ZhenYingZhanBuZhenPanel* p = self.Get()) p->Save();
    });
}

void ZhenYingZhanBuZhenPanel::Save() {
    ZhenYingBuZhenPacket pkt;
    std::vector<int>* lists[] = {&pkt.duiwu1, &pkt.duiwu2, &pkt.duiwu3};
    for (int pos = 1; pos <= 3; ++pos) {
        const Slots* map = Squad(pos);
        for (int k = 0; k < kSlots; ++k) {
            const std::shared_ptr<HeroVo> h = map ? map->Get(k) : nullptr;
            // Empty slots are written as 0 so that places in the list stay slot numbers: heroes 12
            // and 7 in slots 0 and 2 give 12, 0, 7, 0, 0, 0. A missing squad gives six zeros.
            lists[pos - 1]->push_back(h ? h->index : 0);
        }
    }
    ScreenKit::Send(pkt);
    // Whether the sign-up took is told by the next war data (see RegisterCampWar).
    if (ZhenYingModel* m = ZhenYingZhanUi::Model()) m->baomingSent = true;
    // Closes at once, without waiting for the server's answer.
    ScreenKit::Close(PANEL_ID::ZhenYingZhanBuZhenPanel);
}



