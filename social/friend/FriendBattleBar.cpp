/*
 * Shows a looked-up role with its heroes and fighting power, and sends the sparring request.
 * Create binds one record twice, as roleVo and as mydata, so that the base row's drawing works on
 * it unchanged.
 */
#include "social/friend/FriendBattleBar.h"

#include <cmath>

#include "hero/view/HeroIcon.h"
#include "platform/runtime/FieldVisitor.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendUi.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

double FriendBattleBar::AttackTime = 0;

void FriendBattleBar::Fields(plat::FieldVisitor& v) {
    BaseFriendBar::Fields(v);
    v.Field("txtZhanLi", txtZhanLi);
    v.Field("heros", heros);
    v.Field("btnBattle", btnBattle);
}

void FriendBattleBar::Start() {
    BaseFriendBar::Start();
    BindTap(this, btnBattle.Get(), "OnBattle", &FriendBattleBar::OnBattle);
}

void FriendBattleBar::Create(const std::any& obj) {
    // BaseFriendBar::Create is bypassed because any_cast matches the exact type: its cast to
    // shared_ptr<FriendVo> would turn a shared_ptr<RoleSimpleInfo> into null.
    EndlessScrollerBar::Create(obj);
    const auto* vo = std::any_cast<std::shared_ptr<RoleSimpleInfo>>(&obj);
    roleVo = vo ? *vo : nullptr;
    mydata = roleVo;
    Show();
}

void FriendBattleBar::Show() {
    BaseFriendBar::Show();
    if (!roleVo) return;
    const FriendModel* m = FriendModel::Current();
    ScreenKit::Show(btnBattle, m && m->IsFriend(roleVo->roleId));
    // The row has as many icons as its template; heroes beyond them are not shown.
    size_t next = 0;
    for (const auto& hero : roleVo->heros) {
        if (!hero || hero->templateId == kMainRoleHero) continue;
        if (next >= heros.size()) break;
        // This writes to the record itself, not to a copy, so whoever shares this hero object sees
        // 0 stars as well.
        hero->star = 0;
        if (HeroIcon* icon = heros[next++].Get()) {
            icon->gameObject()->SetActive(true);
            icon->CreateRankIcon(hero);
        }
    }
    // Hides icons left over from a longer hero list: with five icons and three heroes drawn, the
    // last two go dark.
    for (; next < heros.size(); ++next)
        if (HeroIcon* icon = heros[next].Get()) icon->gameObject()->SetActive(false);
    ScreenKit::Text(txtZhanLi, std::to_string(roleVo->zhanli));
}

void FriendBattleBar::OnBattle() {
    if (!roleVo) return;
    if (FriendUi::InBattle()) return ScreenKit::Tip("正在战斗中！");
    const double now = FriendUi::GameTime();
    // A fight sent at 100 sets the lock to 110. A tap at 103.2 has 6.8 seconds left, which ceil
    // turns into 7 for the tip.
    if (now > AttackTime) {
        FriendUi::SendFriend(FriendPacket::QIECUO_BATTLE, roleVo->roleId);
        if (UIManager::instance && UIManager::instance->GetPanelById(PANEL_ID::FriendBattlePanel))
            UIManager::instance->Destroy(PANEL_ID::FriendBattlePanel);
        // AttackTime is static, so it can still be written after the panel that may hold this row
        // was told to go.
        AttackTime = now + kSparSeconds;
        return;
    }
    ScreenKit::Tip(std::to_string(int64_t(std::ceil(AttackTime - now))) + "秒后才能再次切磋");
}
