/*
 * Draws one row of the daily dungeon list and handles its taps. Create takes the type and callback
 * from the list data and calls Show, which also runs on model updates; Show leaves buyTime and
 * ifOpen behind for ClickBtn. A tap on the background enters an open dungeon or names a closed
 * one's day, and a tap on the count offers more attempts, which end in OnBuyConfirm.
 */
#include "campaign/dungeon/EverydayFuBenBar.h"

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/dungeon/DailyUi.h"
#include "campaign/dungeon/EverydayFuBenPurchase.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "core/DataPool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "ui/text/AITool.h"

namespace {

struct Look {
    const char* sprite;
    const char* name;
    int grade;
    const char* day;
    const char* icon;
};

// Indexed by type - 1, so the order matters: type 3 reads kLooks[2], the Wednesday dungeon.
// ShowLabelAndText lets only 1 to 6 through, matching the six entries.
const Look kLooks[] = {
    {"meiri_jbbbg", "金币副本", 5, "周一开启", "jinbibi01"}, {"meiri_jybg", "经验副本", 2, "周二开启", "jingyan"},
    {"meiri_jbbg", "羁绊副本", 3, "周三开启", "jiban"},      {"meiri_rlbg", "熔炼副本", 6, "周四开启", "ronglianzhi"},
    {"meiri_yjbg", "草药副本", 4, "周五开启", "yaocao"},     {"meiri_xjbg", "血精石副本", 6, "周六开启", "xuejingshi"},
};

const plat::Color kWhite(1, 1, 1, 1);
const plat::Color kBlack(0, 0, 0, 1);

const FubenHuoDongModel* Model() {
    return DataPool::instance ? DataPool::instance->fubenHuoDongModel.get() : nullptr;
}

void SetIcon(const plat::Ref<plat::UITexture>& ref, const std::string& name) {
    plat::UITexture* tex = ref.Get();
    if (!tex) return;
    const AssetPtr pic = name.empty() ? nullptr : ResourceManager::GetPublicIcon(name);
    // When the lookup gives no asset, or one that isn't a texture, the plain name is passed on
    // instead.
    tex->SetTexture(pic && pic->kind == plat::AssetKind::Texture ? pic->name : name);
}

} // namespace

void EverydayFuBenBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("bgSprite", bgSprite);
    v.Field("txtFuBenName", txtFuBenName);
    v.Field("kaifangwenzi", kaifangwenzi);
    v.Field("iconTexture", iconTexture);
    v.Field("txtTime", txtTime);
}

void EverydayFuBenBar::Start() {
    EndlessScrollerBar::Start();
    // The casts give both widgets one pointer type, which the braced list needs for its element
    // type to be deduced.
    for (plat::Widget* w : {static_cast<plat::Widget*>(bgSprite.Get()), static_cast<plat::Widget*>(txtTime.Get())})
        if (w)
            BindTap(this, w->gameObject(), "ClickBtn", &EverydayFuBenBar::ClickBtn);
    listeners_.Add(FubenHuoDongModel::kPd, CallBackFunctionWithObject(this, &EverydayFuBenBar::Show));
}

void EverydayFuBenBar::OnDestroyed() {
    listeners_.RemoveAll();
    EndlessScrollerBar::OnDestroyed();
}

void EverydayFuBenBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // Data of another type leaves type and callback as they were; the row is redrawn all the same.
    if (const auto* d = std::any_cast<EverydayFuBenBarData>(&data)) {
        type = d->type;
        callback = d->callback;
    }
    Show();
}

void EverydayFuBenBar::Show(const EventParam&) {
    const FubenHuoDongModel* m = Model();
    // Counts are read only for a positive type, and without a model they show as 0/3.
    if (type > 0) {
        buyTime = m ? m->GetBuyTimeByType(type) : 0;
        if (plat::UILabel* l = txtTime.Get()) l->SetText(std::to_string(m ? m->GetTimeByType(type) : 0) + "/3");
    }
    // This sets the name's grade colour, so it has to run before the closed state below replaces
    // that colour.
    ShowLabelAndText(type);
    ifOpen = m && m->IsOpen(type);
    const plat::Color tint = ifOpen ? kWhite : kBlack;
    if (plat::UISprite* bg = bgSprite.Get()) bg->SetColor(tint);
    if (plat::UITexture* icon = iconTexture.Get()) icon->SetColor(tint);
    if (plat::UILabel* l = txtTime.Get()) l->gameObject()->SetActive(ifOpen);
    if (plat::UILabel* l = kaifangwenzi.Get()) l->gameObject()->SetActive(!ifOpen);
    if (!ifOpen)
        if (plat::UILabel* l = txtFuBenName.Get()) l->SetColor(AITool::GetHeroNameColor(1));
}

void EverydayFuBenBar::ShowLabelAndText(int t) {
    if (t >= 1 && t <= 6) {
        const Look& look = kLooks[t - 1];
        if (plat::UISprite* bg = bgSprite.Get()) bg->SetSpriteName(look.sprite);
        if (plat::UILabel* l = txtFuBenName.Get()) {
            l->SetText(look.name);
            l->SetColor(AITool::GetHeroNameColor(look.grade));
        }
        if (plat::UILabel* l = kaifangwenzi.Get()) l->SetText(look.day);
        SetIcon(iconTexture, look.icon);
    } else if (t == 7) {
        // Type 7 has no entry in kLooks: its texts are set here, while the background sprite and
        // the name's grade colour are left alone.
        if (plat::UILabel* l = txtFuBenName.Get()) l->SetText("副本全开啊哈");
        if (plat::UILabel* l = kaifangwenzi.Get()) l->SetText("周1234567开启");
        SetIcon(iconTexture, "");
    } else {
        SetIcon(iconTexture, "");
    }
}

void EverydayFuBenBar::ClickBtn(plat::GameObject* button) {
    if (!button) return;
    // The reference is tested first because gameObject() is called through it.
    if (bgSprite && button == bgSprite->gameObject()) {
        if (ifOpen) {
            if (callback) callback(type);
        } else {
            ScreenKit::Tip("周" + std::to_string(type) + "开启");
        }
    } else if (txtTime && button == txtTime->gameObject()) {
        // Show hides this label on closed rows, so the purchase is offered on open ones. With
        // buyTime 1 the dialog allows 3 - 1 = 2 more, and at 3 a tip appears instead.
        DailyUi::OfferAttempts(this, buyTime);
    }
}

// OfferAttempts calls this only while the row still exists. type is read now, at the confirmation,
// not when the dialog was opened.
void EverydayFuBenBar::OnBuyConfirm(int count) {
    ScreenKit::Sound("19_BuyTimeSuccess");
    EverydayFuBenPurchase(type, count);
}
