/*
 * Plays a short exchange between two heroes in a speech bubble after one of them is placed in the
 * line-up. OnUp stores the placement and looks for exchanges at once for the expedition, or else
 * waits for the next RESPONSE_BUZHEN. StartTalks picks one exchange; StartLine places the bubble,
 * RunLine sets the text, and Update times the line and calls StartLine again until nowTalk passes
 * the last line. Hide stops the play, also when a speaker is taken down.
 */
#include "battle/lineup/BuZhenBubbles.h"

#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "hero/model/HeroVo.h"
#include "platform/runtime/Random.h"
#include "platform/text/Split.h"
#include "platform/text/Utf.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroJuQingJiBanPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"

namespace {
constexpr int kTicks = 3;      // frames per tick of a line
constexpr int kLineExtra = 39; // ticks past the text's length a line stays

// A line is stored as "slot|text", so "4|Hello" gives 4. A line without a bar or with no number
// before it gives -1, which Place refuses.
int SpeakerSlot(const std::string& line) {
    const size_t bar = line.find('|');
    try {
        return bar == std::string::npos ? -1 : std::stoi(line.substr(0, bar));
    } catch (const std::exception&) {
        return -1;
    }
}

// The bubble stands at its speaker's height, reaching from it towards the middle of the stage;
// the slots stand 140 apart, the bubbles 240 below the stage.
struct BubblePlace {
    plat::Vec3 pos, text;
    float xScale;
};
bool Place(int slot, BubblePlace& out) {
    static const BubblePlace k[] = {{{75, 635, 0}, {-279, -7, 0}, -1}, {{75, 495, 0}, {-279, -7, 0}, -1},
                                    {{75, 355, 0}, {-279, -7, 0}, -1}, {{-90, 635, 0}, {22, -7, 0}, 1},
                                    {{-90, 495, 0}, {22, -7, 0}, 1},   {{-90, 355, 0}, {22, -7, 0}, 1}};
    // A refused slot leaves out untouched, so StartLine keeps its default scale of 1 and the
    // bubble stays where it last stood.
    if (slot < 0 || slot > 5) return false;
    out = k[slot];
    return true;
}
} // namespace

void BuZhenBubbles::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("groupTalk", groupTalk);
    v.Field("imgBg", imgBg);
    v.Field("tsBg", tsBg);
    v.Field("txtTalk", txtTalk);
}

void BuZhenBubbles::OnEnabled() {
    Hide();
    BindTap(this, imgBg.Get(), "Hide", &BuZhenBubbles::Hide);
    if (EventCenter* ec = EventCenter::instance) {
        // Removed before being added, so that enabling the component again does not register the
        // handlers twice.
        ec->RemoveListener(GameEventTypeDefine::BuZhenUp, CallBackFunctionWithObject(this, &BuZhenBubbles::OnUp));
        ec->RemoveListener(GameEventTypeDefine::BuZhenDown, CallBackFunctionWithObject(this, &BuZhenBubbles::OnDown));
        ec->AddListener(GameEventTypeDefine::BuZhenUp, CallBackFunctionWithObject(this, &BuZhenBubbles::OnUp));
        ec->AddListener(GameEventTypeDefine::BuZhenDown, CallBackFunctionWithObject(this, &BuZhenBubbles::OnDown));
    }
}

void BuZhenBubbles::OnDestroyed() {
    if (EventCenter* ec = EventCenter::instance) {
        ec->RemoveListener(GameEventTypeDefine::BuZhenUp, CallBackFunctionWithObject(this, &BuZhenBubbles::OnUp));
        ec->RemoveListener(GameEventTypeDefine::BuZhenDown, CallBackFunctionWithObject(this, &BuZhenBubbles::OnDown));
    }
    Listen1047(false);
}

void BuZhenBubbles::Listen1047(bool on) {
    EventCenter* ec = EventCenter::instance;
    // The flag keeps at most one registration. Two placements before the server answers share one
    // listener, and the answer then uses the later hero and slot.
    if (!ec || on == listening1047_) return;
    if (on) ec->AddListener(Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject(this, &BuZhenBubbles::OnBuZhen));
    else ec->RemoveListener(Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject(this, &BuZhenBubbles::OnBuZhen));
    listening1047_ = on;
}

void BuZhenBubbles::Hide(plat::GameObject*) {
    if (groupTalk) groupTalk->SetActive(false);
    if (tsBg) tsBg->SetEnabled(false); // a growing bubble starts no line
    ifUpdate = false;
}

void BuZhenBubbles::OnUp(const EventParam& arg) {
    const auto* v = std::any_cast<std::vector<int>>(&arg);
    if (!v || v->size() < 3) return;
    // The message holds slot, hero and system in that order. This comparison must come before
    // upHero is overwritten: it tells whether the same hero was placed again.
    talkNext = (*v)[1] == upHero;
    upPos = (*v)[0];
    upHero = (*v)[1];
    sysId = (*v)[2];
    // The expedition keeps its line-up on the client: its heroes by slot answer at once.
    const UIManager* ui = UIManager::instance;
    const DataPool* pool = DataPool::instance;
    if (ui && ui->GetPanelById(PANEL_ID::YuanZhengBuZhenPanel)) {
        std::vector<const HeroVo*> heroes;
        if (pool && pool->uiData)
            for (const HeroVo* h : pool->uiData->yuanzhengBuZhenData.value) heroes.push_back(h);
        StartTalks(FindTalks(heroes, upHero, upPos));
        return;
    }
    // The exchange is chosen from the line-up as the server confirms it.
    Listen1047(true);
}

void BuZhenBubbles::OnBuZhen(const EventParam&) {
    // One answer serves one placement; later line-up messages start no talk until OnUp listens
    // again.
    Listen1047(false);
    const BuZhenVo* vo = DataPool::instance ? DataPool::instance->buzhenVo.get() : nullptr;
    if (!vo) return;
    StartTalks(FindTalks(vo->GetIndexZhenRong(BuZhenPanel::buzhenIndex), upHero, upPos));
}

std::vector<BuZhenBubbles::Exchange> BuZhenBubbles::FindTalks(const std::vector<int32_t>& slots, int32_t upHero, int32_t upPos) {
    // Holds the heroes alive while the other overload works on their raw pointers. A slot without
    // a hero keeps its null entry, so the index still equals the slot.
    std::vector<std::shared_ptr<HeroVo>> held;
    std::vector<const HeroVo*> heroes;
    for (size_t i = 0; i < slots.size() && i < size_t(BuZhenVo::kSlots); ++i) {
        held.push_back(BuZhenPanel::FindHero(slots[i]));
        heroes.push_back(held.back().get());
    }
    return FindTalks(heroes, upHero, upPos);
}

std::vector<BuZhenBubbles::Exchange> BuZhenBubbles::FindTalks(const std::vector<const HeroVo*>& heroes, int32_t upHero, int32_t upPos) {
    std::vector<Exchange> out;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroJuQingJiBanPool* pool = t ? t->staticHeroJuQingJiBanPool.get() : nullptr;
    if (!pool) return out;
    const std::string partner = std::to_string(upHero);
    for (size_t i = 0; i < heroes.size() && i < size_t(BuZhenVo::kSlots); ++i) {
        const HeroVo* hero = heroes[i];
        if (!hero) continue;
        const StaticHeroJuQingJiBanVo* row = pool->GetStaticDataVo(hero->templateId, 1);
        if (!row) continue;
        // An entry reads "partner|first#second", with an optional second exchange after another
        // bar. If the placed hero is 1005 in slot 4 and this hero stands in slot 2,
        // "1005|Hi#Hello" gives "2|Hi" and "4|Hello": the hero whose row it is speaks first.
        for (const std::string& entry : row->talks) {
            const std::vector<std::string> parts = plat::Split(entry, "|");
            if (parts.size() < 2 || parts[0] != partner) continue;
            // With two or more exchanges, one of the first two is drawn; further parts are not
            // read.
            const size_t pick = parts.size() >= 3 ? 1 + size_t(plat::Random::Shared().Below(2)) : 1;
            const std::vector<std::string> two = plat::Split(parts[pick], "#");
            if (two.size() < 2) continue;
            out.push_back({std::to_string(i) + "|" + two[0], std::to_string(upPos) + "|" + two[1]});
        }
    }
    return out;
}

void BuZhenBubbles::StartTalks(std::vector<Exchange> talks) {
    if (talks.empty()) return;
    talkArr = std::move(talks);
    nowTalk = 0;
    playSpeed = 0;
    wordIndex = 1;
    const int count = int(talkArr.size());
    const int r = count == 1 ? 0 : plat::Random::Shared().Below(count);
    int played = r;
    // For the same hero again, the index after nowTalkHero is used, wrapping round: with three
    // exchanges, 1 leads to 2 and 2 leads to 0.
    if (talkNext) played = nowTalkHero + 1 >= count ? 0 : nowTalkHero + 1;
    nowTalkArr = talkArr[size_t(std::max(0, played))];
    StartLine();
    nowTalkHero = r;
}

void BuZhenBubbles::StartLine() {
    if (nowTalk < 0 || nowTalk >= int(nowTalkArr.size())) return Hide();
    const std::string& line = nowTalkArr[size_t(nowTalk)];
    BubblePlace place{{}, {}, 1};
    const bool placed = Place(SpeakerSlot(line), place);
    if (groupTalk) {
        groupTalk->SetActive(true);
        if (placed) {
            groupTalk->SetLocalPosition(place.pos);
            if (txtTalk) txtTalk->gameObject()->SetLocalPosition(place.text);
        }
    }
    if (txtTalk) txtTalk->SetText("");
    // Stops Update from counting ticks for this line while the bubble is still growing; RunLine
    // sets it again.
    ifUpdate = false;
    // The background is mirrored for the front row; its tween grows it to that scale.
    const plat::Vec3 scale{place.xScale, 1, 1};
    if (plat::TweenScale* tw = tsBg.Get()) {
        tw->to = scale;
        plat::Ref<BuZhenBubbles> self(this);
        tw->SetOnFinished([self] { if (self) self->RunLine(); }, this);
        tw->ResetToBeginning();
        tw->PlayForward();
        return;
    }
    if (imgBg) imgBg->SetLocalScale(scale);
    RunLine();
}

void BuZhenBubbles::RunLine() {
    if (nowTalk < 0 || nowTalk >= int(nowTalkArr.size())) return Hide();
    const std::string& line = nowTalkArr[size_t(nowTalk)];
    const size_t bar = line.find('|');
    word = bar == std::string::npos ? line : line.substr(bar + 1);
    // Advanced here, so the StartLine call that ends this line already finds the next one, or
    // hides the bubble after the last.
    ++nowTalk;
    ifUpdate = true;
}

void BuZhenBubbles::Update() {
    if (!ifUpdate) return;
    if (++playSpeed < kTicks) return;
    playSpeed = 0;
    // The text appears whole at the first tick; wordIndex measures time, not letters shown.
    if (txtTalk) txtTalk->SetText(word);
    ++wordIndex;
    // A text of 10 UTF-16 units ends when wordIndex reaches 50. The first line starts from 1 and
    // takes 49 ticks, or 147 frames; the next starts from 0 and takes 50 ticks, or 150 frames.
    if (wordIndex > int(plat::Utf::Utf16Length(word)) + kLineExtra) {
        wordIndex = 0;
        StartLine();
    }
}

void BuZhenBubbles::OnDown(const EventParam& arg) {
    const int* slot = std::any_cast<int>(&arg);
    // A bubble still growing counts as playing.
    if (!slot || (!ifUpdate && !(groupTalk && groupTalk->activeSelf()))) return;
    // Both speakers count, whichever line is showing, so the exchange ends when either one leaves
    // its slot.
    for (const std::string& line : nowTalkArr)
        if (SpeakerSlot(line) == *slot) return Hide();
}
