#pragma once
#include <cstdint>
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Task.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/SelfSlideBar.h"
#include "ui/panels/BasePanel.h"
#include "ui/widgets/SelfCheckBox.h"

// The settings screen (59): the local switches, music, the notch offset, the role's name, head
// and home, and the account actions (gift code, logout, account deletion and the pages).
class SetPanel : public BasePanel {
public:
    PLAT_COMPONENT(SetPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void BtnClick(plat::GameObject* evt);
    using BasePanel::Show;
    void Show(const EventParam& obj);
    void ShowMusic(const EventParam& obj);
    void DropMenuEvent(const EventParam& obj1);
    void CheckYinYue(int value);
    void CheckYinXiao(int value);
    void CheckLianXu(int value);
    void CheckShake(int value);
    void CheckGongLve(int value);
    void CheckSkillEft(int value);
    void CheckSkillYinXiao(int value);
    void CheckLianXuDisable();
    void OnSlideChange();
    void OnSlideChangeEnd();
    void CreateRole(const EventParam& obj1);
    void OnConfirm(const EventParam& obj);
    void ZhuXiao();
    void ZhuXiaoStep1(const EventParam& obj1);
    void ZhuXiaoStep2(const EventParam& obj1);
    plat::Task StartZhuXiao(std::string zhuxiaourl);
    void ChangeName(const std::string& nm);
    // The music picker's one callback: plays the track as a play-list track, closes the picker
    // and keeps the choice. The picker (367) calls it with the chosen track id.
    static void MusicPicked(int id);

    // A user and login name the server made for a guest: 12 characters, "ten" ... "vk".
    static bool IsGuestName(const std::string& name);
    // The "logoutTime" preference as milliseconds; absent, "NaN" or garbage reads as 0.
    static int64_t ReadLogoutTime(const std::string& text);
    // The deletion address; every value percent-encoded.
    static std::string ZhuXiaoUrl(const std::string& userName, const std::string& password, int64_t serverMs);

    plat::Ref<plat::GameObject> objKeFuQQ;
    plat::Ref<SelfSlideBar> slideNotich;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UITexture> headIcon;
    plat::Ref<SelfCheckBox> checkYinYue, checkYinXiao, checkLianXu, checkShake, checkGongLve, checkSkillEft,
        checkSkillYinXiao;
    plat::Ref<plat::UILabel> txtName1, txtName2;
    std::string newName1, newName2;
    plat::Ref<plat::UIInput> txtJiHuoMa;
    plat::Ref<plat::UILabel> txtMusicName;
    plat::Ref<plat::UISprite> imgLoop;
    plat::Ref<plat::GameObject> btnShare, btnQQ, btnEditName, btnLogout, btnBangDing, btnJiHuo, btnGongGao, btnKeFu,
        btnZhuXiao, btnXiuGai, btnShiMing, btnAgreement, btnPrivateRule, btnMusic;

protected:
    void OnDestroyed() override;

private:
    void ShowHead();
    void OpenCityMenu(const std::string& type, const std::string& province, plat::GameObject* at);
    bool listening_ = false;
    bool createRoleListening_ = false;
};
