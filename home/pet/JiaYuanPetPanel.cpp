/*
 * Shows the player's pet with its level, experience and possible finds, and handles feeding.
 * Home-model events lead to ShowView, which looks up the table row for the pet's level; ShowFinds,
 * Feed and PlainFeed all work from that row. Feeding is marked locally in ifFeed as soon as it
 * starts, ahead of the server's answer, and that flag blocks a second feeding and keeps the pet on
 * view.
 */
#include "home/pet/JiaYuanPetPanel.h"

#include <algorithm>
#include <cstdlib>

#include "core/DataPool.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "home/pet/JiaYuanPetRenamePanel.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "platform/text/Split.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanChongWuPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {

constexpr int kIdleKey = 1;

// Null when the tables are not loaded or the level has no row, and callers check for both at once.
const StaticJiaYuanChongWuVo* RowOf(int32_t level) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticJiaYuanChongWuPool ? t->staticJiaYuanChongWuPool->GetStaticDataVo(level) : nullptr;
}

} // namespace

void JiaYuanPetPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("txtExp", txtExp);
    v.Field("txtAdd", txtAdd);
    v.Field("txtGold", txtGold);
    v.Field("imgExp", imgExp);
    v.Field("btnAnPai", btnAnPai);
    v.Field("btnInfo", btnInfo);
    v.Field("btnRename", btnRename);
    v.Field("btnFeed", btnFeed);
    v.Field("objOut", objOut);
    v.Field("tsPet", tsPet);
    v.Field("items", items);
}

void JiaYuanPetPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnAnPai, &btnInfo, &btnRename, &btnFeed})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanPetPanel::BtnClick);
    listeners_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanPetPanel::ShowView));
    const JiaYuanModel* m = JiaYuanModel::Own();
    // A nameTime of 0 means the pet has no name yet. The naming panel opens and nothing is drawn
    // here; the first draw comes with the next home-model event.
    if (m && m->nameTime != 0) return ShowView();
    plat::GameObject* naming = ScreenKit::Open(PANEL_ID::JiaYuanPetRenamePanel);
    if (auto* p = naming ? naming->GetComponent<JiaYuanPetRenamePanel>() : nullptr) p->Create(JiaYuanPetRenamePanel::kFirstName);
}

void JiaYuanPetPanel::OnDestroyed() {
    listeners_.RemoveAll();
    // Cancels the pending return to the idle animation, which FeedStarted registers under this
    // same object.
    if (TimeLine* t = TimeLine::GetInstance()) t->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

SpineHeroView* JiaYuanPetPanel::MakePetView(plat::GameObject* holder, const StaticJiaYuanChongWuVo& row) {
    if (!holder) return nullptr;
    // Empties the holder first, so it never shows two figures.
    Tools::ClearTransFormChild(holder);
    plat::GameObject* go = Tools::CreateSceneObject(kViewTemplate, holder, {0, 0, 0}, {1, 1, 1});
    SpineHeroView* view = go ? go->GetComponent<SpineHeroView>() : nullptr;
    if (!view) return nullptr;
    view->Create(row.icon, -1, 0);
    view->ChangeRanderQ(kPetDepth);
    return view;
}

// Maps a reward type to its place in items. Type 36 gives 1 and type 19 gives 6, so the order of
// the sprites in the layout must match these numbers.
int32_t JiaYuanPetPanel::ItemIndex(int32_t rewardType) {
    switch (rewardType) {
    case 36: return 1;
    case 37: return 2;
    case 18: return 3;
    case 32: return 4;
    case 3: return 5;
    case 19: return 6;
    default: return 0; // gold (1) and any type without an icon of its own
    }
}

void JiaYuanPetPanel::ShowView(const EventParam&) {
    const JiaYuanModel* m = JiaYuanModel::Own();
    if (!m) return;
    // Looked up on each redraw, since the level may have changed.
    staticChongWuVo = RowOf(m->chongwuLevel);
    if (!staticChongWuVo) {
        plat::Log::Error("pet level " + std::to_string(m->chongwuLevel) + " has no row in Config/jiayuanchongwu");
    } else if (!viewMade_) {
        // Set before the figure is made, so a failed attempt is not repeated on each redraw.
        // petView then stays empty, and FeedStarted skips the animation.
        viewMade_ = true; // a level-up keeps this figure until the panel opens again
        petView = plat::Ref<SpineHeroView>(MakePetView(tsPet.Get(), *staticChongWuVo));
    }
    ScreenKit::Literal(txtName, m->chongwuName);
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(m->chongwuLevel));
    if (staticChongWuVo) {
        // With 50 of 200 the text reads "50 / 200" and the bar fills to 0.25. Experience above the
        // need stops at a full bar.
        const int64_t need = staticChongWuVo->needExp;
        ScreenKit::Text(txtExp, std::to_string(m->chongwuExp) + " / " + std::to_string(need));
        // A row without a need shows a full bar rather than dividing by it.
        const float fill = need <= 0 ? 1.0f : std::clamp(float(m->chongwuExp) / float(need), 0.0f, 1.0f);
        if (plat::UISprite* bar = imgExp.Get()) bar->SetFillAmount(fill);
        ScreenKit::Text(txtAdd, "增加农田收获" + std::to_string(staticChongWuVo->farmUpPercent) + "%");
        ScreenKit::Text(txtGold, std::to_string(staticChongWuVo->needGold));
    }
    AITool::SetImgGrey(btnFeed.Get(), m->chongwuTime > 0);
    ShowFinds();
    // The pet counts as out while its end time is set and not yet past. A feeding started on this
    // panel overrides that, so the figure stays visible.
    const bool out = m->chongwuEndTime != 0 && m->chongwuEndTime >= DataPool::ServerNow() && !ifFeed;
    ScreenKit::Show(tsPet, !out);
    ScreenKit::Show(objOut, out);
}

void JiaYuanPetPanel::ShowFinds() {
    // Blackens all icons first, so finds from an earlier level do not stay lit.
    for (const auto& i : items)
        if (plat::UISprite* s = i.Get()) s->SetColor(plat::Color(0, 0, 0, 1));
    if (!staticChongWuVo) return;
    // Entries are separated by # and their fields by |. For "36|5|10|1" the fourth field is not
    // "0", so type 36 lights items[1]. An entry with fewer than four fields counts as possible.
    for (const std::string& entry : plat::Split(staticChongWuVo->wanderReward, "#")) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = plat::Split(entry, "|");
        if (parts.size() > 3 && parts[3] == "0") continue; // not to be found at this level
        char* end = nullptr;
        const long type = std::strtol(parts[0].c_str(), &end, 10);
        // Skips a type that is not wholly a number, such as "3x". The empty test is needed because
        // strtol leaves end on the terminator for an empty text too, which would pass as type 0.
        if (parts[0].empty() || *end != '\0') continue;
        const size_t k = size_t(ItemIndex(int32_t(type)));
        // A layout with fewer icons than the mapping knows is allowed; the extra finds are not
        // shown.
        if (k < items.size())
            if (plat::UISprite* s = items[k].Get()) s->SetColor(plat::Color::White());
    }
}

void JiaYuanPetPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnFeed.Get()) return Feed();
    if (btn == btnAnPai.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanWorkPanel);
    } else if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanPetInfoPanel);
    } else if (btn == btnRename.Get()) {
        plat::GameObject* naming = ScreenKit::Open(PANEL_ID::JiaYuanPetRenamePanel);
        if (auto* p = naming ? naming->GetComponent<JiaYuanPetRenamePanel>() : nullptr) p->Create(JiaYuanPetRenamePanel::kRename);
    }
}

void JiaYuanPetPanel::Feed() {
    const JiaYuanModel* m = JiaYuanModel::Own();
    if (!m || !staticChongWuVo) return;
    // Covers the time between the tap and the server's update, when chongwuTime may still be 0.
    if (ifFeed) return ScreenKit::Tip("一天只能喂一次哦！");
    if (DataPool::ServerNow() < m->chongwuEndTime) return ScreenKit::Tip("宠物在家的时候才能喂养！");
    if (m->chongwuTime != 0) return ScreenKit::Tip("一天只能喂一次哦！");
    if (HomeUi::HasItem(kFood)) {
        plat::Ref<JiaYuanPetPanel> self(this);
        // The first answer spends the food item and the second feeds for gold. The first needs no
        // panel, while the second looks the panel up again in case it has closed.
        ScreenKit::Confirm(
            "背包内发现高级宠物口粮，喂食高级宠物口粮可获得双倍宠物经验，是否立即使用？", plat::ObjRef(gameObject()),
            [] {
                JiaYuanPacket p(JiaYuanPacket::USE_ITEM);
                p.index = kFood;
                p.buildType = 4;
                p.Send();
            },
            [self] {
                if (JiaYuanPetPanel* panel = self.Get()) panel->PlainFeed(true);
            });
        // Runs at once, without waiting for the dialog's answer, so another tap on feed meanwhile
        // gets the tip and no second dialog.
        return FeedStarted();
    }
    PlainFeed(false);
}

void JiaYuanPetPanel::PlainFeed(bool fromDialog) {
    const DataPool* pool = DataPool::instance;
    if (!pool || !staticChongWuVo) return;
    // Gold equal to the price is enough: 500 against a need of 500 goes through.
    if (int64_t(pool->roleVo.gold) < staticChongWuVo->needGold) {
        ScreenKit::Tip("金币不足");
        // The dialog marked the panel fed before its answer; nothing went out after all.
        if (fromDialog) {
            // Lets the player feed again, and the redraw shows the pet as in or out without the
            // flag.
            ifFeed = false;
            ShowView();
        }
        return;
    }
    JiaYuanPacket(JiaYuanPacket::PET_FEED).Send();
    // After the dialog the flag and the animation are already set, so they are not started twice.
    if (!fromDialog) FeedStarted();
}

void JiaYuanPetPanel::FeedStarted() {
    // Set before the figure is checked, so a panel without one still blocks a second feeding.
    ifFeed = true;
    SpineHeroView* view = petView.Get();
    if (!view) return;
    view->ChangeAnimate("Attack01", 1, true);
    plat::Ref<JiaYuanPetPanel> self(this);
    const TimeLineCall idle = TimeLineCall::Keyed(this, kIdleKey, [self](const EventParam&) {
        if (JiaYuanPetPanel* p = self.Get())
            if (SpineHeroView* v = p->petView.Get()) v->ChangeAnimate("Idle", 0, true);
    });
    // Returns the pet to idle after kFeedAnimTime. The game object is passed as owner so that
    // OnDestroyed can cancel the event.
    if (TimeLine* t = TimeLine::GetInstance()) t->AddTimeEvent(idle, kFeedAnimTime, {}, plat::ObjRef(gameObject()));
}
