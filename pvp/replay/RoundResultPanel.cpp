/*
 * Shows the outcome of one round and, on being destroyed, closes the battle viewer. FillFromBattle
 * hooks the battle layer's calls to the popup: ShowInfo brings the heroes that decide whether the
 * damage button shows, and Create brings the record and round. Create works on its own copy of the
 * record, which BtnClick later hands to the damage panel.
 */
#include "pvp/replay/RoundResultPanel.h"

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "ui/panels/args/BossBattleDamageArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/TextMeasurer.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"

namespace {
// White leaves the widget at full brightness for the winner; opaque black darkens the loser's.
template <class W>
void Tint(const plat::Ref<W>& w, bool light) {
    if (W* x = w.Get()) x->SetColor(light ? plat::Color{1, 1, 1, 1} : plat::Color{0, 0, 0, 1});
}
} // namespace

void RoundResultPanel::HeroHead(const plat::Ref<plat::UITexture>& tex, int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    // Both the data pool and its hero pool are checked, so a call before they exist changes
    // nothing.
    if (const StaticHeroVo* h = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr)
        ScreenKit::HeroIcon(tex, h->icon);
}

void RoundResultPanel::FillFromBattle(PANEL_ID id) {
    BattlePanel::resultHooks.AddFill([id](PANEL_ID opened, plat::GameObject* panel, const std::string& call, const BattleResultArgs& args) {
        // False means the call was not for this popup: another panel id, no panel, or a panel
        // without this component.
        auto* popup = opened == id && panel ? panel->GetComponent<RoundResultPanel>() : nullptr;
        if (!popup) return false;
        if (call == "ShowInfo") popup->ShowInfo(args.role);
        else if (call == "Create") popup->Create(args.record, args.round);
        // Once the popup is found the call counts as taken, even if its name is neither of the two
        // above.
        return true;
    });
}

void RoundResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtRound", txtRound);
    v.Field("txtName1", txtName1);
    v.Field("txtName2", txtName2);
    v.Field("txtResult1", txtResult1);
    v.Field("txtResult2", txtResult2);
    v.Field("icon1", icon1);
    v.Field("icon2", icon2);
    v.Field("iconBg1", iconBg1);
    v.Field("iconBg2", iconBg2);
    v.Field("btnInfo", btnInfo);
}

void RoundResultPanel::Start() {
    BasePanel::Start();
    BindClick(btnInfo.Get(), "BtnClick", &RoundResultPanel::BtnClick);
}

void RoundResultPanel::ShowInfo(std::vector<BattleHero> heros) {
    // The list is moved in before the test, so the button depends on the stored heroes.
    role = std::move(heros);
    ScreenKit::Show(btnInfo, !role.empty());
}

void RoundResultPanel::Create(const BattleModel* record, int r) {
    // Copies the record so that battleModel stays valid after the caller's object is gone.
    // battleModel points into kept_, so the two must change together; a null record resets both.
    kept_ = record ? std::make_shared<BattleModel>(*record) : nullptr;
    battleModel = kept_.get();
    round = r;
    ScreenKit::Text(txtRound, "第" + std::to_string(round) + "轮");
    // Without a record just the round label changes; names, heads and results stay as they were.
    if (!battleModel) return;
    const BattleModel& m = *battleModel;
    HeroHead(icon1, m.attacker.templateId);
    HeroHead(icon2, m.defencer.templateId);
    // other players' names print as typed, whatever brackets they hold
    ScreenKit::Text(txtName1, plat::TextMeasurer::EscapeMarkup(m.attacker.roleName));
    ScreenKit::Text(txtName2, plat::TextMeasurer::EscapeMarkup(m.defencer.roleName));
    // Camp 1 is the attacker, drawn on the left. A value other than 1 shows the defender as the
    // winner, and the victory sound plays just for an attacker's win.
    const bool win = m.winCamp == 1;
    if (win) ScreenKit::Sound(kVictory);
    Tint(icon1, win);
    Tint(iconBg1, win);
    Tint(icon2, !win);
    Tint(iconBg2, !win);
    ScreenKit::Text(txtResult1, win ? "WIN" : "LOSE");
    ScreenKit::Text(txtResult2, win ? "LOSE" : "WIN");
}

void RoundResultPanel::BtnClick(plat::GameObject* btn) {
    // The button is recognised by its object name, so renaming it in the scene would silence the
    // click.
    if (!btn || btn->name() != "btnInfo" || !battleModel) return;
    ScreenKit::Open(BossBattleDamageArgs{{}, battleModel});
}

void RoundResultPanel::OnDestroyed() {
    // The viewer is told to close first, then ViewerClosed lets a derived class react, and the
    // base teardown comes last. UIManager may already be gone at shutdown, hence the check.
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::BattlePanel2);
    ViewerClosed();
    BasePanel::OnDestroyed();
}
