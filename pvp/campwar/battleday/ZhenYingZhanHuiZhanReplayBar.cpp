/*
 * Holds one fight per list row and turns a tap on its replay button into a request to the server.
 * Create sets the fight, and BtnClick uses it later through AskReplay, which is static so that a
 * fight can also be requested without a row.
 */
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanReplayBar.h"

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingLogVo.h"

void ZhenYingZhanHuiZhanReplayBar::AskReplay(const ZhenYingLogVo& vo) {
    ZhenYingBiWuPacket ask(ZhenYingBiWuPacket::LUXIANG_HUIZHAN);
    // The request has no field of its own for the fight; its index travels in rank.
    ask.rank = vo.index;
    ScreenKit::Send(ask);
}

void ZhenYingZhanHuiZhanReplayBar::Fields(plat::FieldVisitor& v) {
    SelfScrollBar::Fields(v);
    v.Field("btnVideo", btnVideo);
}

void ZhenYingZhanHuiZhanReplayBar::Start() {
    SelfScrollBar::Start();
    if (plat::GameObject* b = btnVideo.Get())
        BindTap(this, b, "BtnClick", &ZhenYingZhanHuiZhanReplayBar::BtnClick);
}

void ZhenYingZhanHuiZhanReplayBar::Create(const EventParam& obj) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a row
    // filled again with something else drops its former fight.
    const auto* vo = std::any_cast<std::shared_ptr<ZhenYingLogVo>>(&obj);
    logVo = vo ? *vo : nullptr;
}

void ZhenYingZhanHuiZhanReplayBar::BtnClick(plat::GameObject* go) {
    SelfScrollBar::BtnClick(go);
    if (go && go == btnVideo.Get() && logVo) AskReplay(*logVo);
}
