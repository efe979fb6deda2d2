#pragma once

#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/HeroJuQingArgs.h"

class PageCurl;
struct StaticHeroVo;

// The hero story book (1075): the hero's biography, 756 units of text per page.
class HeroJuQingPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroJuQingPanel)

    static constexpr int kPageHeight = 756;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const StaticHeroVo* hero);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const HeroJuQingArgs& record);
    void PageUp(plat::GameObject* = nullptr);
    void PageDown(plat::GameObject* = nullptr);
    // The page capture would read the screen inside `rect`; on this desktop build it hands the
    // curl a blank page.
    void ScreenShoot();

    plat::Ref<plat::UILabel> txtJuQing, txtPage;
    plat::Ref<plat::GameObject> btnUp, btnDown, rect;
    plat::Ref<PageCurl> pageCurl;

    const StaticHeroVo* staticHero = nullptr;
    int nowPage = 0;
    int allPage = 0;

private:
    void Button(const plat::Ref<plat::GameObject>& btn, bool on);
    void ShowPage();
    float textY_ = 0;
    bool created_ = false;
};
