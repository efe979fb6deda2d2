/*
 * Types a level's pass text into a label and closes on a tap, or by itself after the text of
 * kReviewLevel. Create copies the text and starts Update, and both ways of closing go through
 * CloseView. The events that move a waiting dialog on are raised in OnDestroyed, so they follow
 * however the view goes away.
 */
#include "campaign/story/JuQingGuoGuanView.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Utf.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticGameLevelPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// Without a GameMain the iOS value stands in, so the TapTap panel is not opened.
PlatDefine Plat() { return GameMain::instance ? GameMain::instance->platId : PlatDefine::Plat_IOS_Offical; }
} // namespace

void JuQingGuoGuanView::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("btnTiaoGuo", btnTiaoGuo);
    v.Field("btnBg", btnBg);
}

void JuQingGuoGuanView::OnCreated() {
    BasePanel::OnCreated();
    BindClick(btnBg.Get(), "BtnClick", &JuQingGuoGuanView::BtnClick);
    BindClick(btnTiaoGuo.Get(), "BtnClick", &JuQingGuoGuanView::BtnClick);
    if (btnTiaoGuo) btnTiaoGuo->SetActive(false);
    if (txtDesc) txtDesc->SetText("");
}

void JuQingGuoGuanView::Create(const StaticGameLevelVo& vo) {
    Dispatch("Create", [&] {
        // A second call must not restart the text or replace the level that the closing logic
        // checks.
        if (staticGameLevelVo) return;
        staticGameLevelVo = &vo;
        levelId = vo.id;
        word = vo.juqing;
        wordIndex = 0;
        playSpeed = 0;
        ifUpdate = true;
    });
}

void JuQingGuoGuanView::Update() {
    if (!ifUpdate) return;
    if (++playSpeed < 2) return;
    playSpeed = 0;
    const size_t length = plat::Utf::Utf16Length(word);
    if (txtDesc)
        txtDesc->SetText(size_t(wordIndex) >= length ? word : plat::Utf::Utf16Substring(word, 0, size_t(wordIndex)));
    ++wordIndex;
    // True once 19 units have been shown, at the 40th update. A text of 10 units stops at
    // wordIndex 11, so the button stays hidden and a tap on the background closes the view.
    if (wordIndex > kSkipShownAfter && btnTiaoGuo) btnTiaoGuo->SetActive(true);
    if (size_t(wordIndex) <= length) return;
    ifUpdate = false;
    // The text is complete here. Other levels, and this one on Plat_360, wait for a tap.
    if (levelId == kReviewLevel && Plat() != PlatDefine::Plat_360) {
        if (Plat() == PlatDefine::Plat_NONE) ScreenKit::Open(PANEL_ID::TapTapPanel);
        CloseView();
    }
}

void JuQingGuoGuanView::BtnClick(plat::GameObject*) {
    if (levelId == kReviewLevel && Plat() == PlatDefine::Plat_NONE && UIManager::instance)
        ScreenKit::Open(PANEL_ID::TapTapPanel);
    CloseView();
}

void JuQingGuoGuanView::CloseView() {
    ifUpdate = false;
    if (UIManager* ui = UIManager::instance; ui && ui->GetPanelById(PANEL_ID::JUQING_GUOGUAN) == gameObject())
        ui->Destroy(PANEL_ID::JUQING_GUOGUAN);
    else if (gameObject() && gameObject()->runtime())
        gameObject()->runtime()->Destroy(gameObject());
}

void JuQingGuoGuanView::OnDestroyed() {
    if (EventCenter::instance) {
        EventCenter::instance->CallEvent(GameEventTypeDefine::CallNextJuQing, plat::ObjRef(gameObject()));
        EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    }
    BasePanel::OnDestroyed();
}
