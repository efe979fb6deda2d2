/*
 * Shows one stage target as either an item icon or a battle speed badge. Create passes the reward
 * text to Display, which picks the form, and takes the stage text from StageLabel. Both helpers
 * are static and work on the widgets or level passed in, so the list row uses them too.
 */
#include "campaign/level/TargetReward.h"

#include <vector>

#include "platform/text/Split.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {
} // namespace

void TargetReward::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtLevel", txtLevel);
    v.Field("dropItem", dropItem);
    v.Field("addSpeed", addSpeed);
    v.Field("txtSpeed", txtSpeed);
}

void TargetReward::Start() {
    BindTap(this, gameObject(), "BtnClick", &TargetReward::BtnClick);
}

void TargetReward::Display(const std::string& reward, DropItem* icon, plat::GameObject* badge, plat::UILabel* txtSpeed,
                           plat::UILabel* caption) {
    // The number of "|" parts decides the form: "1|20|5" has three and fills the icon, while "9|2"
    // has two and gives speed "2" with the caption "战斗2倍速".
    const std::vector<std::string> parts = plat::Split(reward, "|");
    if (parts.size() > 2) {
        if (icon) {
            icon->Create(reward, false);
            icon->gameObject()->SetActive(true);
        }
        if (badge) badge->SetActive(false);
        // The speed and caption labels are not touched for an item reward.
        return;
    }
    const std::string speed = parts.size() > 1 ? parts[1] : std::string();
    if (icon) icon->gameObject()->SetActive(false);
    if (badge) badge->SetActive(true);
    if (txtSpeed) txtSpeed->SetText(speed);
    if (caption) caption->SetText("战斗" + speed + "倍速");
}

// An unknown level or missing table gives an empty label, and a name with fewer than three "-"
// parts is returned whole.
std::string TargetReward::StageLabel(int level) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticGameLevelVo* row = t && t->staticGameLevelPool ? t->staticGameLevelPool->GetStaticDataVo(level) : nullptr;
    if (!row) return {};
    std::vector<std::string> parts = plat::Split(row->name, "-");
    if (parts.size() < 3) return row->name;
    return parts[1] + "-" + parts[2];
}

void TargetReward::Create(int level, const std::string& drop) {
    DropItem* icon = dropItem.Get();
    // The speed caption is written into the icon's own name label, which exists only if the icon
    // is bound.
    Display(drop, icon, addSpeed.Get(), txtSpeed.Get(), icon ? icon->txtName.Get() : nullptr);
    if (txtLevel) txtLevel->SetText(StageLabel(level));
}

void TargetReward::BtnClick(plat::GameObject*) {
    ScreenKit::Open(PANEL_ID::TargetRewardPanel);
}
