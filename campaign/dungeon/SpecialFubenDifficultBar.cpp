/*
 * Shows the next difficulty of one dungeon type beside the highest cleared one, and sends the
 * fight and sweep requests. Create takes the type from the row data and calls Show, which runs
 * again on every FubenTeShuModel::kPd message. Show caches level, time, buyTime and the table row
 * vo, and ClickBtn works from those cached values instead of asking the model again. A fight
 * disables its own button, and the next Show enables it.
 */
#include "campaign/dungeon/SpecialFubenDifficultBar.h"

#include "campaign/dungeon/DailyUi.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/dungeon/DailyRowUi.h"
#include "campaign/dungeon/FuBenTeShuPacket.h"
#include "campaign/dungeon/FubenTeShuModel.h"
#include "campaign/dungeon/SpecialFuBenPurchase.h"
#include "core/DataPool.h"
#include "core/LanguageTool.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticSpecialFuBenPool.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

const FubenTeShuModel* Model() { return DataPool::instance ? DataPool::instance->fubenTeShuModel.get() : nullptr; }

const StaticSpecialFuBenPool* Pool() {
    return StaticDataPool::instance ? StaticDataPool::instance->staticSpecialFuBenPool.get() : nullptr;
}

// An item reward (type 5) reads as an experience card by name and cannot be tapped; anything
// else shows its count. The double mark follows the label shown.
void IconRule(DropItem* icon, plat::GameObject* mark, const std::string& entry) {
    if (!icon) return;
    // True only when the entry starts with "5|": searching backwards from position 0 can match
    // nowhere else, so an entry starting with "15|" does not count.
    const bool item = entry.rfind("5|", 0) == 0;
    ScreenKit::Clickable(icon->gameObject(), !item);
    if (plat::UILabel* name = icon->txtName.Get()) {
        name->gameObject()->SetActive(item);
        if (item) name->SetText("经验卡");
    }
    if (plat::UILabel* num = icon->txtNum.Get()) num->gameObject()->SetActive(!item);
    // Placed after the labels have been switched, because the mark is positioned by whichever
    // label is now showing.
    DailyRowUi::PlaceMark(mark, icon, item, 31);
}

} // namespace

void SpecialFubenDifficultBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtNanDu", txtNanDu);
    v.Field("iconDrop", iconDrop);
    v.Field("groupLast", groupLast);
    v.Field("txtNanDuLast", txtNanDuLast);
    v.Field("iconDropLast", iconDropLast);
    v.Field("shuangbei0", shuangbei0);
    v.Field("shuangbei1", shuangbei1);
    v.Field("btnAttack", btnAttack);
    v.Field("btnSaoDang", btnSaoDang);
    v.Field("txtTime", txtTime);
}

void SpecialFubenDifficultBar::Start() {
    EndlessScrollerBar::Start();
    for (plat::GameObject* go : {btnAttack.Get(), btnSaoDang.Get(), txtTime.Get()})
        if (go)
            BindTap(this, go, "ClickBtn", &SpecialFubenDifficultBar::ClickBtn);
    listeners_.Add(FubenTeShuModel::kPd, CallBackFunctionWithObject(this, &SpecialFubenDifficultBar::Show));
}

void SpecialFubenDifficultBar::OnDestroyed() {
    listeners_.RemoveAll();
    EndlessScrollerBar::OnDestroyed();
}

void SpecialFubenDifficultBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // Data that is not an int leaves fubenType as it was, and the row is still drawn.
    if (const int* t = std::any_cast<int>(&data)) fubenType = *t;
    Show();
}

void SpecialFubenDifficultBar::Show(const EventParam&) {
    // Undoes the disabling in ClickBtn, so the fight button comes back with the next progress
    // message.
    ScreenKit::Clickable(btnAttack.Get(), true);
    const FubenTeShuModel* m = Model();
    // Without a model all three values are 0, so a tap on the fight button ends in the tip about
    // missing attempts.
    buyTime = m ? m->getBuyTimesByType(fubenType) : 0;
    level = m ? m->getLevelByType(fubenType) : 0;
    time = m ? m->getTimesByType(fubenType) : 0;
    // The row to fight next, looked up again on each Show. It may be null, so every later use of
    // vo has a fallback or a check.
    vo = DailyRowUi::NextRow(Pool(), fubenType, level);
    if (!vo)
        plat::Log::Error("SpecialFubenDifficultBar: Config/TeShuFuBen has no row of type " + std::to_string(fubenType) +
                         " at level " + std::to_string(level) + " or " + std::to_string(level + 1));
    // Without a row the title still shows the number after the cleared level: level 4 reads as
    // difficulty 5.
    ScreenKit::Text(txtNanDu, "难度" + std::to_string(vo ? vo->level : level + 1));
    // Level 0 means nothing is cleared yet, so there is no earlier row and groupLast is hidden. At
    // level 4 it shows the reward of difficulty 4.
    const StaticSpecialFubenVo* last = level != 0 && Pool() ? Pool()->GetStaticDataVo(fubenType, level) : nullptr;
    ScreenKit::Show(groupLast, last != nullptr);
    if (last) {
        ScreenKit::Text(txtNanDuLast, "难度" + std::to_string(last->level));
        const std::string entry = DailyUi::FirstDrop(last->firstDrop, false);
        DailyRowUi::ShowDrop(iconDropLast.Get(), entry);
        IconRule(iconDropLast.Get(), shuangbei1.Get(), entry);
    }
    const std::string entry = vo ? DailyUi::FirstDrop(vo->firstDrop, false) : std::string();
    DailyRowUi::ShowDrop(iconDrop.Get(), entry);
    IconRule(iconDrop.Get(), shuangbei0.Get(), entry);
    // Both marks are positioned by IconRule first; their visibility is set last, so DoubleSystem
    // alone decides whether they show.
    const bool twice = DailyHooks::DoubleSystem(1);
    ScreenKit::Show(shuangbei0, twice);
    ScreenKit::Show(shuangbei1, twice);
}

void SpecialFubenDifficultBar::ClickBtn(plat::GameObject* button) {
    if (!button) return;
    // Taps are told apart by object name, not by reference. The objects bound in Start must keep
    // these three names, or their taps fall through and do nothing.
    const std::string& name = button->name();
    if (name == "btnSaoDang") {
        DailyUi::AskSweep(time, RefCallback(this, &SpecialFubenDifficultBar::OnSaoDangConfirm));
    } else if (name == "txtTime") {
        DailyUi::OfferAttempts(this, buyTime);
    } else if (name == "btnAttack") {
        if (time < 1) {
            ScreenKit::Tip("挑战次数不足");
            return;
        }
        // The packet, the pool fields and the report below all read vo, so without a row the tap
        // ends before anything is sent.
        if (!vo) return;
        FuBenTeShuPacket pkt(FuBenTeShuPacket::Operate_Attack, vo->fubenType);
        ScreenKit::Send(pkt);
        ScreenKit::Sound("18_Challenge");
        if (DataPool* pool = DataPool::instance) {
            // Leaves the type and the map name of the chosen fight in the shared DataPool, where
            // they outlive this row.
            pool->fubenhuodongNow = fubenType;
            pool->fubenhuodongImg = vo->mapName;
        }
        // Blocks a second fight request from a repeated tap until Show runs again.
        ScreenKit::Clickable(button, false);
        const std::string fbName = LanguageTool::GetTeShuFuBenName(fubenType, 0);
        const std::string difficulty = std::to_string(vo->level);
        DailyUi::QuestStart(fbName + difficulty, fbName, difficulty);
    }
}

void SpecialFubenDifficultBar::OnSaoDangConfirm(const EventParam&) {
    // The row's own type is used when there is one; otherwise the type given to Create, so a sweep
    // can be sent without a next row.
    FuBenTeShuPacket pkt(FuBenTeShuPacket::Operate_SaoDang, vo ? vo->fubenType : fubenType);
    ScreenKit::Send(pkt);
    ScreenKit::Sound("25_ContinuousChallenge");
}

void SpecialFubenDifficultBar::OnBuyConfirm(int count) { SpecialFuBenPurchase(fubenType, count); }
