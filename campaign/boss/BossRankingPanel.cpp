/*
 * Requests a damage ranking and shows the answer when it arrives. The stored kWorldKey entry
 * decides the scope: BtnClick writes it, and ChangeRank reads it back, sets the buttons and sends
 * the request. The list stays hidden from the request until ShowView handles the response event
 * and fills it.
 */
#include "campaign/boss/BossRankingPanel.h"

#include "campaign/boss/BossRankingBar.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/ScreenKit.h"

void BossRankingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("barScroller", barScroller);
    v.Field("rankingMe", rankingMe);
    v.Field("btnWorldOn", btnWorldOn);
    v.Field("btnWorldOff", btnWorldOff);
    v.Field("txtLevel0", txtLevel0);
    v.Field("txtLevel1", txtLevel1);
}

// Integer division drops the last digit: level 37 gives 30, which Start labels "30-39".
int BossRankingPanel::BandStart(int roleLevel) {
    const int start = roleLevel / 10 * 10;
    return start == 0 ? 1 : start;
}

void BossRankingPanel::Start() {
    AddRoleResPanel(1);
    for (const auto& b : {btnWorldOn, btnWorldOff})
        if (plat::GameObject* go = b.Get()) BindClick(go, "BtnClick", &BossRankingPanel::BtnClick);
    // Registered before ChangeRank sends the first request below, so that its answer finds a
    // listener.
    listeners_.Add(Opcodes::RESPONSE_RANK, CallBackFunctionWithObject(this, &BossRankingPanel::ShowView));
    ScreenKit::Show(btnWorldOn, true);
    ScreenKit::Show(btnWorldOff, false);
    if (!localStorage::getItem(kWorldKey).empty()) {
        worldRank = 1;
        ScreenKit::Show(btnWorldOn, false);
        ScreenKit::Show(btnWorldOff, true);
    }
    const int start = BandStart(DataPool::instance ? DataPool::instance->roleVo.level : 0);
    const std::string band = std::to_string(start) + "-" + std::to_string(start + 9);
    ScreenKit::Text(txtLevel0, band);
    ScreenKit::Text(txtLevel1, band);
    if (BossRankingBar* me = rankingMe.Get()) me->gameObject()->SetActive(false);
    ChangeRank(nowType);
}

void BossRankingPanel::OnDestroyed() {
    // The callback holds a pointer to this panel, so it must be off the bus before the panel goes
    // away.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void BossRankingPanel::ChangeRank(int rank) {
    // Taken from storage, not from the member: 1 when something is stored under the key, else 2. A
    // caller that wants another scope has to write the key first.
    worldRank = localStorage::getItem(kWorldKey).empty() ? 2 : 1;
    ScreenKit::Show(btnWorldOn, worldRank == 2);
    ScreenKit::Show(btnWorldOff, worldRank == 1);
    nowType = rank;
    DailyHooks::SendRank(nowType, worldRank);
    if (EndlessScrollView* list = barScroller.Get()) list->gameObject()->SetActive(false);
}

void BossRankingPanel::BtnClick(plat::GameObject* obj) {
    if (!obj) return;
    if (obj == btnWorldOn.Get()) {
        ScreenKit::Show(btnWorldOn, false);
        ScreenKit::Show(btnWorldOff, true);
        localStorage::setItem(kWorldKey, "1");
    } else if (obj == btnWorldOff.Get()) {
        ScreenKit::Show(btnWorldOn, true);
        ScreenKit::Show(btnWorldOff, false);
        localStorage::setItem(kWorldKey, "");
    }
    // Comes after the store is updated, because ChangeRank reads the choice from there. A click
    // from any other object just repeats the current request.
    ChangeRank(nowType);
}

void BossRankingPanel::ShowView(const EventParam&) {
    if (BossRankingBar* me = rankingMe.Get()) me->gameObject()->SetActive(false);
    EndlessScrollView* list = barScroller.Get();
    if (list) list->gameObject()->SetActive(true);
    // Rows are built for ranking type 6 alone; for another type the list is shown but not
    // refilled.
    if (nowType != 6 || !list) return;
    const DailyRankAnswer answer = DailyHooks::RankAnswer();
    // Old rows go first, or each answer would be appended to the last one.
    list->Remove();
    for (const DailyRankRow& row : answer.ranks) list->AddChild(kBarPath, row);
    list->Init();
    if (BossRankingBar* me = rankingMe.Get()) {
        me->gameObject()->SetActive(true);
        DailyRankRow mine;
        // The player's own rank comes with the answer, while name and level come from the local
        // role data. Rank 0 is drawn as not ranked.
        mine.rank = answer.meRank;
        if (const DataPool* pool = DataPool::instance) {
            mine.name = pool->roleVo.roleName;
            mine.level = pool->roleVo.level;
        }
        me->Show(mine);
    }
}
