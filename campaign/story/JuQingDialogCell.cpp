/*
 * Plays one story line at a time in a cell that is reused for the whole story. CreateDialog parses
 * the line, picks the side, draws the speaker and starts the typing, either at once or when a
 * slide-in tween ends. Update types until ifEnd is set, and a tap either completes the line or
 * raises CallNextJuQing. The last speaker and the portrait of each side carry over between lines,
 * so the order in which they are compared and updated matters.
 */
#include "campaign/story/JuQingDialogCell.h"

#include <charconv>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Tools.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Log.h"
#include "platform/text/Utf.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// The speaker before the first "|"; false for a line that names none (no bar, or not a number).
bool ParseSpeaker(const std::string& line, int32_t& speaker, std::string& words) {
    // "80000001|Hello" gives speaker 80000001 and words "Hello". "12a|Hello" still gives the words
    // "Hello" but returns false, and speaker may already hold 12, so callers must go by the
    // result.
    const size_t bar = line.find('|');
    if (bar == std::string::npos) {
        words = line;
        return false;
    }
    words = line.substr(bar + 1);
    const char* first = line.data();
    const char* last = first + bar;
    auto [end, ec] = std::from_chars(first, last, speaker);
    // from_chars stops at the first non-digit, so end == last is what rejects a prefix that is
    // only partly a number.
    return ec == std::errc() && end == last && bar > 0;
}

// The skin of the first owned hero of that template whose skin the skin table knows; 0 if none.
int32_t SkinOf(int32_t templateId) {
    const DataPool* pool = DataPool::instance;
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!pool || !pool->heroModel || !tables || !tables->staticPiFuPool) return 0;
    for (const auto& hero : pool->heroModel->GetHeroByTemplateId(templateId))
        if (hero && tables->staticPiFuPool->GetStaticDataVo(hero->pifuId, hero->templateId)) return hero->pifuId;
    return 0;
}

} // namespace

void JuQingDialogCell::Fields(plat::FieldVisitor& v) {
    v.Field("btnNext", btnNext);
    v.Field("tsHero1", tsHero1);
    v.Field("tsHero2", tsHero2);
    v.Field("groupName1", groupName1);
    v.Field("groupName2", groupName2);
    v.Field("txtDesc1", txtDesc1);
    v.Field("name1", name1);
    v.Field("name2", name2);
    v.Field("imgNameBg1", imgNameBg1);
    v.Field("imgNameBg2", imgNameBg2);
    v.Field("tw1", tw1);
    v.Field("tw2", tw2);
}

void JuQingDialogCell::OnCreated() {
    if (btnNext) {
        BindTap(this, btnNext.Get(), "BtnClick", &JuQingDialogCell::BtnClick);
    }
}

void JuQingDialogCell::CreateDialog(const std::string& line, int) {
    if (txtDesc1) txtDesc1->SetText("");
    word.clear();
    wordIndex = 0;
    playSpeed = 0;
    dialog = line;
    int32_t speaker = 0;
    std::string words;
    const bool hasSpeaker = ParseSpeaker(line, speaker, words);
    if (!hasSpeaker && !line.empty())
        plat::Log::Error("JuQingDialogCell: line \"" + line + "\" names no speaker; its words play without one");
    // The side flips only when the speaker changes. As ifLeft starts false and lastHero 0, the
    // first speaker lands on the left, the next different one on the right; a line without a
    // speaker keeps the side.
    if (hasSpeaker && speaker != lastHero) ifLeft = !ifLeft;
    if (name1) name1->gameObject()->SetActive(ifLeft);
    if (name2) name2->gameObject()->SetActive(!ifLeft);
    if (line.empty()) return;
    ifEnd = false;
    Draw(hasSpeaker, speaker);
    word = words;
    // A speaker talking on keeps the portrait still; a new one slides in first.
    if (!hasSpeaker || speaker == lastHero) {
        FinishTweens();
        StartTyping();
    } else {
        // Both tweens get the same callback, so it must start the typing only once: the later one
        // finds ifUpdate or ifEnd set and does nothing. The reference is checked because the cell
        // may be gone by then.
        plat::Ref<JuQingDialogCell> self(this);
        for (auto* tw : {tw1.Get(), tw2.Get()}) {
            if (!tw) continue;
            tw->SetOnFinished([self] {
                if (JuQingDialogCell* c = self.Get(); c && !c->ifEnd && !c->ifUpdate) c->StartTyping();
            }, plat::ObjRef(gameObject()));
            tw->ResetToBeginning();
            tw->PlayForward();
        }
        // With no tween there is no callback, and the line would never start.
        if (!tw1 && !tw2) StartTyping();
    }
    // Stored last, because the side flip and the slide-in above both compare with the previous
    // speaker.
    if (hasSpeaker) lastHero = speaker;
}

void JuQingDialogCell::Draw(bool hasSpeaker, int32_t speaker) {
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticHeroVo* hero =
        hasSpeaker && tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(speaker) : nullptr;
    // Without a hero row the names are blanked, while portraits and colours stay as the previous
    // line left them.
    if (!hero) {
        if (hasSpeaker) plat::Log::Error("JuQingDialogCell: speaker " + std::to_string(speaker) + " has no hero row");
        if (name1) name1->SetText("");
        if (name2) name2->SetText("");
        return;
    }
    ScreenKit::Show(groupName1, ifLeft);
    ScreenKit::Show(groupName2, !ifLeft);
    // Each side remembers its own portrait. In a talk A, B, A the third line finds A still on the
    // left, so nothing is rebuilt.
    int32_t& sideLast = ifLeft ? lastId1 : lastId2;
    if (speaker != sideLast) {
        PlacePortrait((ifLeft ? tsHero1 : tsHero2).Get(), speaker);
        sideLast = speaker;
    }
    const bool mainRole = speaker == kMainRoleHero;
    const plat::Color nameColor =
        mainRole ? plat::Color::FromBytes(253, 234, 130) : plat::Color::FromBytes(134, 221, 255);
    const plat::Color wordColor =
        mainRole ? plat::Color::FromBytes(254, 242, 179) : plat::Color::FromBytes(148, 214, 255);
    const char* plate = mainRole ? "img_zhujuebg" : "imgjuesebg";
    // Both sides get the name and colour; CreateDialog has already hidden the label of the side
    // that is not speaking.
    for (plat::UILabel* n : {name1.Get(), name2.Get()})
        if (n) {
            n->SetText(hero->heroName);
            n->SetColor(nameColor);
        }
    if (txtDesc1) txtDesc1->SetColor(wordColor);
    for (plat::UISprite* s : {imgNameBg1.Get(), imgNameBg2.Get()})
        if (s) s->SetSpriteName(plate);
}

void JuQingDialogCell::PlacePortrait(plat::GameObject* anchor, int32_t speaker) {
    if (!anchor) return;
    Tools::ClearTransFormChild(anchor);
    plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", anchor, {0, 0, 0}, {1, 1, 1});
    if (auto* view = go ? go->GetComponent<SpineHeroView>() : nullptr) view->Create(speaker, -1, SkinOf(speaker));
}

void JuQingDialogCell::FinishTweens() {
    for (auto* tw : {tw1.Get(), tw2.Get()})
        if (tw) tw->Finish();
}

void JuQingDialogCell::StartTyping() {
    playSpeed = 0;
    ifUpdate = true;
}

void JuQingDialogCell::Update() {
    if (!ifUpdate) return;
    if (++playSpeed < 2) return;
    playSpeed = 0;
    // Length and cut are both in UTF-16 units, as the byte size of the string would be too large
    // for non-ASCII text. For "ABC" the label shows "", "A", "AB", "ABC" on updates 2, 4, 6 and 8,
    // and then wordIndex is 4 > 3 and the line ends.
    const size_t length = plat::Utf::Utf16Length(word);
    if (txtDesc1)
        txtDesc1->SetText(size_t(wordIndex) >= length ? word : plat::Utf::Utf16Substring(word, 0, size_t(wordIndex)));
    ++wordIndex;
    if (size_t(wordIndex) > length) {
        ifEnd = true;
        ifUpdate = false;
    }
}

void JuQingDialogCell::BtnClick(plat::GameObject*) {
    if (!ifEnd) {
        if (txtDesc1) txtDesc1->SetText(word);
        // Set before the tweens are finished, so that a finish callback finds the line ended and
        // does not type it again.
        ifEnd = true;
        ifUpdate = false;
        FinishTweens();
        return;
    }
    ifUpdate = false;
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CallNextJuQing, plat::ObjRef(gameObject()));
}
