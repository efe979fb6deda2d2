/*
 * Draws one task of the list, runs its countdown and handles its two buttons. Create takes the
 * record, Show draws it as waiting, under way or rewarded, and AddShow then lays a proposed
 * line-up over a waiting task. For a task under way Show sets ifUpdate, and Update counts down
 * until endTime, offers the reward button and clears the flag again.
 */
#include "squad/task/ZuDuiTaskBar.h"

#include <memory>

#include "core/AudioManager.h"
#include "hero/model/HeroVo.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "squad/model/ZuDuiTaskPacket.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/task/ZuDuiTaskInfoPanel.h"
#include "squad/task/ZuDuiTaskState.h"
#include "squad/task/ZuDuiTaskTaskTempData.h"
#include "startup/config/StaticZuDuiTaskPool.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "core/DataPool.h"

namespace {
std::shared_ptr<SimpleHeroVo> Simple(int32_t templateId) {
    auto vo = std::make_shared<SimpleHeroVo>();
    vo->templateId = templateId;
    return vo;
}
} // namespace

void ZuDuiTaskBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("drop", drop);
    v.Field("heros", heros);
    v.Field("txtTaskName", txtTaskName);
    v.Field("txtMyDamage", txtMyDamage);
    v.Field("txtTeamDamage", txtTeamDamage);
    v.Field("txtProgress", txtProgress);
    v.Field("btnPaiQian", btnPaiQian);
    v.Field("btnLingQu", btnLingQu);
    v.Field("imgYiLingQu", imgYiLingQu);
    v.Field("imgJingXingZhong", imgJingXingZhong);
}

void ZuDuiTaskBar::Start() {
    EndlessScrollerBar::Start();
    for (plat::GameObject* b : {btnLingQu.Get(), btnPaiQian.Get()})
        BindTap(this, b, "BtnClick", &ZuDuiTaskBar::BtnClick);
}

void ZuDuiTaskBar::Create(const std::any& data) {
    // A payload of another type leaves the previous record in place, and that one is drawn again.
    if (const auto* t = std::any_cast<ZuDuiTaskVo>(&data)) taskVo = *t;
    // The bar may still be counting for its former task; Show sets the flag again only for a task
    // that needs it.
    ifUpdate = false;
    Show();
    // Has to follow Show, because it reads the button state Show leaves and replaces the zero
    // damage texts.
    AddShow();
}

void ZuDuiTaskBar::Show() {
    staticTaskVo = ZuDuiTaskState::Row(taskVo.taskId);
    ScreenKit::Text(txtTaskName, staticTaskVo ? staticTaskVo->name : std::string());
    if (DropItem* d = drop.Get()) {
        d->gameObject()->SetActive(staticTaskVo && !staticTaskVo->drop.empty());
        if (staticTaskVo && !staticTaskVo->drop.empty()) d->Create(staticTaskVo->drop, false);
    }
    const plat::Ref<plat::GameObject> countdown(txtProgress.Get() ? txtProgress.Get()->gameObject() : nullptr);
    if (ZuDuiTaskState::Waiting(taskVo)) {
        for (auto& ref : heros)
            if (HeroIcon* icon = ref.Get()) {
                icon->CreateRankIcon(nullptr);
                // Activated after the null icon is made, so the empty places stay visible.
                icon->gameObject()->SetActive(true);
            }
        ScreenKit::Text(txtTeamDamage, "0");
        ScreenKit::Text(txtMyDamage, "0");
        ScreenKit::Show(countdown, false);
        ScreenKit::Show(btnPaiQian, true);
        ScreenKit::Show(btnLingQu, false);
        ScreenKit::Show(imgJingXingZhong, false);
        ScreenKit::Show(imgYiLingQu, false);
        return;
    }
    if (taskVo.reward) {
        ScreenKit::Show(countdown, false);
        ScreenKit::Show(btnPaiQian, false);
        ScreenKit::Show(btnLingQu, false);
        ScreenKit::Show(imgYiLingQu, true);
        ScreenKit::Show(imgJingXingZhong, false);
    } else {
        // Running and finished tasks both come here. Show leaves btnLingQu and imgJingXingZhong to
        // Update, which chooses between them by endTime.
        ifUpdate = true;
        ScreenKit::Show(countdown, true);
        ScreenKit::Show(btnPaiQian, false);
        ScreenKit::Show(imgYiLingQu, false);
    }
    for (size_t j = 0; j < heros.size(); ++j)
        if (HeroIcon* icon = heros[j].Get())
            icon->CreateRankIcon(j < taskVo.workHeroTemplateIds.size() ? Simple(taskVo.workHeroTemplateIds[j]) : nullptr);
    if (!staticTaskVo) return;
    const int32_t bonus = ZuDuiTaskState::Bonus(*staticTaskVo, taskVo.workHeroTemplateIds, taskVo.heroTypes);
    // A base damage of 100 with a bonus of 20 reads "100(+20)".
    ScreenKit::Text(txtMyDamage, std::to_string(staticTaskVo->damage) + "(+" + std::to_string(bonus) + ")");
    ScreenKit::Text(txtTeamDamage, "30");
}

void ZuDuiTaskBar::AddShow() {
    const ZuDuiTaskTaskTempData* temp = ZuDuiTaskTaskTempData::instance.get();
    // The button stands for the waiting state. activeSelf looks at its own flag only, so the test
    // holds even while a parent of the bar is inactive.
    const bool waitingShown = btnPaiQian.Get() && btnPaiQian.Get()->activeSelf();
    const std::array<int32_t, 3>* choice = temp ? temp->Choice(taskVo.taskId) : nullptr;
    if (!waitingShown || taskVo.reward || !choice) return;
    staticTaskVo = ZuDuiTaskState::Row(taskVo.taskId);
    std::vector<int32_t> templates;
    for (size_t j = 0; j < heros.size(); ++j) {
        HeroIcon* icon = heros[j].Get();
        // The choice holds three hero ids, which must be resolved to records; the size test covers
        // a bar with more icons than that.
        const std::shared_ptr<HeroVo> hero = j < choice->size() ? ZuDuiTaskState::GetHeroVo((*choice)[j]) : nullptr;
        // A proposed hero that left the player's hands shows an empty place.
        if (icon) icon->CreateRankIcon(hero ? Simple(hero->templateId) : nullptr);
        // Only heroes that were found count towards the bonus, and it is computed from their
        // template ids, not from the ids in the choice.
        if (hero) templates.push_back(hero->templateId);
    }
    if (!staticTaskVo) return;
    const int32_t bonus = ZuDuiTaskState::Bonus(*staticTaskVo, templates, taskVo.heroTypes);
    ScreenKit::Text(txtMyDamage, std::to_string(staticTaskVo->damage) + "(+" + std::to_string(bonus) + ")");
    ScreenKit::Text(txtTeamDamage, "30");
}

void ZuDuiTaskBar::BtnClick(plat::GameObject* goObj) {
    // The base class is given the bar's own object instead of the tapped button, and gets it even
    // when goObj is null.
    EndlessScrollerBar::BtnClick(gameObject());
    if (!goObj) return;
    if (goObj == btnLingQu.Get()) {
        if (AudioManager::instance) AudioManager::instance->PlayYinXiao("2_ReceiveTaskReward", nullptr, true);
        ZuDuiTaskPacket pkt;
        pkt.operate = ZuDuiTaskPacket::GET_REWARD;
        // Sending does not mark the task as rewarded here; the bar shows that only once a record
        // with reward set passes through Show.
        pkt.taskId = taskVo.taskId;
        ScreenKit::Send(pkt);
    } else if (goObj == btnPaiQian.Get()) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZuDuiTaskInfoPanel);
        if (auto* p = go ? go->GetComponent<ZuDuiTaskInfoPanel>() : nullptr) p->Create(taskVo.taskId);
    }
}

void ZuDuiTaskBar::Update() {
    if (!ifUpdate) return;
    const int64_t now = DataPool::ServerNow();
    plat::UILabel* label = txtProgress.Get();
    if (now < taskVo.endTime) {
        // Each time is cut to whole seconds before subtracting: an end of 10500 and a now of 9900
        // show 10 - 9 = 1, though only 600 remain. Within the last second the clock can read 0
        // while the task still runs.
        if (label) label->SetText(ZuDuiTaskState::Clock(taskVo.endTime / 1000 - now / 1000));
        ScreenKit::Show(imgJingXingZhong, true);
        ScreenKit::Show(btnLingQu, false);
        return;
    }
    // Reached once per countdown, from now equal to endTime onwards; clearing ifUpdate makes later
    // frames return at once.
    if (label) label->gameObject()->SetActive(false);
    ScreenKit::Show(imgJingXingZhong, false);
    ScreenKit::Show(btnLingQu, true);
    ifUpdate = false;
}
