/*
 * Fills one dungeon row from the player's progress and routes its taps. Create stores the type and
 * the tap callback from the row data and calls Show, which also runs on every FubenTeShuModel::kPd
 * message, so attempts, lock colour and reward preview follow the model. Show leaves buyTime,
 * sysId and staticFuBenVo behind for BtnClick to use, so it has to run before a tap can act on the
 * right values. A tap on the row itself goes to the callback, which the owning list supplies.
 */
#include "campaign/dungeon/SpecialFuBenBar.h"

#include <algorithm>

#include "ui/panels/args/BuZhenArgs.h"
#include "campaign/dungeon/DailyUi.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/dungeon/DailyRowUi.h"
#include "campaign/dungeon/FubenTeShuModel.h"
#include "campaign/dungeon/SpecialFuBenInfoPanel.h"
#include "campaign/dungeon/SpecialFuBenPurchase.h"
#include "core/DataPool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticSpecialFuBenPool.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/BuZhenArgs.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

struct Look {
    const char* name;
    const char* rule;
    const char* sprite;
};
// Indexed by type - 1, so the order must stay types 1, 2, 3. Type 2, for example, takes the second
// entry with sprite fbwl.
const Look kLooks[] = {
    {"美女副本", "所有伙伴可进入，非美女伙伴总属性降低50 %", "fbmv"},
    {"亡灵副本", "所有伙伴可进入，非亡灵伙伴总属性降低50 %", "fbwl"},
    {"恶魔副本", "所有伙伴可进入，非恶魔伙伴总属性降低50 %", "fbem"},
};

const FubenTeShuModel* Model() { return DataPool::instance ? DataPool::instance->fubenTeShuModel.get() : nullptr; }

const StaticSpecialFuBenPool* Pool() {
    return StaticDataPool::instance ? StaticDataPool::instance->staticSpecialFuBenPool.get() : nullptr;
}

} // namespace

void SpecialFuBenBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("bg", bg);
    v.Field("txtFuBenName", txtFuBenName);
    v.Field("imgXianZhi", imgXianZhi);
    v.Field("txtTime", txtTime);
    v.Field("dropItem", dropItem);
    v.Field("btnBuZhen", btnBuZhen);
    v.Field("btnInfo", btnInfo);
}

void SpecialFuBenBar::Start() {
    EndlessScrollerBar::Start();
    auto bind = [this](plat::GameObject* go) {
        if (go)
            BindTap(this, go, "BtnClick", &SpecialFuBenBar::BtnClick);
    };
    if (plat::UILabel* l = txtTime.Get()) bind(l->gameObject());
    bind(btnBuZhen.Get());
    bind(btnInfo.Get());
    listeners_.Add(FubenTeShuModel::kPd, CallBackFunctionWithObject(this, &SpecialFuBenBar::Show));
}

void SpecialFuBenBar::OnDestroyed() {
    listeners_.RemoveAll();
    EndlessScrollerBar::OnDestroyed();
}

void SpecialFuBenBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null for data of another type; the row then keeps its
    // current type and callback and is still drawn.
    if (const auto* d = std::any_cast<SpecialFuBenBarData>(&data)) {
        type = d->type;
        callback = d->callback;
    }
    Show();
}

void SpecialFuBenBar::Show(const EventParam&) {
    const FubenTeShuModel* m = Model();
    // Without a model the level, the purchase count and the attempts all read as 0, so the label
    // shows 0/3.
    const int level = m ? m->getLevelByType(type) : 0;
    buyTime = m ? m->getBuyTimesByType(type) : 0;
    ScreenKit::Text(txtTime, std::to_string(m ? m->getTimesByType(type) : 0) + "/3");
    // The row previews at most the reward after difficulty 10.
    staticFuBenVo = DailyRowUi::NextRow(Pool(), type, std::min(level, 10));
    // Guards the table index: a type outside 1 to 3 leaves name, rule and background sprite
    // unchanged.
    if (type >= 1 && type <= 3) {
        const Look& look = kLooks[type - 1];
        ScreenKit::Text(txtFuBenName, look.name);
        ScreenKit::Text(imgXianZhi, look.rule);
        if (plat::UISprite* s = bg.Get()) s->SetSpriteName(look.sprite);
    }
    DailyRowUi::ShowDrop(dropItem.Get(), staticFuBenVo ? DailyUi::FirstDrop(staticFuBenVo->firstDrop, false) : "");
    ScreenKit::Show(btnInfo, true);
    if (plat::UILabel* l = txtTime.Get()) l->gameObject()->SetActive(true);
    if (plat::UILabel* l = imgXianZhi.Get()) l->gameObject()->SetActive(true);
    // Type 1 has no lock. BtnClick tests the same condition for types 2 and 3, so the black colour
    // and the refusal to unfold must be changed together.
    const bool locked = (type == 2 || type == 3) && !FubenTeShuModel::Unlocked(type);
    // White is set explicitly because the same row can go from locked to unlocked on a later Show.
    if (plat::UISprite* s = bg.Get()) s->SetColor(locked ? plat::Color(0, 0, 0, 1) : plat::Color(1, 1, 1, 1));
    // Types 1, 2 and 3 give ids 2, 3 and 4, which the line-up button passes on in BuZhenArgs.
    sysId = type + 1;
    ScreenKit::Show(btnBuZhen, true);
}

void SpecialFuBenBar::BtnClick(plat::GameObject* button) {
    EndlessScrollerBar::BtnClick(button);
    if (!button) return;
    if (txtTime && button == txtTime->gameObject()) {
        DailyUi::OfferAttempts(this, buyTime);
    } else if (button == gameObject()) {
        // A locked row stops here with a tip naming the stage to clear, so the callback never
        // receives a locked type.
        if (type == 3 && !FubenTeShuModel::Unlocked(3)) {
            ScreenKit::Tip("通关5-200解锁");
            return;
        }
        if (type == 2 && !FubenTeShuModel::Unlocked(2)) {
            ScreenKit::Tip("通关4-150解锁");
            return;
        }
        if (callback) callback(type);
    } else if (button == btnBuZhen.Get()) {
        ScreenKit::Open(BuZhenArgs{sysId});
    } else {
        // Reached by btnInfo and by any button not matched above. Without a table row the panel
        // gets an empty hero list.
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::SpecialFuBenInfoPanel);
        if (auto* info = go ? go->GetComponent<SpecialFuBenInfoPanel>() : nullptr)
            info->Create(staticFuBenVo ? staticFuBenVo->heroIds : std::vector<int32_t>{});
    }
}

void SpecialFuBenBar::OnBuyConfirm(int count) {
    ScreenKit::Sound("19_BuyTimeSuccess");
    SpecialFuBenPurchase(type, count);
}
