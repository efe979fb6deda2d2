/*
 * Shows the sign-in days of the role's current week and claims today's reward. ShowView marks the
 * days from the role data and sets klq when today can be claimed; btnclick checks klq before
 * OnShare sends the packet. The panel stays open after sending: the role update event makes
 * onGetComplete redraw and close it.
 */
#include "minigame/panels/FeiJiQianDaoPanel.h"

#include <charconv>
#include <string>

#include "core/GameEventTypeDefine.h"
#include "minigame/FeiJiUi.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiQianDaoPacket.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/TweenRotation.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiQianDaoPool.h"
#include "ui/widgets/ScreenKit.h"

using namespace FeiJiUi;

namespace {
plat::GameObject* Entry(const std::vector<plat::Ref<plat::GameObject>>& list, int d) {
    // Days count from 1 and the list from 0, so day 1 is entry 0. A day outside the list gives
    // null instead of reading past its end.
    return d >= 1 && size_t(d) <= list.size() ? list[size_t(d - 1)].Get() : nullptr;
}
} // namespace

void FeiJiQianDaoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnClose", btnClose);
    v.Field("btnLingQu", btnLingQu);
    v.Field("yqds", yqds);
    v.Field("kqds", kqds);
    v.Field("txts", txts);
    v.Field("share", share);
}

void FeiJiQianDaoPanel::Start() {
    BasePanel::Start();
    BindClick(btnClose.Get(), "btnclick", &FeiJiQianDaoPanel::btnclick);
    BindClick(btnLingQu.Get(), "btnclick", &FeiJiQianDaoPanel::btnclick);
    listeners_.Add(GameEventTypeDefine::FeiJiUpdateRole, RefCallback(this, &FeiJiQianDaoPanel::onGetComplete));
    ShowView();
}

void FeiJiQianDaoPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

int32_t FeiJiQianDaoPanel::RewardCount(const std::string& reward) {
    const size_t first = reward.find('|');
    // The count is the number after the second bar: "1|1001|50" gives 50. Fewer than two bars, or
    // no number there, gives 0, and parsing stops at the first character that is not a digit.
    const size_t second = first == std::string::npos ? first : reward.find('|', first + 1);
    if (second == std::string::npos) return 0;
    int32_t count = 0;
    std::from_chars(reward.data() + second + 1, reward.data() + reward.size(), count);
    return count;
}

void FeiJiQianDaoPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [this] {
        // The claim state and all marks are cleared first, because ShowView runs again on role
        // updates and would otherwise keep old ones.
        klq = false;
        for (const auto& m : yqds) ScreenKit::Show(m.Get(), false);
        for (const auto& m : kqds) ScreenKit::Show(m.Get(), false);
        const FeiJiDataPool* pool = FeiJiDataPool::instance;
        const StaticDataPool* t = StaticDataPool::instance;
        if (!pool) return;
        const FeiJiRoleVo& role = pool->feiJiroleVo;
        for (int d = 1; d <= kDays; ++d) {
            // With qiandaoDay 3 and today unclaimed, days 1 and 2 get their yqds mark, day 3 gets
            // the kqds mark and allows the claim, and later days get neither.
            if (role.qiandaoGet || d < role.qiandaoDay) {
                if (d < role.qiandaoDay) ScreenKit::Show(Entry(yqds, d), true);
            } else if (d == role.qiandaoDay) {
                plat::GameObject* mark = Entry(kqds, d);
                ScreenKit::Show(mark, true);
                if (plat::TweenRotation* spin = mark ? mark->GetComponent<plat::TweenRotation>() : nullptr) {
                    spin->ResetToBeginning();
                    spin->from = {0, 0, 0};
                    // A full turn ends at the angle it began with, so the loop shows no jump.
                    spin->to = {0, 0, 360};
                    spin->duration = 1;
                    spin->style = plat::TweenStyle::Loop;
                    spin->PlayForward();
                }
                klq = true;
            }
            const StaticFeiJiQianDaoVo* row =
                t && t->staticFeiJiQianDaoPool ? t->staticFeiJiQianDaoPool->GetStaticDataVo(role.qiandaoWeek, d) : nullptr;
            if (!row) {
                plat::Log::Error("FeiJiQianDaoPanel: no sign-in row for day " + std::to_string(d));
                // Just the number is skipped for this day; its mark is already set and the
                // remaining days are still drawn.
                continue;
            }
            if (size_t(d) <= txts.size()) ScreenKit::Text(txts[size_t(d - 1)], std::to_string(RewardCount(row->reward)));
        }
    });
}

void FeiJiQianDaoPanel::btnclick(plat::GameObject* control) {
    Anniu();
    if (!control) return;
    if (control->name() == "btnClose") {
        ScreenKit::Close(PANEL_ID::FeiJiQianDaoPanel);
    } else if (control->name() == "btnLingQu") {
        // Stops a second claim from being sent once the role data says today's reward is taken.
        if (!klq) {
            ScreenKit::Tip("今天已领取");
            return;
        }
        // With sharing on, the claim waits for the platform's share step (OnShare).
        if (!share) OnShare();
    }
}

void FeiJiQianDaoPanel::OnShare() {
    FeiJiQianDaoPacket pkt;
    ScreenKit::Send(pkt);
}

void FeiJiQianDaoPanel::onGetComplete(const EventParam&) {
    ShowView();
    ScreenKit::Close(PANEL_ID::FeiJiQianDaoPanel);
}
