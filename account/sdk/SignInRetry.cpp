/*
 * Schedules another sign-in on the game's time line with a doubling delay, or sends the player to
 * the login screen once the tries are used up. The count lives in the caller's object until Reset
 * or giving up clears it.
 */
#include "account/sdk/SignInRetry.h"

#include "account/login/NewLoginPanel.h"
#include "account/sdk/SdkCommon.h"
#include "core/GameMain.h"
#include "core/TimeLine.h"
#include "platform/runtime/Log.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

bool SignInRetry::Schedule(std::function<void()> signIn, plat::ObjRef owner) {
    if (tries_ >= kMaxTries) {
        tries_ = 0;
        plat::Log::Error("Channel sign-in failed " + std::to_string(kMaxTries) + " times; back to the login screen");
        GiveUp();
        return false;
    }
    float delay = kFirstDelay;
    // tries_ is 0 to 4 here, giving 1, 2, 4, 8 and 16 s; a sixth call in a row gives up instead.
    for (int i = 0; i < tries_; ++i) delay *= 2;
    ++tries_;
    TimeLine* tl = TimeLine::GetInstance();
    const GameMain* gm = GameMain::instance;
    // The root object lives for the process, so by default the call outlives any screen.
    if (owner.IsNull() && gm) owner = gm->gameObject();
    // The try is already counted when this returns false, and GiveUp has not run.
    if (!tl || owner.IsNull()) return false;
    tl->AddTimeEvent(TimeLineCall::Keyed(this, uintptr_t(tries_), [signIn](const EventParam&) { signIn(); }), delay,
                     {}, owner);
    return true;
}

void SignInRetry::GiveUp() {
    if (UIManager* ui = UIManager::instance) {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::NewLoginPanel);
        if (!go) go = ScreenKit::Open(PANEL_ID::NewLoginPanel);
        if (NewLoginPanel* panel = go ? go->GetComponent<NewLoginPanel>() : nullptr) panel->SetQuDaoLogin();
    }
    SdkCommon::Tip("登录失败，请稍后重试");
}
