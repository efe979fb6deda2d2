/*
 * Shows the three sums, sends the typed answers once the player confirms, and reacts to the state
 * that comes back. The answers are not checked here: the model's `ok` and `jihui` decide whether
 * the panel stays open or closes. Submit only sends, and ShowView handles the result when the
 * listener calls it.
 */
#include "social/quiz/ChatTestPanel.h"

#include <charconv>

#include "core/DataPool.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "social/SocialUi.h"
#include "social/quiz/ChatDaTiModel.h"
#include "social/quiz/ChatDaTiPacket.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

const ChatDaTiModel* Model() { return DataPool::instance ? DataPool::instance->chatDaTiModel.get() : nullptr; }

// A missing input field counts as 0, just like text that is not a number.
int Value(const plat::Ref<plat::UIInput>& input) {
    const plat::UIInput* in = input.Get();
    return in ? ChatTestPanel::ReadAnswer(in->value()) : 0;
}

} // namespace

int ChatTestPanel::ReadAnswer(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, v);
    // Both tests are needed: "12a" parses as 12 without an error but stops before the end, so it
    // gives 0. Empty text and a number too large for int set an error and give 0 as well, while
    // "-5" is accepted.
    return ec == std::errc() && at == end ? v : 0;
}

void ChatTestPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtNum", txtNum);
    v.Field("txtQuestion1", txtQuestion1);
    v.Field("txtQuestion2", txtQuestion2);
    v.Field("txtQuestion3", txtQuestion3);
    v.Field("answer1", answer1);
    v.Field("answer2", answer2);
    v.Field("answer3", answer3);
    v.Field("btnSubmit", btnSubmit);
}

void ChatTestPanel::Start() {
    const ChatDaTiModel* m = Model();
    // Taken before the first ShowView, so the opening draw finds the two counts equal and shows no
    // wrong-answer tip. It is not lowered later: opened at 5, the panel shows the tip at 4 and
    // again at 3.
    startNum = m ? m->jihui : 0;
    listeners_.Add(ChatDaTiModel::kPd, RefCallback(this, &ChatTestPanel::ShowView));
    BindClick(btnSubmit.Get(), "BtnClick", &ChatTestPanel::BtnClick);
    ShowView();
}

void ChatTestPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void ChatTestPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        const ChatDaTiModel* m = Model();
        if (!m) return;
        ScreenKit::Text(txtNum, std::to_string(m->jihui));
        ScreenKit::Text(txtQuestion1, m->Question(1));
        ScreenKit::Text(txtQuestion2, m->Question(2));
        ScreenKit::Text(txtQuestion3, m->Question(3));
        // Tested before the chances, so a pass on the last one, with none left, still closes as a
        // pass.
        if (m->ok) {
            ScreenKit::Close(PANEL_ID::ChatTestPanel);
            ScreenKit::Tip("测试通过！获得1000钻石");
        } else if (m->jihui > 0) {
            if (m->jihui < startNum) ScreenKit::Tip("答案错误，请重新答题");
        } else {
            ScreenKit::Close(PANEL_ID::ChatTestPanel);
            ScreenKit::Tip("测试未通过！你已被禁言");
        }
    });
}

void ChatTestPanel::BtnClick(plat::GameObject* btn) {
    if (btn && btn == btnSubmit.Get()) Submit();
}

void ChatTestPanel::Submit() {
    if (!UIManager::instance) return;
    // The panel may be gone when OK is pressed, hence the Ref and its null check. The inputs are
    // read at that moment, not when the dialog opens.
    plat::Ref<ChatTestPanel> self(this);
    auto ok = CallBackFunctionWithObject::Keyed(this, 0, [self](const EventParam&) {
        ChatTestPanel* p = self.Get();
        if (!p) return;
        ChatDaTiPacket pkt;
        pkt.answer1 = Value(p->answer1);
        pkt.answer2 = Value(p->answer2);
        pkt.answer3 = Value(p->answer3);
        ScreenKit::Send(pkt);
    });
    UIManager::instance->CreateConfirmPanel("是否提交答案？", ok);
}
