#pragma once
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "ui/panels/BasePanel.h"

class BaseSkillEffect;
class SelfRenderQueueSorter;
namespace plat {
class SkeletonPlayer;
}

// The artists' skill-effect preview (panel 198): a skeletal character with effects following its
// bones, a skill effect played from the character to mirrored copies of it at the targets, and
// the bone effects as one text on the clipboard.
class TestSpineEffectPanel : public BasePanel {
public:
    PLAT_COMPONENT(TestSpineEffectPanel)

    static constexpr float kHeroScale = 12;

    // One effect attached to a bone of the character.
    struct Efts {
        plat::Ref<plat::GameObject> obj;
        bool front = false; // drawn in front of the character
        std::string bone;
        void Fields(plat::FieldVisitor& v);
    };

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // By comparing the clicked object with the four buttons.
    void BtnClick(plat::GameObject* goObj);
    // Rebuilds the character and its bone effects.
    void InitIdle();
    // type 1 or 2: the first or the second attack.
    void PlaySkillEft(int type);
    // The bone effects as "name|front|bone" entries joined by "#".
    std::string EftString() const;
    void CopyEftString();

    plat::Ref<plat::GameObject> heroObj, heroTrans;
    std::vector<Efts> eftObjs;
    plat::Ref<plat::GameObject> tsEft2Obj;
    plat::Ref<plat::GameObject> eftAttack01Obj, eftAttack02Obj;
    plat::Ref<SelfRenderQueueSorter> sorter;
    std::vector<plat::Ref<plat::GameObject>> endTranses;
    plat::Ref<plat::GameObject> tsFullFront, tsFullBack;
    plat::Ref<plat::GameObject> btnInitIdle, btnPlayAttack01, btnPlayAttack02, btnCopyEftString;

    // Made by the buttons.
    plat::Ref<plat::SkeletonPlayer> anim;
    plat::Ref<BaseSkillEffect> skillEft;
    std::vector<std::string> eftBonesList;
    std::vector<int> eftDepthList;
    std::vector<plat::Ref<SelfRenderQueueSorter>> eftSorterList;

protected:
    void LateUpdate() override;

private:
    void Tip(const std::string& text);
    void Discard(plat::GameObject* obj);
};
