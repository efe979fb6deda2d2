/*
 * Runs two overlays on one component: a level-up banner that destroys its own object after
 * levelUpTim, and a rolling power count that closes the managed panel after zhanliUpTim. OnRecord
 * starts the count with the first rise and adds later ones to the target. Update turns the elapsed
 * time and the current target into the label's text, while CreateShuXing lays out attribute rows
 * and moves the count.
 */
#include "campaign/level/LevelUpAnimPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "campaign/level/RollingNumber.h"
#include "campaign/level/ShuXingUpTip.h"
#include "core/TimeLine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/PatchHooks.h"
#include "startup/config/AttributeVo.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

namespace {
constexpr const char* kRowTemplate = "UI/GameLevelPanel/ShuXingUpTip";
constexpr float kBgExtra = 73;
} // namespace

void LevelUpAnimPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("tsShuXing", tsShuXing);
    v.Field("shuxingBg", shuxingBg);
    v.Field("txtZhanLi", txtZhanLi);
    v.Field("groupZhanLi", groupZhanLi);
    v.Field("groupZhuJue", groupZhuJue);
    v.Field("groupHuoBan", groupHuoBan);
    v.Field("levelUpTim", levelUpTim);
    v.Field("zhanliUpTim", zhanliUpTim);
}

void LevelUpAnimPanel::OnCreated() {
    BasePanel::OnCreated();
    if (txtZhanLi) txtZhanLi->SetText("");
    for (auto* g : {groupZhanLi.Get(), groupZhuJue.Get(), groupHuoBan.Get()})
        if (g) g->SetActive(false);
}

void LevelUpAnimPanel::CreateLevelUp(bool ifMain_) {
    PATCH_HOOK("LevelUpAnimPanel.CreateLevelUp", this, ifMain_);
    ifMain = ifMain_;
    if (groupZhuJue) groupZhuJue->SetActive(ifMain);
    if (groupHuoBan) groupHuoBan->SetActive(!ifMain);
    // The banner is a child of the campaign screen, not a managed panel: it removes itself.
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &LevelUpAnimPanel::DestroySelf), levelUpTim, {}, gameObject());
}

void LevelUpAnimPanel::OnRecord(const LevelUpAnimArgs& record) {
    // Rises of 100 and then 50 make one count towards 150, still on the first close timer.
    if (counting_) AddTotal(record.rise);
    else StartTotalZhanLi(record.rise);
}

void LevelUpAnimPanel::StartTotalZhanLi(int32_t zhanli_) {
    counting_ = true;
    PATCH_HOOK("LevelUpAnimPanel.StartTotalZhanLi", this, double(zhanli_));
    // CreateShuXing shows this background again, so it has to run after this method, not before.
    if (shuxingBg) shuxingBg->gameObject()->SetActive(false);
    zhanli = zhanli_;
    if (groupZhanLi) groupZhanLi->SetActive(true);
    // Holds elapsed seconds, not an index; zero makes the count roll from its beginning.
    nowSpeedIndex = 0;
    ifUpdate = true;
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &LevelUpAnimPanel::CloseSelf), zhanliUpTim, {}, gameObject());
}

void LevelUpAnimPanel::AddTotal(int32_t rise) {
    PATCH_HOOK("LevelUpAnimPanel.AddTotal", this, double(rise));
    // Summed in 64 bits so the cap works: 2147483600 plus 100 stops at 2147483647 instead of
    // overflowing.
    const int64_t sum = int64_t(zhanli) + rise;
    zhanli = int32_t(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

void LevelUpAnimPanel::CreateShuXing(const std::vector<AttributeVo>& atts) {
    plat::GameObject* parent = tsShuXing ? tsShuXing->gameObject() : nullptr;
    if (!parent) return;
    for (size_t i = 0; i < atts.size(); ++i) {
        plat::GameObject* row = PanelLoader::Instantiate(kRowTemplate, parent);
        // A failed load ends the whole layout: rows already made stay, but the height, background
        // and count position are left unchanged.
        if (!row) {
            plat::Log::Error(std::string("LevelUpAnimPanel: ") + kRowTemplate + " did not load");
            return;
        }
        row->SetLocalPosition({0, -kRowStep * float(i), 0});
        // Values are cut toward zero, so 12.9 shows as 12; the flag is true for the second, fourth
        // and further even rows.
        if (auto* tip = row->GetComponent<ShuXingUpTip>())
            tip->Create(atts[i].attLogic, int32_t(std::trunc(atts[i].attValue)), i % 2 == 1);
    }
    const int height = int(kRowStep) * int(atts.size());
    tsShuXing->SetHeight(height);
    if (shuxingBg) {
        shuxingBg->SetHeight(height + int(kBgExtra));
        shuxingBg->gameObject()->SetActive(true);
    }
    if (groupZhanLi) groupZhanLi->SetLocalPosition({0, 180, 0});
}

void LevelUpAnimPanel::Update() {
    if (!ifUpdate || !txtZhanLi) return;
    plat::Runtime* rt = plat::Runtime::Current();
    // The target is read anew on each frame, so a rise from AddTotal shows without restarting the
    // clock.
    nowSpeedIndex += rt ? float(rt->clock().deltaTime) : 0.f;
    txtZhanLi->SetText(std::to_string(RollingNumber::At(zhanli, nowSpeedIndex)));
}

void LevelUpAnimPanel::DestroySelf(const EventParam&) {
    if (plat::Runtime* rt = plat::Runtime::Current()) rt->Destroy(gameObject());
}

void LevelUpAnimPanel::CloseSelf(const EventParam&) {
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::LevelUpAnimPanel);
}
