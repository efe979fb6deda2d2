#pragma once
#include <cstdint>
#include <memory>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace plat {
class FieldVisitor;
}
class EquipVo;
class EquipInfoOneCell;

// The strengthening, lock, strengthen-lock, share and refining controls of one shown piece: the
// detail panels have one, the compare panels one per side. The panel decides which hero index
// each request carries and whether sounds play; this draws and acts.
class EquipInfoSide {
public:
    // Template field names for one side, in the order of the members below.
    struct Names {
        const char *btnStreng, *btnYiJian, *btnChat, *btnLock, *btnLockOff, *btnQiangHuaLock, *btnQiangHuaLockOff,
            *btnXiLian, *btnXiLianZhong, *txtNeedGold, *txtNeedGoldYiJian, *txtQiangHuaLock, *redpoint, *txtXuan,
            *imgXuan, *groupSale;
    };
    void Fields(plat::FieldVisitor& v, const Names& n);

    plat::Ref<plat::GameObject> btnStreng, btnYiJian, btnChat, btnLock, btnLockOff, btnQiangHuaLock,
        btnQiangHuaLockOff, btnXiLian, btnXiLianZhong;
    plat::Ref<plat::UILabel> txtNeedGold, txtNeedGoldYiJian, txtQiangHuaLock, txtXuan;
    plat::Ref<plat::GameObject> redpoint, imgXuan, groupSale;

    std::shared_ptr<EquipVo> equipVo;
    int strengHeroIndex = 0; // "heroIndex" of the strengthen requests
    int lockHeroIndex = 0;   // of the lock, strengthen-lock and share requests
    bool sounds = true;
    bool lockButtons = true; // the wardrobe's own side shows no lock buttons

    // Every button of this side, for binding clicks.
    std::vector<plat::GameObject*> Buttons(bool withXiLian) const;
    // Draws everything of this side but the cell.
    void Draw();
    // The strengthen-lock look, by the campaign gate.
    void DrawGate();
    // The share countdown: `left` seconds of blocked sharing (0 or less: free).
    void DrawShare(float left);

    void StrengOne(EquipInfoOneCell* cell);
    void StrengLimit(EquipInfoOneCell* cell);
    void ToggleStrengSuo();
    // With the appraisal step, a piece waiting on the appraisal screen is taken into the bag first.
    void ToggleLock(bool appraisalStep);
    void Share();
    void OpenXiLian(int heroIndex);

    bool Is(plat::GameObject* go, const plat::Ref<plat::GameObject>& r) const { return go && r.Get() == go; }

private:
    static void StrengEffect(EquipInfoOneCell* cell);
};
