#pragma once
#include "core/CallBack.h"
#include "pvp/lineup/PvpBuZhenCell.h"

// A hero card of the blood arena editor's list. A tap shows its deploy and train buttons (and
// hides those of every other card); deploy picks the hero, train leaves for the hero screen.
class XueZhanBuZhenCell : public PvpBuZhenCell {
public:
    PLAT_COMPONENT(XueZhanBuZhenCell)

    void Fields(plat::FieldVisitor& v) override;
    void Show() override;
    void BtnClick(plat::GameObject* clicked);
    // The type sprite of a hero type; empty for none or an unknown type.
    static const char* TypeSprite(int32_t type);

    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::GameObject> btnShangZhen, btnPeiYang, groupNew;
    plat::Ref<plat::UISprite> typeImage, bgImage;
    plat::Ref<plat::GameObject> imgSuo, imgTanSuoZhong;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void HideBtns(const EventParam&);
    void OnHeroPush(const EventParam&);
    void ClickSelf();
    void ShangZhen();
    void PeiYang();
};
