/*
 * Fills the row that unfolds under a daily dungeon and handles its fight, sweep and buy taps.
 * Create takes the dungeon type from the list and Show copies that type's counts from the model
 * into the row, then looks up the table row to fight next. ClickBtn works from those copies, so
 * they are as fresh as the last Show, which runs again on each daily dungeon message. Sweeping and
 * buying send their packets from separate confirm methods, while a fight is sent straight from the
 * tap.
 */
#include "campaign/dungeon/EverydayFubenDifficultBar.h"

#include "campaign/dungeon/DailyUi.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/dungeon/DailyRowUi.h"
#include "campaign/dungeon/EverydayFuBenPurchase.h"
#include "campaign/dungeon/FuBenHuoDongPacket.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "core/DataPool.h"
#include "core/LanguageTool.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFuBenPool.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

const FubenHuoDongModel* Model() {
    return DataPool::instance ? DataPool::instance->fubenHuoDongModel.get() : nullptr;
}

const StaticFuBenPool* Pool() {
    return StaticDataPool::instance ? StaticDataPool::instance->staticFuBenPool.get() : nullptr;
}

// The herb dungeon's rewards always show the herb picture.
void HerbPicture(DropItem* icon) {
    plat::UITexture* tex = icon ? icon->icon.Get() : nullptr;
    if (!tex) return;
    const AssetPtr pic = ResourceManager::GetPublicIcon("yaocao");
    // Falls back to the bare picture name when the resource is missing or is not a texture.
    tex->SetTexture(pic && pic->kind == plat::AssetKind::Texture ? pic->name : std::string("yaocao"));
}

} // namespace

void EverydayFubenDifficultBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtNanDu", txtNanDu);
    v.Field("iconDrop", iconDrop);
    v.Field("groupLast", groupLast);
    v.Field("txtNanDuLast", txtNanDuLast);
    v.Field("iconDropLast", iconDropLast);
    v.Field("shuangbei0", shuangbei0);
    v.Field("shuangbei1", shuangbei1);
    v.Field("txtTime", txtTime);
    v.Field("btnAttack", btnAttack);
    v.Field("btnSaoDang", btnSaoDang);
}

void EverydayFubenDifficultBar::Start() {
    EndlessScrollerBar::Start();
    auto bind = [this](plat::GameObject* go) {
        if (go)
            BindTap(this, go, "ClickBtn", &EverydayFubenDifficultBar::ClickBtn);
    };
    bind(btnAttack.Get());
    bind(btnSaoDang.Get());
    // The attempts label is tappable too; ClickBtn tells the three apart by object name, so
    // renaming one of them in the prefab disables its tap.
    if (plat::UILabel* l = txtTime.Get()) bind(l->gameObject());
    listeners_.Add(FubenHuoDongModel::kPd, CallBackFunctionWithObject(this, &EverydayFubenDifficultBar::Show));
}

void EverydayFubenDifficultBar::OnDestroyed() {
    listeners_.RemoveAll();
    EndlessScrollerBar::OnDestroyed();
}

void EverydayFubenDifficultBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null unless the data is exactly an int, and the old type
    // then stays.
    if (const int* t = std::any_cast<int>(&data)) fubenType = *t;
    Show();
}

void EverydayFubenDifficultBar::Show(const EventParam&) {
    // Undoes the lock ClickBtn puts on the fight button, so any refresh makes it tappable again.
    ScreenKit::Clickable(btnAttack.Get(), true);
    const FubenHuoDongModel* m = Model();
    buyTime = m ? m->GetBuyTimeByType(fubenType) : 0;
    level = m ? m->GetLevelByType(fubenType) : 0;
    time = m ? m->GetTimeByType(fubenType) : 0;
    ScreenKit::Text(txtTime, std::to_string(time) + "/3");
    vo = DailyRowUi::NextRow(Pool(), fubenType, level);
    if (!vo) {
        // Without a table row the reward and the cleared group are blanked, and the null vo makes
        // a fight tap do nothing. The title still counts up from the model: cleared level 4 shows
        // as 5.
        plat::Log::Error("EverydayFubenDifficultBar: Config/FuBen has no row of type " + std::to_string(fubenType) +
                         " at level " + std::to_string(level) + " or " + std::to_string(level + 1));
        ScreenKit::Text(txtNanDu, "难度" + std::to_string(level + 1));
        ScreenKit::Show(groupLast, false);
        DailyRowUi::ShowDrop(iconDrop.Get(), "");
        ScreenKit::Show(shuangbei0, false);
        ScreenKit::Show(shuangbei1, false);
        return;
    }
    ScreenKit::Text(txtNanDu, "难度" + std::to_string(vo->level));
    // The cleared group needs a difficulty below the one on offer. With level 3 cleared and row 4
    // on offer, row 3 fills it; when row 1 is on offer the group is hidden.
    const StaticFuBenVo* last = vo->level == 1 || !Pool() ? nullptr : Pool()->GetStaticDataVo(fubenType, level);
    ScreenKit::Show(groupLast, last != nullptr);
    if (last) {
        ScreenKit::Text(txtNanDuLast, "难度" + std::to_string(last->level));
        DailyRowUi::ShowDrop(iconDropLast.Get(), DailyUi::FirstDrop(last->firstDrop, true));
    }
    DailyRowUi::ShowDrop(iconDrop.Get(), DailyUi::FirstDrop(vo->firstDrop, true));
    // Runs after both ShowDrop calls so that the herb picture replaces whatever icon they set.
    if (fubenType == 5) {
        HerbPicture(iconDrop.Get());
        HerbPicture(iconDropLast.Get());
    }
    const bool twice = DailyHooks::DoubleSystem(0);
    ScreenKit::Show(shuangbei0, twice);
    ScreenKit::Show(shuangbei1, twice);
    if (twice) {
        DailyRowUi::PlaceMark(shuangbei0.Get(), iconDrop.Get(), false, 0);
        DailyRowUi::PlaceMark(shuangbei1.Get(), iconDropLast.Get(), false, 0);
    }
}

void EverydayFubenDifficultBar::ClickBtn(plat::GameObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    if (name == "btnAttack") {
        // Uses the count from the last Show, so a tap with no attempts left ends here without a
        // request.
        if (time < 1) {
            ScreenKit::Tip("挑战次数不足");
            return;
        }
        if (!vo) return;
        FuBenHuoDongPacket pkt(FuBenHuoDongPacket::Operate_Attack, vo->fubenType);
        ScreenKit::Send(pkt);
        ScreenKit::Sound("18_Challenge");
        // Records which dungeon the fight belongs to, for code outside this row.
        if (DataPool::instance) DataPool::instance->fubenhuodongNow = fubenType;
        // Blocks a second fight request from a repeated tap until the next Show.
        ScreenKit::Clickable(button, false);
        const std::string fbName = LanguageTool::GetFuBenName(fubenType, 0);
        const std::string difficulty = std::to_string(vo->level);
        DailyUi::QuestStart(fbName + difficulty, fbName, difficulty);
    } else if (name == "btnSaoDang") {
        DailyUi::AskSweep(time, RefCallback(this, &EverydayFubenDifficultBar::OnSaoDangConfirm));
    } else if (name == "txtTime") {
        DailyUi::OfferAttempts(this, buyTime);
    }
}

void EverydayFubenDifficultBar::OnSaoDangConfirm(const EventParam&) {
    // Sweeping does not depend on a next row: without one, the type given by the list is sent.
    FuBenHuoDongPacket pkt(FuBenHuoDongPacket::Operate_SaoDang, vo ? vo->fubenType : fubenType);
    ScreenKit::Send(pkt);
}

void EverydayFubenDifficultBar::OnBuyConfirm(int count) { EverydayFuBenPurchase(fubenType, count); }
