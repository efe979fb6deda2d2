/*
 * Types out a bond's story, shows two answers, then types the reply to the one picked. Create
 * stores the hero, bond and mode, and ShowView loads the text and starts the first typing; Update
 * advances it and shows the answers at its end, and Pick, refused until then, starts the second.
 * Both typings share word and playSpeed, so func1 and func2 must not be set together. The pick is
 * marked right or wrong from the config row at once, without waiting for a response.
 */
#include "herocraft/bond/HeroJiBanJuQingPanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroModel.h"
#include "herocraft/bond/HeroJiBanPacket.h"
#include "herocraft/bond/HeroJiBanPanel.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/panels/args/HeroJuQingArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Log.h"
#include "platform/text/Utf.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroJuQingJiBanPool.h"
#include "ui/panels/UIManager.h"

namespace {

// Counts UTF-16 units, the unit Utf16Substring works in, so the typing positions match. The byte
// length would be larger for Chinese text and delay the end of the typing.
int Length(const std::string& s) { return int(plat::Utf::Utf16Length(s)); }

} // namespace

// Parts A and B give A for answer 1 and B for answer 2; a single part serves both. No part gives
// an empty string, which Pick shows without typing.
std::string HeroJiBanJuQingPanel::Reply(const StaticHeroJuQingJiBanVo& row, int n) {
    if (row.juqing2.size() >= 2) return row.juqing2[size_t(n == 2 ? 1 : 0)];
    return row.juqing2.empty() ? std::string() : row.juqing2.front();
}

void HeroJiBanJuQingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtJuQing", txtJuQing);
    v.Field("txtAnswer1", txtAnswer1);
    v.Field("txtAnswer2", txtAnswer2);
    v.Field("btn1", btn1);
    v.Field("btn2", btn2);
    v.Field("imgBtn1", imgBtn1);
    v.Field("imgBtn2", imgBtn2);
    v.Field("right1", right1);
    v.Field("right2", right2);
    v.Field("wrong1", wrong1);
    v.Field("wrong2", wrong2);
    v.Field("imgTip", imgTip);
    v.Field("btnGoZhuanJi", btnGoZhuanJi);
    v.Field("btnGoChat", btnGoChat);
}

void HeroJiBanJuQingPanel::Start() {
    for (auto* b : {&btn1, &btn2, &btnGoZhuanJi, &btnGoChat})
        BindClick(b->Get(), "BtnClick", &HeroJiBanJuQingPanel::BtnClick);
    ScreenKit::Text(txtJuQing, "");
    for (auto* m : {&right1, &right2, &wrong1, &wrong2}) ScreenKit::Show(*m, false);
    // Draws with whatever Create has stored by now. After a pick this is skipped, as ShowView
    // would put the story back in place of the reply.
    if (!picked_) ShowView();
}

void HeroJiBanJuQingPanel::OnDestroyed() {
    if (cb) {
        // The callback is moved out and cleared before it is called, so it cannot run twice even
        // if it leads back here. It receives true outside a replay, whether or not an answer was
        // picked.
        auto done = std::move(cb);
        cb = nullptr;
        done(!storyMode);
    }
    if (EventCenter* bus = EventCenter::instance)
        bus->CallEvent(GameEventTypeDefine::ShowJiBanEft, EventParam(static_cast<BasePanel*>(this)));
    BasePanel::OnDestroyed();
}

// The table is keyed by template while the panel holds a copy's index, so the copy must still be
// in the model. Callers have to handle null.
const StaticHeroJuQingJiBanVo* HeroJiBanJuQingPanel::Row() const {
    const HeroModel* m = GrowthHeroes::Model();
    const auto h = m ? m->GetHero(nowHeroIndex) : nullptr;
    const StaticDataPool* t = StaticDataPool::instance;
    if (!h || !t || !t->staticHeroJuQingJiBanPool) return nullptr;
    return t->staticHeroJuQingJiBanPool->GetStaticDataVo(h->templateId, jibanIndex);
}

void HeroJiBanJuQingPanel::Create(int32_t heroIndex, int ix, std::function<void(bool)> callBack, bool story) {
    nowHeroIndex = heroIndex;
    jibanIndex = ix;
    cb = std::move(callBack);
    storyMode = story;
    ShowView();
}

void HeroJiBanJuQingPanel::ShowView() {
    if (storyMode) {
        ScreenKit::Show(imgTip, false);
        ScreenKit::Show(btnGoChat, false);
        ScreenKit::Show(btnGoZhuanJi, false);
    }
    const StaticHeroJuQingJiBanVo* row = Row();
    // A missing row is logged and the panel carries on with empty texts; the first typing then
    // ends at its first step.
    if (!row) plat::Log::Error("bond story: no row for hero " + std::to_string(nowHeroIndex) + " bond " +
                               std::to_string(jibanIndex));
    ScreenKit::Text(txtAnswer1, row ? row->answer1 : std::string());
    ScreenKit::Text(txtAnswer2, row ? row->answer2 : std::string());
    // Hiding the answers also makes Pick refuse clicks until the story has been typed out.
    ShowAnswers(false);
    word = row ? row->juqing : std::string();
    wordIndex1 = 0;
    playSpeed = 0;
    func1 = true;
}

void HeroJiBanJuQingPanel::ShowAnswers(bool on) {
    answersShown_ = on;
    ScreenKit::Show(txtAnswer1, on);
    ScreenKit::Show(txtAnswer2, on);
}

void HeroJiBanJuQingPanel::Update() {
    if (!func1 && !func2) return;
    // Both typings step on every second frame.
    if (++playSpeed < 2) return;
    playSpeed = 0;
    const int len = Length(word);
    // A story of three units shows 0, 1, 2 and 3 units in four steps, that is eight frames. The
    // fourth step takes the index to 4, past the length, which ends the typing and opens the
    // answers.
    if (func1) {
        ScreenKit::Text(txtJuQing, plat::Utf::Utf16Substring(word, 0, size_t(std::min(wordIndex1, len))));
        if (++wordIndex1 > len) {
            func1 = false;
            ShowAnswers(true);
        }
    }
    // The reply starts at index 1, so three units take three steps: 1, 2 and 3 units, then the
    // index is 4 and the typing stops.
    if (func2) {
        ScreenKit::Text(txtJuQing, plat::Utf::Utf16Substring(word, 0, size_t(std::min(wordIndex2, len))));
        if (++wordIndex2 > len) func2 = false;
    }
}

void HeroJiBanJuQingPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btn1.Get()) return Pick(1);
    if (btn == btn2.Get()) return Pick(2);
    if (btn == btnGoChat.Get()) {
        if (EventCenter* bus = EventCenter::instance) bus->CallEvent(GameEventTypeDefine::ChangeMainMenu, EventParam(2));
        return;
    }
    if (btn == btnGoZhuanJi.Get()) {
        // The story book is opened with the hero's config row, so nothing opens when the copy or
        // its row is not found.
        const HeroModel* m = GrowthHeroes::Model();
        const auto h = m ? m->GetHero(nowHeroIndex) : nullptr;
        const StaticHeroVo* row = h ? GrowthHeroes::Row(h->templateId) : nullptr;
        if (row) ScreenKit::Open(HeroJuQingArgs{row});
    }
}

void HeroJiBanJuQingPanel::Pick(int n) {
    // One answer per story, and none before the answers are shown.
    if (picked_ || !answersShown_) return;
    picked_ = true;
    // selectIndex counts from 0, while selectId, Reply and trueAnswer count from 1.
    selectIndex = n - 1;
    if (!storyMode) {
        // The answer is sent first and the opening second, for a wrong answer as well as a right
        // one. The opening names only the hero; its bond number and answer stay 0.
        HeroJiBanPacket select;
        select.heroIndex = nowHeroIndex;
        select.operate = HeroJiBanPacket::Select;
        select.selectId = n;
        select.jibanIndex = jibanIndex;
        ScreenKit::Send(select);
        HeroJiBanPacket open;
        open.heroIndex = nowHeroIndex;
        open.operate = HeroJiBanPacket::Open;
        ScreenKit::Send(open);
        // The spend is not reported here. The bond panel, if open, is given the same hero and bond
        // and reports once the hero's level shows the bond as opened.
        if (UIManager* ui = UIManager::instance)
            if (plat::GameObject* go = ui->GetPanelById(PANEL_ID::HERO_JIBAN_Panel))
                if (auto* bonds = go->GetComponent<HeroJiBanPanel>()) bonds->ArmSpendReport(nowHeroIndex, jibanIndex);
    }
    // The answer not picked is darkened, and both buttons stop taking clicks.
    if (plat::UISprite* other = (n == 1 ? imgBtn2 : imgBtn1).Get()) other->SetColor(plat::Color::Black());
    ScreenKit::Clickable(btn1, false);
    ScreenKit::Clickable(btn2, false);
    ScreenKit::Show(btnGoZhuanJi, false);
    ScreenKit::Show(btnGoChat, false);

    const StaticHeroJuQingJiBanVo* row = Row();
    word = row ? Reply(*row, n) : std::string();
    // The reply replaces the story in word, so the index and the frame count start afresh with it.
    wordIndex2 = 1;
    playSpeed = 0;
    func1 = false;
    // An empty reply has nothing to type.
    func2 = !word.empty();
    if (!func2) ScreenKit::Text(txtJuQing, "");

    // Without a row the pick counts as wrong.
    const bool right = row && row->trueAnswer == n;
    if (right) {
        ScreenKit::Sound("15_AnswerCorrect");
        ScreenKit::Tip("回答正确");
    } else {
        ScreenKit::Tip("回答错误");
    }
    ScreenKit::Show(right ? (n == 1 ? right1 : right2) : (n == 1 ? wrong1 : wrong2), true);
}
