#pragma once
#include <string>

#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
struct StaticGameLevelVo;

// The pass view (panel 3003): a passed level's pass text typed out over the whole screen; a
// tap closes it, and closing moves an open story dialog on.
class JuQingGuoGuanView : public BasePanel {
public:
    PLAT_COMPONENT(JuQingGuoGuanView)

    static constexpr int kReviewLevel = 111;
    static constexpr int kSkipShownAfter = 19;

    void Fields(plat::FieldVisitor& v) override;

    // Ignored while the view already has a level.
    void Create(const StaticGameLevelVo& vo);
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::GameObject> btnTiaoGuo, btnBg;
    std::string word;
    int wordIndex = 0;
    int playSpeed = 0;
    const StaticGameLevelVo* staticGameLevelVo = nullptr;
    int levelId = 0;
    bool ifUpdate = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;

private:
    void CloseView();
};
