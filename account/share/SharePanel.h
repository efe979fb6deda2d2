#pragma once
#include <string>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

// Posts the game's share text to QQ, Qzone, WeChat or WeChat Moments (panel 2011); the first
// successful share claims the share reward. A failed share leaves the panel open for another try.
class SharePanel : public BasePanel {
public:
    PLAT_COMPONENT(SharePanel)

    static constexpr const char* kTitle = "放置冒险之旅";

    void Fields(plat::FieldVisitor& v) override;

    void Create(const std::string& msg);
    void BtnClick(plat::GameObject* btn);
    void OnShareSuccess(const EventParam& obj);
    void OnShareFail(const EventParam& obj);
    // The five "|"-joined parts sent with every share request.
    std::string ShareText() const;

    plat::Ref<plat::GameObject> btnQQ, btnQzone, btnWeiXin, btnPengYouQuan;
    std::string shareMsg;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void StopListening();
    bool listening_ = false;
};
