#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class TweenPosition;
class UILabel;
class UISprite;
} // namespace plat

// One line of a story: the speaker's portrait slides in on its side, the name plate shows, and
// the words type themselves out, one character every second frame.
class JuQingDialogCell : public plat::Component {
public:
    PLAT_COMPONENT(JuQingDialogCell)

    static constexpr int kMainRoleHero = 80000001;

    void Fields(plat::FieldVisitor& v) override;

    // Shows "speaker|words"; the index is not used.
    void CreateDialog(const std::string& line, int index);
    // A tap: the first shows the line whole, the next asks the dialog for its next line.
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::GameObject> btnNext, tsHero1, tsHero2, groupName1, groupName2;
    plat::Ref<plat::UILabel> txtDesc1, name1, name2;
    plat::Ref<plat::UISprite> imgNameBg1, imgNameBg2;
    plat::Ref<plat::TweenPosition> tw1, tw2;

    std::string word;
    int wordIndex = 0;
    int playSpeed = 0;
    std::string dialog;
    bool ifEnd = false;
    int32_t lastHero = 0;
    bool ifLeft = false;
    bool ifUpdate = false;
    int32_t lastId1 = -1;
    int32_t lastId2 = -1;

protected:
    void OnCreated() override;
    void Update() override;

private:
    void Draw(bool hasSpeaker, int32_t speaker);
    void PlacePortrait(plat::GameObject* anchor, int32_t speaker);
    void FinishTweens();
    void StartTyping();
};
