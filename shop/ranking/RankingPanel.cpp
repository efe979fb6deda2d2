/*
 * Shows one ranking board per tab, in a request and answer cycle. An opener's record, a tab change
 * and the world toggle all end in ChangeRank, which picks the scope, sends the request and hides
 * the list. The response event then runs ShowView, which fills the list and the own row from the
 * shared rank model. Other screens fill that model too, so nowType must name the wanted board
 * before an answer comes in.
 */
#include "shop/ranking/RankingPanel.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "platform/runtime/Log.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankPacket.h"
#include "shop/ranking/RankingBar.h"
#include "shop/ranking/RankingBossBar.h"
#include "shop/ranking/RankingXueZhanBar.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

namespace {
// An unset reference is skipped, so a template without one of the own rows still works.
template <class Row>
void Hide(const plat::Ref<Row>& row) {
    if (Row* r = row.Get()) r->gameObject()->SetActive(false);
}
} // namespace

void RankingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("barScroller", barScroller);
    v.Field("rankingMe", rankingMe);
    v.Field("rankingBossMe", rankingBossMe);
    v.Field("rankingXueZhanMe", rankingXueZhanMe);
    v.Field("selectGroup", selectGroup);
    v.Field("btnWorldOn", btnWorldOn);
    v.Field("btnWorldOff", btnWorldOff);
    v.Field("txtLevel0", txtLevel0);
    v.Field("txtLevel1", txtLevel1);
}

// The numbers in the keys don't follow the tabs: tab 3 keeps its choice under "worldRank1", tab 1
// under "worldRank2". Changing a key loses the choices already stored on devices.
std::string RankingPanel::WorldKey(int rank) {
    switch (rank) {
    case 1: return "worldRank2";
    case 2: return "worldRank3";
    case 3: return "worldRank1";
    case 4: return "worldRank4";
    case 5: return "worldRank5";
    case 8: return "worldRank6";
    default: return "";
    }
}

std::string RankingPanel::Band(int roleLevel, int rank) {
    const int width = rank == 8 ? 20 : 10;
    // Integer division rounds down to the band's start: level 37 gives 30 and "30-39", while on
    // tab 8 it gives 20 and "20-39".
    int start = roleLevel / width * width;
    // The lowest band starts at 1 instead of 0, and its end moves along: level 7 gives "1-10", on
    // tab 8 "1-20".
    if (start == 0) start = 1;
    return std::to_string(start) + "-" + std::to_string(start + width - 1);
}

void RankingPanel::Start() {
    AddRoleResPanel(1);
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &RankingPanel::radioChangeHandler);
        // This is the default tab 3, unless an opener's record changed nowType first.
        g->SetIndex(nowType);
    }
    for (const auto& b : {btnWorldOn, btnWorldOff})
        if (plat::GameObject* go = b.Get()) BindClick(go, "BtnClick", &RankingPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_RANK, CallBackFunctionWithObject(this, &RankingPanel::ShowView));
    HideOwnRows();
    // An opener that switched the tab already asked for that tab's board: one request per opening.
    if (!asked_) ChangeRank(nowType);
}

void RankingPanel::OnDestroyed() {
    // The listeners go first, so neither a late board nor the events sent below can call back into
    // a panel being torn down.
    listeners_.RemoveAll();
    if (EventCenter* bus = EventCenter::instance) {
        bus->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
        bus->CallEvent(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(gameObject()));
    }
    BasePanel::OnDestroyed();
}

void RankingPanel::HideOwnRows() {
    Hide(rankingMe);
    Hide(rankingBossMe);
    Hide(rankingXueZhanMe);
}

void RankingPanel::OnRecord(const RankingArgs& record) {
    ChangeRank(record.rankId);
}

void RankingPanel::ChangeRank(int rank) {
    asked_ = true;
    const std::string band = Band(DataPool::instance ? DataPool::instance->roleVo.level : 0, rank);
    ScreenKit::Text(txtLevel0, band);
    ScreenKit::Text(txtLevel1, band);
    const std::string key = WorldKey(rank);
    // A non-empty stored value means the world board. A tab without a key, or with an empty value,
    // falls back to the level band.
    worldRank = !key.empty() && !localStorage::getItem(key).empty() ? RankPacket::RANKTYPE_ALL : RankPacket::RANKTYPE_NOW_LEVEL;
    // Each button is named for what a tap does, so the "on" button shows while the level band is
    // in use.
    ScreenKit::Show(btnWorldOn, worldRank == RankPacket::RANKTYPE_NOW_LEVEL);
    ScreenKit::Show(btnWorldOff, worldRank == RankPacket::RANKTYPE_ALL);
    // ShowView compares this with the kind of the arriving board, so it has to be set before the
    // request goes out.
    nowType = rank;
    if (SelectGroup* g = selectGroup.Get()) g->SetIndex(rank);
    // The rows read this shared kind when they draw, so it moves together with the tab.
    nowRankType = rank;
    RankPacket pkt(rank, worldRank);
    ScreenKit::Send(pkt);
    // The list stays hidden until ShowView receives this tab's board; otherwise the last tab's
    // rows would show under the new one.
    if (EndlessScrollView* list = barScroller.Get()) list->gameObject()->SetActive(false);
}

void RankingPanel::radioChangeHandler(int page) {
    nowType = page;
    ChangeRank(page);
}

void RankingPanel::BtnClick(plat::GameObject* button) {
    if (!button) return;
    // The choice is written before ChangeRank runs, because ChangeRank takes the scope from
    // storage and not from the button. On tab 3 a tap on btnWorldOn stores "1" under "worldRank1",
    // and ChangeRank then reads it and asks for RANKTYPE_ALL. On a tab without a key nothing is
    // stored, and ChangeRank sets the buttons back to the level band.
    const std::string key = WorldKey(nowType);
    if (button->name() == "btnWorldOn") {
        ScreenKit::Show(btnWorldOn, false);
        ScreenKit::Show(btnWorldOff, true);
        if (!key.empty()) localStorage::setItem(key, "1");
    } else if (button->name() == "btnWorldOff") {
        ScreenKit::Show(btnWorldOn, true);
        ScreenKit::Show(btnWorldOff, false);
        if (!key.empty()) localStorage::setItem(key, "");
    }
    ChangeRank(nowType);
}

void RankingPanel::ShowView(const EventParam&) {
    const RankModel* model = DataPool::instance ? DataPool::instance->rankModel.get() : nullptr;
    if (!model) return;
    if (model->rankType != nowType) {
        // Another screen's board (the boss event, the quiz, ...): that screen draws it.
        plat::Log::Info("RankingPanel: board of kind " + std::to_string(model->rankType) + " left; tab " +
                        std::to_string(nowType) + " is shown");
        return;
    }
    HideOwnRows();
    EndlessScrollView* list = barScroller.Get();
    if (list) {
        list->gameObject()->SetActive(true);
        // The rows of the previous board are dropped first, and Init follows once all the new ones
        // are added.
        list->Remove();
        // The row template and the own row below are chosen by the same kinds: 5, 8 and the rest.
        // A kind with a row class of its own needs a branch in both places.
        const char* path = nowType == 5 ? kBossBarPath : nowType == 8 ? kXueZhanBarPath : kBarPath;
        for (const auto& vo : model->ranks) list->AddChild(path, vo);
        list->Init();
    }
    EndlessScrollerBar* me = nowType == 5   ? static_cast<EndlessScrollerBar*>(rankingBossMe.Get())
                             : nowType == 8 ? static_cast<EndlessScrollerBar*>(rankingXueZhanMe.Get())
                                            : static_cast<EndlessScrollerBar*>(rankingMe.Get());
    // With no own entry in the model, the own row stays hidden as HideOwnRows left it.
    if (me && model->meRank) {
        me->gameObject()->SetActive(true);
        me->Create(model->meRank);
    }
}
