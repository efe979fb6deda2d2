/*
 * Draws one bout of the finals board and keeps its buttons in step with the server clock. Create
 * looks up the bout from the board's arguments, and ShowView paints it and stores the bout's four
 * times. Update then compares those times with the clock to switch the support button, its marker
 * and the countdown, without painting the rest again. Bouts of the current season come from the
 * model's list, others from the hall-of-fame record, and the choice also decides which replay
 * request a click sends.
 */
#include "pvp/planewar/finals/WeiMianZhanJueZhanBar.h"

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/finals/WeiMianZhanJueZhanPanel.h"
#include "pvp/planewar/model/WeiMianZhanBiWuPacket.h"
#include "pvp/planewar/model/WeiMianZhanBiWuVo.h"
#include "pvp/planewar/model/WeiMianZhanMingRenTangPacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"
#include "core/DataPool.h"

namespace {
// An unknown template id leaves the texture as it was.
void Head(const plat::Ref<plat::UITexture>& tex, int32_t templateId) {
    if (const StaticHeroVo* h = WeiMianZhanUi::Hero(templateId)) ScreenKit::HeroIcon(tex, h->icon);
}
} // namespace

void WeiMianZhanJueZhanBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtRank", txtRank);
    v.Field("txtName1", txtName1);
    v.Field("txtName2", txtName2);
    v.Field("txtCountDown", txtCountDown);
    v.Field("icon1", icon1);
    v.Field("icon2", icon2);
    v.Field("objLunKong1", objLunKong1);
    v.Field("objLunKong2", objLunKong2);
    v.Field("dianzanPoint", dianzanPoint);
    v.Field("btnVideo", btnVideo);
    v.Field("imgFlag1", imgFlag1);
    v.Field("imgFlag2", imgFlag2);
    v.Field("btnZhiChi", btnZhiChi);
}

void WeiMianZhanJueZhanBar::Start() {
    ScreenKit::Show(txtCountDown, false);
    EndlessScrollerBar::Start();
    // The support button is held as a sprite, so its game object is fetched for the binding. Unset
    // references become null and are skipped.
    for (plat::GameObject* b : {btnVideo.Get(), btnZhiChi.Get() ? btnZhiChi.Get()->gameObject() : nullptr})
        if (b)
            BindTap(this, b, "BtnClick", &WeiMianZhanJueZhanBar::BtnClick);
}

void WeiMianZhanJueZhanBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null unless the data holds exactly this pair type, so
    // arguments of another type do not throw.
    const auto* args = std::any_cast<WeiMianZhanJueZhanPanel::BarArgs>(&data);
    WeiMianZhanModel* m = WeiMianZhanUi::Model();
    // Cleared first, so that a failed lookup cannot leave the bar pointing at the bout it showed
    // before.
    biWuVo = nullptr;
    if (args && m) {
        rank = args->first;
        ifBenJie = args->second;
        biWuVo = ifBenJie ? m->GetBiWuVo(rank) : m->mingRenTang.GetBiWuVo(rank);
    }
    ShowView();
}

// Part seconds are dropped and negative time counts as zero: 125900 ms become 125 s, thus minute 2
// and second 5.
std::string WeiMianZhanJueZhanBar::CountDown(int64_t ms) {
    const int64_t s = ms < 0 ? 0 : ms / 1000;
    return AITool::SetNumTo2Lenth(int(s / 60)) + ":" + AITool::SetNumTo2Lenth(int(s % 60));
}

void WeiMianZhanJueZhanBar::ShowView() {
    const WeiMianZhanBiWuVo* b = biWuVo;
    if (!b) return;
    ScreenKit::Text(txtName1, b->roleName1);
    ScreenKit::Text(txtName2, b->roleName2);
    Head(icon1, b->templateId1);
    Head(icon2, b->templateId2);
    // An empty winner id means the bout is still undecided, and both result flags stay hidden.
    const bool decided = !b->winId.empty();
    ScreenKit::Show(imgFlag1, decided);
    ScreenKit::Show(imgFlag2, decided);
    if (decided) {
        // Only the first side's id is compared, so any other winner id marks the second side as
        // the winner.
        const bool first = b->winId == b->roleId1;
        if (plat::UISprite* f = imgFlag1.Get()) f->SetSpriteName(first ? "img_sheng" : "img_fu");
        if (plat::UISprite* f = imgFlag2.Get()) f->SetSpriteName(first ? "img_fu" : "img_sheng");
    }
    ScreenKit::Text(txtRank, std::to_string(b->rank));
    const bool both = !b->roleId1.empty() && !b->roleId2.empty();
    if (ifBenJie) {
        const WeiMianZhanModel* m = WeiMianZhanUi::Model();
        if (m) {
            // As used in this class, kind 1 opens the support window, 2 ends the reminder marker,
            // 3 starts the countdown and 4 starts the bout. The times are kept in fields because
            // Update reads them without asking the model again.
            startTime = WeiMianZhanYaZhuPanel::GetYaZhuTime(*m, b->rank, 1);
            endTime = WeiMianZhanYaZhuPanel::GetYaZhuTime(*m, b->rank, 2);
            gameStartTime = WeiMianZhanYaZhuPanel::GetYaZhuTime(*m, b->rank, 3);
            battleStartTime = WeiMianZhanYaZhuPanel::GetYaZhuTime(*m, b->rank, 4);
        }
        ScreenKit::Show(dianzanPoint, false);
        const int64_t now = DataPool::ServerNow();
        const bool noSide = b->roleId1.empty() && b->roleId2.empty();
        if (noSide || now < startTime) {
            ScreenKit::Show(btnZhiChi, false);
            ScreenKit::Show(btnVideo, false);
        } else if (startTime < now && now < battleStartTime) {
            ScreenKit::Show(btnZhiChi, true);
            // A bet on either side switches the button to its other picture. The button itself
            // stays up.
            if (plat::UISprite* s = btnZhiChi.Get()) s->SetSpriteName(b->ya1 || b->ya2 ? "btn_yixiazhu" : "btn_zhichi");
            ScreenKit::Show(btnVideo, false);
        } else {
            ScreenKit::Show(btnZhiChi, false);
            // A replay needs a winner and two sides, so a bout with one empty side gets no replay
            // button even when it has a winner.
            ScreenKit::Show(btnVideo, decided && both);
        }
    } else {
        ScreenKit::Show(btnZhiChi, false);
        // For a past season the two sides are enough, and the winner is not checked.
        ScreenKit::Show(btnVideo, both);
    }
    ScreenKit::Show(icon1, !b->roleId1.empty());
    ScreenKit::Show(icon2, !b->roleId2.empty());
    ScreenKit::Show(objLunKong1, b->roleId1.empty());
    ScreenKit::Show(objLunKong2, b->roleId2.empty());
}

// Only this season's bouts change with time. The replay button is not touched here, so it appears
// with the next ShowView.
void WeiMianZhanJueZhanBar::Update() {
    const WeiMianZhanBiWuVo* b = biWuVo;
    if (!ifBenJie || !b) return;
    const int64_t now = DataPool::ServerNow();
    if (startTime < now && now < battleStartTime) {
        // The marker goes away at endTime or once a bet is placed, while the button remains until
        // the bout starts.
        ScreenKit::Show(dianzanPoint, now < endTime && b->ya1 == 0 && b->ya2 == 0);
        ScreenKit::Show(btnZhiChi, !(b->roleId1.empty() && b->roleId2.empty()));
    } else {
        ScreenKit::Show(btnZhiChi, false);
    }
    // With gameStartTime 10000 and battleStartTime 70000, a clock of 40000 leaves 30000 ms, so the
    // label counts down from 30 s.
    const bool counting = gameStartTime < now && now < battleStartTime;
    ScreenKit::Show(txtCountDown, counting);
    if (counting) ScreenKit::Text(txtCountDown, CountDown(battleStartTime - now));
}

void WeiMianZhanJueZhanBar::BtnClick(plat::GameObject* obj) {
    EndlessScrollerBar::BtnClick(obj);
    if (!obj || !biWuVo) return;
    if (obj == btnVideo.Get()) {
        if (ifBenJie) {
            WeiMianZhanBiWuPacket ask;
            ask.operate = WeiMianZhanBiWuPacket::LUXIANG;
            ask.rank = biWuVo->rank;
            ScreenKit::Send(ask);
        } else {
            const WeiMianZhanModel* m = WeiMianZhanUi::Model();
            WeiMianZhanMingRenTangPacket ask;
            ask.operate = WeiMianZhanMingRenTangPacket::GET_RECODE;
            // A hall-of-fame replay is named by the record's index as well as the bout number,
            // whereas this season's needs the bout number alone.
            ask.index = m ? m->mingRenTang.index : 0;
            ask.rank = biWuVo->rank;
            ScreenKit::Send(ask);
        }
        return;
    }
    // The reference is checked before its game object is taken, since the button may be unset.
    if (btnZhiChi.Get() && obj == btnZhiChi.Get()->gameObject()) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianZhanYaZhuPanel);
        if (auto* popup = go ? go->GetComponent<WeiMianZhanYaZhuPanel>() : nullptr) popup->Create(rank);
    }
}
