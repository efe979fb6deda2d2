/*
 * Shows the roster in rows of four, lowest health first, and sends the revival of the chosen hero.
 * Each row is given a callback to SelectHero, which changes selectIndex and rebuilds the screen
 * through Show. BtnClick sends the request and sets Reviving and answerDue_. From there OnRevive
 * wakes the figure and fades the panel out, or OnRefused opens the choice again.
 */
#include "expedition/maze/YuanZhengRevivePanel.h"

#include <algorithm>
#include <vector>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengPacket.h"
#include "expedition/maze/YuanZhengReviveHeroBar.h"
#include "hero/view/SpineHeroView.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Runtime.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelLoader.h"

int32_t YuanZhengRevivePanel::selectIndex = 0;
bool YuanZhengRevivePanel::Reviving = false;

void YuanZhengRevivePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("btnRevive", btnRevive);
    v.Field("heroGroup", heroGroup);
    v.Field("ta", ta);
}

void YuanZhengRevivePanel::Start() {
    BasePanel::Start();
    // Both values are static and outlive the panel. After a successful revival Reviving is still
    // true, so without this reset the next panel could not send one.
    selectIndex = 0;
    Reviving = false;
    BindClick(btnRevive.Get(), "BtnClick", &YuanZhengRevivePanel::BtnClick);
    BindClick(heroGroup.Get(), "BtnClick", &YuanZhengRevivePanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_YUANZHENG, RefCallback(this, &YuanZhengRevivePanel::OnRevive));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &YuanZhengRevivePanel::OnRefused));
    Show(EventParam());
}

int YuanZhengRevivePanel::Sort(int32_t i1, int32_t i2) {
    const YuanZhengModel* m = MazeUi::Model();
    const int32_t a = m ? m->HpOf(i1) : 0, b = m ? m->HpOf(i2) : 0;
    return a > b ? 1 : a < b ? -1 : 0;
}

void YuanZhengRevivePanel::Show(const EventParam&) {
    const YuanZhengModel* m = MazeUi::Model();
    if (!m) return;
    std::vector<int32_t> order = m->heroIndexs;
    // Heroes of equal health get no fixed order among themselves, as std::sort is not stable. The
    // sort works on a copy, which leaves the model's list as it is.
    std::sort(order.begin(), order.end(), [](int32_t a, int32_t b) { return Sort(a, b) < 0; });
    plat::Ref<YuanZhengRevivePanel> self(this);
    // The panel is looked up when the callback runs, and a null result makes the call do nothing.
    auto choose = [self](int32_t index) {
        if (auto* p = self.Get()) p->SelectHero(index);
    };
    if (EndlessScrollView* list = scroller.Get()) {
        list->Remove();
        // Ten heroes make three rows: places 0 to 3, 4 to 7, and 8 to 9 with two slots left at 0.
        // Zero means no hero here, as it does in selectIndex.
        for (size_t i = 0; i < order.size(); i += 4) {
            YuanZhengReviveHeroBar::Row row{{0, 0, 0, 0}, choose};
            for (size_t k = 0; k < 4 && i + k < order.size(); ++k) row.indexes[k] = order[i + k];
            list->AddChild(kBar, row);
        }
        list->Init();
    }
    plat::Runtime* rt = plat::Runtime::Current();
    // Show runs again on each choice, so the previous figure must go first or figures would pile
    // up in heroGroup.
    if (SpineHeroView* v = heroView.Get(); v && rt) rt->Destroy(v->gameObject());
    heroView = nullptr;
    if (selectIndex != 0 && heroGroup.Get())
        if (plat::GameObject* go = PanelLoader::Instantiate("UI/BattlePanel/SpineActiveView", heroGroup.Get()))
            if (SpineHeroView* v = go->GetComponent<SpineHeroView>()) {
                go->SetLocalPosition({0, 0, 0});
                v->Create(m->TemplateOf(selectIndex), -1, 0);
                v->ChangeRanderQ(20);
                // The figure stays grey and still until OnRevive1 undoes both.
                v->SetGrey(true);
                v->Stop();
                heroView = v;
            }
}

void YuanZhengRevivePanel::SelectHero(int32_t index) {
    // Choosing the same hero twice takes the choice back: with 5 chosen, 5 gives 0 and 7 gives 7.
    selectIndex = index == selectIndex ? 0 : index;
    Show(EventParam());
}

void YuanZhengRevivePanel::BtnClick(plat::GameObject* go) {
    if (!go) return;
    if (go->name() == "btnRevive") {
        // After a successful answer Reviving stays true, which keeps the button dead while the
        // panel fades.
        if (Reviving || selectIndex == 0) return;
        YuanZhengPacket pkt(YuanZhengPacket::OPERATE_FUHUO, selectIndex);
        ScreenKit::Send(pkt);
        Reviving = true;
        answerDue_ = true;
    } else if (go->name() == "heroGroup" && !Reviving) {
        SelectHero(0);
    }
}

// Only the answer to a revival counts: a run message that arrives before the button is pressed
// changes nothing here.
void YuanZhengRevivePanel::OnRevive(const EventParam&) {
    if (!Reviving) return;
    answerDue_ = false;
    ScreenKit::Close(PANEL_ID::TempleOfTheLightPanel);
    plat::ObjRef owner(gameObject());
    plat::Ref<YuanZhengRevivePanel> self(this);
    // Both delays count from the same moment, so the fade starts half a second after the figure
    // wakes.
    ScreenKit::After(0.1f, owner, [self] {
        if (auto* p = self.Get()) p->OnRevive1();
    });
    ScreenKit::After(0.6f, owner, [self] {
        if (auto* p = self.Get()) p->OnRevive2();
    });
}

// A refused revival comes back as a result of request 277 alone; the choice opens again. Other
// steps of the run share that request, so only the first answer after the revival counts: a
// result once the run message answered it (a reward, another panel's step) must not let a second
// revival out.
void YuanZhengRevivePanel::OnRefused(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    // Reviving could not serve as this test, because it is still true after OnRevive has taken the
    // answer.
    if (!answerDue_ || !pool || pool->tipData.requestId != YuanZhengPacket::kPktId) return;
    answerDue_ = false;
    Reviving = false;
}

void YuanZhengRevivePanel::OnRevive1() {
    if (SpineHeroView* v = heroView.Get()) {
        v->SetGrey(false);
        v->Resume();
    }
    ScreenKit::Tip("复活成功");
}

void YuanZhengRevivePanel::OnRevive2() {
    plat::TweenAlpha* fade = ta.Get();
    // With no fade to wait for, the panel closes at once; otherwise the end of the fade closes it.
    if (!fade) return ScreenKit::Close(PANEL_ID::YuanZhengRevivePanel);
    fade->SetOnFinished([] { ScreenKit::Close(PANEL_ID::YuanZhengRevivePanel); }, gameObject());
    fade->ResetToBeginning();
    fade->PlayForward();
}

void YuanZhengRevivePanel::OnDestroyed() {
    plat::Runtime* rt = plat::Runtime::Current();
    if (SpineHeroView* v = heroView.Get(); v && rt) rt->Destroy(v->gameObject());
    listeners_.RemoveAll();
    MazeUi::RaiseBarUpdate();
    BasePanel::OnDestroyed();
}
