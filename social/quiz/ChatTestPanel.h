#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UIInput;
class UILabel;
} // namespace plat

// The three sums before the squad recruitment channel (panel 1093): the chances left, a tip
// after each wrong submission, closed once the server passes or mutes the player.
class ChatTestPanel : public BasePanel {
public:
    PLAT_COMPONENT(ChatTestPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    // Typed text as a whole number; anything else is 0.
    static int ReadAnswer(const std::string& text);

    plat::Ref<plat::UILabel> txtNum, txtQuestion1, txtQuestion2, txtQuestion3;
    plat::Ref<plat::UIInput> answer1, answer2, answer3;
    plat::Ref<plat::GameObject> btnSubmit;
    int32_t startNum = 0;

protected:
    void OnDestroyed() override;

private:
    void Submit();

    BusListeners listeners_;
};
