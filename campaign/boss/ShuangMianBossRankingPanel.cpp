/*
 * Lists one of the event's two rankings together with the player's own row. ChangeRank requests a
 * ranking and hides the list; when the ranking response event fires, ShowView fills it again from
 * the last answer in DailyHooks. nowType holds the chosen ranking, and the visible button is the
 * one that leads to the other.
 */
#include "campaign/boss/ShuangMianBossRankingPanel.h"

#include "campaign/boss/BossRankingBar.h"
#include "campaign/boss/ShuangMianBossHuoDongModel.h"
#include "campaign/boss/ShuangMianBossPanel.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/ScreenKit.h"

void ShuangMianBossRankingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("barScroller", barScroller);
    v.Field("rankingMe", rankingMe);
    v.Field("btnWuLi", btnWuLi);
    v.Field("btnFaShu", btnFaShu);
}

void ShuangMianBossRankingPanel::Start() {
    AddRoleResPanel(1);
    for (const auto& b : {btnWuLi, btnFaShu})
        if (plat::GameObject* go = b.Get()) BindClick(go, "BtnClick", &ShuangMianBossRankingPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_RANK, CallBackFunctionWithObject(this, &ShuangMianBossRankingPanel::ShowView));
    if (BossRankingBar* me = rankingMe.Get()) me->gameObject()->SetActive(false);
    // The same ranking the event screen's own-rank label shows.
    const ShuangMianBossHuoDongModel* m =
        DataPool::instance ? DataPool::instance->shuangMianBossHuoDongModel.get() : nullptr;
    const int rank = ShuangMianBossPanel::PhaseRank(m ? m->day : 0);
    // Before day 1 PhaseRank gives 0, which is no ranking, so the panel falls back to 11.
    nowType = rank == 0 ? 11 : rank;
    ChangeRank(nowType);
}

void ShuangMianBossRankingPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void ShuangMianBossRankingPanel::ChangeRank(int rank) {
    nowType = rank;
    // Only the button to the other ranking shows: with nowType 11 that is btnFaShu, whose click
    // sets 10.
    ScreenKit::Show(btnWuLi, nowType != 11);
    ScreenKit::Show(btnFaShu, nowType == 11);
    DailyHooks::SendRank(nowType, 1);
    // The old rows stay hidden until ShowView brings the list back, so they don't pass for the new
    // ranking.
    if (EndlessScrollView* list = barScroller.Get()) list->gameObject()->SetActive(false);
}

void ShuangMianBossRankingPanel::BtnClick(plat::GameObject* obj) {
    if (!obj) return;
    if (obj == btnWuLi.Get()) nowType = 11;
    if (obj == btnFaShu.Get()) nowType = 10;
    ChangeRank(nowType);
}

void ShuangMianBossRankingPanel::ShowView(const EventParam&) {
    if (BossRankingBar* me = rankingMe.Get()) me->gameObject()->SetActive(false);
    EndlessScrollView* list = barScroller.Get();
    if (!list) return;
    list->gameObject()->SetActive(true);
    const DailyRankAnswer answer = DailyHooks::RankAnswer();
    // Rows of the previous answer are removed before the new ones are added, or both would be
    // listed.
    list->Remove();
    for (const DailyRankRow& row : answer.ranks) list->AddChild(kBarPath, row);
    list->Init();
    if (BossRankingBar* me = rankingMe.Get()) {
        me->gameObject()->SetActive(true);
        // The answer holds only the player's rank, so name and level come from roleVo and damage
        // keeps its default 0.
        DailyRankRow mine;
        mine.rank = answer.meRank;
        if (const DataPool* pool = DataPool::instance) {
            mine.name = pool->roleVo.roleName;
            mine.level = pool->roleVo.level;
        }
        me->Show(mine);
    }
}
