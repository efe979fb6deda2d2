/*
 * Draws one finals bout and keeps its buttons and countdown in step with the server clock. Create
 * takes a rank, looks the bout up in the model and hands over to ShowView, which fills in the
 * players and the result and stores the bout's four times from the main panel's schedule. Update
 * compares those times with the clock each frame, so it relies on ShowView having run for the
 * current bout. Without a bout, drawing, updating and the two button actions all do nothing.
 */
#include "pvp/campwar/finals/ZhenYingZhanJueZhanBar.h"

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/campwar/finals/ZhenYingZhanJueZhanMainPanel.h"
#include "pvp/campwar/finals/ZhenYingZhanYaZhuPanel.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "ui/text/AITool.h"
#include "core/DataPool.h"

namespace {
// The win or loss flag; a caption inside the flag, where the template has one, says it in words.
void Flag(const plat::Ref<plat::UISprite>& flag, bool won) {
    plat::UISprite* f = flag.Get();
    if (!f) return;
    f->SetSpriteName(won ? "zhenyingzhan (44)" : "zhenyingzhan (45)");
    if (auto* caption = f->gameObject()->GetComponentInChildren<plat::UILabel>()) caption->SetText(won ? "胜" : "负");
}
} // namespace

void ZhenYingZhanJueZhanBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtName1", txtName1);
    v.Field("txtName11", txtName11);
    v.Field("txtName2", txtName2);
    v.Field("txtName22", txtName22);
    v.Field("txtRank", txtRank);
    v.Field("txtWinJiFen", txtWinJiFen);
    v.Field("txtCountDown", txtCountDown);
    v.Field("icon1", icon1);
    v.Field("icon11", icon11);
    v.Field("icon2", icon2);
    v.Field("icon22", icon22);
    v.Field("imgFlag1", imgFlag1);
    v.Field("imgFlag2", imgFlag2);
    v.Field("btnZhiChi", btnZhiChi);
    v.Field("group1", group1);
    v.Field("group2", group2);
    v.Field("dianzanPoint", dianzanPoint);
    v.Field("btnVideo", btnVideo);
}

void ZhenYingZhanJueZhanBar::Start() {
    ScreenKit::Show(txtCountDown, false);
    EndlessScrollerBar::Start();
    for (plat::GameObject* b : {btnVideo.Get(), btnZhiChi.Get() ? btnZhiChi.Get()->gameObject() : nullptr})
        if (b)
            BindTap(this, b, "BtnClick", &ZhenYingZhanJueZhanBar::BtnClick);
}

std::string ZhenYingZhanJueZhanBar::RankText(int32_t rank) {
    if (rank < 33) return "第" + std::to_string(rank) + "名";
    // Ranks from 33 up stand for bands of five levels, the highest rank for the lowest band: 41
    // gives 101-105, 40 gives 106-110 and 33 gives 141-145.
    const int32_t low = (41 - rank) * 5 + 101;
    return std::to_string(low) + "-" + std::to_string(low + 4) + "级";
}

std::string ZhenYingZhanJueZhanBar::CountDown(int64_t ms) {
    // A time already past counts as zero, and part of a second is dropped: 299999 ms is 299 s, so
    // 4 minutes and 59 seconds.
    const int64_t s = ms < 0 ? 0 : ms / 1000;
    return AITool::SetNumTo2Lenth(int(s / 60)) + ":" + AITool::SetNumTo2Lenth(int(s % 60));
}

void ZhenYingZhanJueZhanBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The cast matches the exact type, so the list must pass an int32_t; anything else leaves the
    // bar without a bout.
    const auto* rank = std::any_cast<int32_t>(&data);
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    biWuVo = rank && m ? m->GetBiWuVo(*rank) : nullptr;
    ShowView();
}

void ZhenYingZhanJueZhanBar::ShowView() {
    const ZhenYingBiWuVo* b = biWuVo;
    if (!b) return;
    for (const auto* name : {&txtName1, &txtName11}) ScreenKit::Text(*name, b->roleName1);
    for (const auto* name : {&txtName2, &txtName22}) ScreenKit::Text(*name, b->roleName2);
    for (const auto* icon : {&icon1, &icon11}) ZhenYingZhanUi::HeroHead(icon->Get(), b->templateId1);
    for (const auto* icon : {&icon2, &icon22}) ZhenYingZhanUi::HeroHead(icon->Get(), b->templateId2);
    const bool decided = !b->winId.empty();
    ScreenKit::Show(group1, decided);
    ScreenKit::Show(group2, !decided);
    if (decided) {
        // A winner who is not the first player is taken to be the second, so exactly one side gets
        // the win flag.
        const bool first = b->winId == b->roleId1;
        Flag(imgFlag1, first);
        Flag(imgFlag2, !first);
    }
    ScreenKit::Text(txtRank, RankText(b->rank));
    using Main = ZhenYingZhanJueZhanMainPanel;
    startTime = Main::GetYaZhuTime(b->rank, 1);
    endTime = Main::GetYaZhuTime(b->rank, 2);
    gameStartTime = Main::GetYaZhuTime(b->rank, 3);
    battleStartTime = Main::GetYaZhuTime(b->rank, 4);
    ScreenKit::Show(dianzanPoint, false);
    const int64_t now = DataPool::ServerNow();
    if (now < startTime) {
        ScreenKit::Show(btnZhiChi, false);
        ScreenKit::Show(btnVideo, false);
    } else if (startTime < now && now < battleStartTime) {
        ScreenKit::Show(btnZhiChi, true);
        // A stake on either side switches to the second picture.
        if (plat::UISprite* s = btnZhiChi.Get()) s->SetSpriteName(b->ya1 || b->ya2 ? "dianzan02" : "dianzan01");
        ScreenKit::Show(btnVideo, false);
    } else {
        ScreenKit::Show(btnZhiChi, false);
        ScreenKit::Show(btnVideo, decided);
    }
}

void ZhenYingZhanJueZhanBar::Update() {
    const ZhenYingBiWuVo* b = biWuVo;
    if (!b) return;
    const int64_t now = DataPool::ServerNow();
    if (startTime < now && now < battleStartTime) {
        ScreenKit::Show(btnZhiChi, true);
        // The dot goes when bets close or the player has staked, while the button stays until the
        // bout starts.
        ScreenKit::Show(dianzanPoint, now < endTime && b->ya1 == 0 && b->ya2 == 0);
    } else {
        ScreenKit::Show(btnZhiChi, false);
    }
    // Runs from the evening's first bout to this one. Rank 22 starts 10 minutes after rank 24, so
    // it counts down for those 10 minutes, while rank 24 itself never shows a countdown because
    // both its times are equal.
    const bool counting = gameStartTime < now && now < battleStartTime;
    ScreenKit::Show(txtCountDown, counting);
    if (counting) ScreenKit::Text(txtCountDown, CountDown(battleStartTime - now));
}

void ZhenYingZhanJueZhanBar::BtnClick(plat::GameObject* obj) {
    EndlessScrollerBar::BtnClick(obj);
    if (!obj || !biWuVo) return;
    if (obj == btnVideo.Get()) {
        ZhenYingBiWuPacket ask(ZhenYingBiWuPacket::LUXIANG);
        ask.rank = biWuVo->rank;
        ScreenKit::Send(ask);
        return;
    }
    if (btnZhiChi.Get() && obj == btnZhiChi.Get()->gameObject()) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhenYingZhanYaZhuPanel);
        if (auto* popup = go ? go->GetComponent<ZhenYingZhanYaZhuPanel>() : nullptr) popup->Create(*biWuVo);
    }
}
