#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"

#include <cstdint>
#include <string>

// The icon of one reward piece: picture, name in its rarity colour, count, frame, equipment
// grade, hero letter and wax-figure frame; a press opens the reward's detail panel.
class DropItem : public plat::Component {
public:
    PLAT_COMPONENT(DropItem)

    void Fields(plat::FieldVisitor& v) override;
    void OnCreated() override;
    void Start() override;

    // ifBi is accepted for callers and has no effect.
    void Create(const std::string& drop, bool ifBi = false);
    void Show();
    void ShowAudio();
    void BtnClick(plat::GameObject* obj);
    // Flies the shown piece to the main screen; nothing for an empty icon.
    void ShowFlyEft(plat::Vec3 offset);
    // The wax-figure items are the ids from 4000036 on, 99964 of them.
    static bool GetLaXiangIdList(int32_t itemId);
    // The public icon of a counter or title type for the player's camp; empty for other types.
    static std::string PublicIconName(int32_t type, int camp);

    plat::Ref<plat::Widget> widget;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtJie;
    plat::Ref<plat::UISprite> imgColor;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UILabel> txtNum;
    plat::Ref<plat::UISprite> laxiangkuang;
    plat::Ref<plat::UISprite> equipBg;
    plat::Ref<plat::GameObject> groupEft;

    std::string drop;
    int32_t itemType = 0;
    int32_t itemId = 0;
    int64_t num = 0;
    std::string audioName;

private:
    void RestoreTemplateLook();
    void SetPicture(const std::string& textureName);
    void SetFrame(int rare);

    // The template's own picture, size and name, put back before each draw so that a reused
    // icon never keeps the previous piece's look.
    bool captured_ = false;
    std::string templateTexture_;
    int templateWidth_ = 0;
    int templateHeight_ = 0;
    std::string templateName_;
};
