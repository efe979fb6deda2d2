/*
 * Types out a guide step's text bit by bit and advances the tutorial when the button is pressed.
 * Create stores the step and restarts the text, FixedUpdate drives PlayWord until the text is
 * complete, and BtnClick closes the panel and calls GuideManager::GoNextGuide. The panel also
 * listens for role info and step changes, but the handler itself does nothing.
 */
#include "campaign/guide/TipGuidePanel.h"

#include "campaign/guide/GuideManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "platform/text/Utf.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticGuidePool.h"
#include "ui/panels/UIManager.h"

namespace {
}

void TipGuidePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("btnNext", btnNext);
}

void TipGuidePanel::OnCreated() {
    BasePanel::OnCreated();
    if (EventCenter::instance) {
        EventCenter::instance->AddListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &TipGuidePanel::OnGuide));
        EventCenter::instance->AddListener(GameEventTypeDefine::GuideEvent, CallBackFunctionWithObject(this, &TipGuidePanel::OnGuide));
        // Remembers that both listeners were really added, so that OnDestroyed removes them only
        // in that case.
        listening_ = true;
    }
    BindClick(btnNext.Get(), "BtnClick", &TipGuidePanel::BtnClick);
    if (txtDesc) txtDesc->SetText("");
}

void TipGuidePanel::OnDestroyed() {
    if (listening_ && EventCenter::instance) {
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &TipGuidePanel::OnGuide));
        EventCenter::instance->RemoveListener(GameEventTypeDefine::GuideEvent,
                                              CallBackFunctionWithObject(this, &TipGuidePanel::OnGuide));
    }
    listening_ = false;
    BasePanel::OnDestroyed();
}

// Left to the scripts.
void TipGuidePanel::OnGuide(const EventParam&) {}

void TipGuidePanel::Create(const StaticGuideVo& pram) {
    Dispatch("Create", [&] {
        // Only the address is kept, so the row must outlive the panel; rows of the static table
        // fit this. The id and the text are copied.
        guideVo = &pram;
        guideId = pram.id;
        word = pram.desc;
        wordIndex = 0;
        ifUpdate = true;
    });
}

void TipGuidePanel::FixedUpdate() {
    if (ifUpdate) PlayWord();
}

bool TipGuidePanel::PlayWord() {
    // Counts fixed updates and lets only every kStepsPerChar-th one through to draw.
    if (++playSpeed < kStepsPerChar) return false;
    playSpeed = 0;
    // Lengths count UTF-16 units, not bytes, so a Chinese character advances the text by one step
    // instead of three.
    if (txtDesc) txtDesc->SetText(plat::Utf::Utf16Substring(word, 0, size_t(wordIndex)));
    ++wordIndex;
    // Greater and not equal, because the index is already one past what was drawn. For a text of 3
    // units the draws show 0, 1, 2 and 3 units, and then 4 > 3 stops the updates. An empty text
    // stops after its first draw.
    if (size_t(wordIndex) > plat::Utf::Utf16Length(word)) ifUpdate = false;
    return false;
}

void TipGuidePanel::BtnClick(plat::GameObject*) {
    const DataPool* pool = DataPool::instance;
    // The step stored by Create must still be the role's current one; if the tutorial has moved on
    // meanwhile, the press is ignored and no step is skipped.
    if (!guideVo || !pool || guideId != pool->roleVo.guideId) return;
    // Presses are ignored while the index is below the text's length.
    if (size_t(wordIndex) < plat::Utf::Utf16Length(word)) return;
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::TipGuidePanel);
    // GoNextGuide is static and reads nothing from this panel, so it can follow the Destroy call.
    GuideManager::GoNextGuide();
}
