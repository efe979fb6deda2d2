#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/CallBack.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

class HeroVo;
struct StaticHeroJuQingJiBanVo;

// The story of one bond (169): the story types itself in, two answers appear, the pick types
// its reply and is marked right or wrong. Outside a replay the pick sends the answer and the
// opening of the bond.
class HeroJiBanJuQingPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroJiBanJuQingPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void Create(int32_t heroIndex, int ix, std::function<void(bool)> callBack, bool story);
    void ShowView();
    void BtnClick(plat::GameObject* btn);
    // The reply to answer n (1 or 2): its own part of the replies, or the one reply for both.
    static std::string Reply(const StaticHeroJuQingJiBanVo& row, int n);

    plat::Ref<plat::UILabel> txtJuQing, txtAnswer1, txtAnswer2;
    plat::Ref<plat::GameObject> btn1, btn2;
    plat::Ref<plat::UISprite> imgBtn1, imgBtn2;
    plat::Ref<plat::GameObject> right1, right2, wrong1, wrong2, imgTip, btnGoZhuanJi, btnGoChat;

    int32_t nowHeroIndex = 0;
    int jibanIndex = 0;
    std::function<void(bool)> cb;
    bool storyMode = false;
    std::string word;
    int wordIndex1 = 0;
    int wordIndex2 = 0;
    int playSpeed = 0;
    bool func1 = false;
    bool func2 = false;
    int selectIndex = -1;

protected:
    void OnDestroyed() override;

private:
    const StaticHeroJuQingJiBanVo* Row() const;
    void Pick(int n);
    void ShowAnswers(bool on);
    bool answersShown_ = false;
    bool picked_ = false;
};
