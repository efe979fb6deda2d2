#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"

namespace plat {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
class XueZhanBiWuVo;
class XueZhanModel;

// One knockout bout on a bracket page or the overview: both sides, the winner once the round
// may show it, own bouts, handicaps and byes, the bet invitation dot, replay and support.
class XueZhanYaZhuMiniCell : public plat::Component {
public:
    PLAT_COMPONENT(XueZhanYaZhuMiniCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(std::shared_ptr<XueZhanBiWuVo> vo, int32_t rank, XueZhanModel* model);
    void HideButtons();
    void BtnClick(plat::GameObject* obj);

    plat::Ref<plat::GameObject> group0, group1, btnZhiChi, btnVedio, groupBuff0, groupBuff1, imgMe0, imgMe1;
    plat::Ref<plat::GameObject> lunkong0, lunkong1, redpoint;
    plat::Ref<plat::UITexture> icon0, icon1;
    plat::Ref<plat::UILabel> txtName0, txtName1, txtBuff0, txtBuff1;
    std::vector<plat::Ref<plat::GameObject>> lineUp, lineDown;

    std::shared_ptr<XueZhanBiWuVo> xuezhanVo;
    int32_t rank = 0;
    XueZhanModel* nowXueZhanModel = nullptr; // owned by the player data

private:
    void RedPoint();
    void Buttons(bool zhiChi, bool vedio);
};
