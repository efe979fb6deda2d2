/*
 * Holds the helpers shared by the activity screens: fitting a list between two markers, raising
 * the closing signal and opening reward previews. PreviewByType is the entry for raw reward
 * strings and picks one of the other previews. Hero and generic rewards are filled through a hook
 * after the panel opens, while equipment and items travel in the arguments that open it.
 */
#include "shop/activity/ActivityUi.h"

#include <memory>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/text/Split.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/BuyArgs.h"
#include "ui/panels/args/EquipInfoArgs.h"
#include "ui/rewards/RewardHooks.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/ScreenKit.h"

namespace ActivityUi {

void StretchList(plat::GameObject* top, plat::GameObject* btm, EndlessScrollView* list, plat::Widget* bg, int bgExtra) {
    if (!top || !btm || !list || !list->panel) return;
    // The parent's offset is added because the two markers may hang under different parents. A top
    // marker at 100 under a parent at 300 gives 400, a bottom one at -50 under a parent at -250
    // gives -300, so h is 700.
    auto height = [](plat::GameObject* marker) {
        const plat::GameObject* parent = marker->parent();
        return marker->localPosition().y + (parent ? parent->localPosition().y : 0);
    };
    const float h = height(top) - height(btm);
    plat::UIPanel* clip = list->panel.Get();
    // Only the width survives from the old clip region; its centre goes back to 0, so the object's
    // position alone places the clip.
    clip->SetBaseClipRegion({0, 0, clip->baseClipRegion().z, h});
    plat::GameObject* go = clip->gameObject();
    const plat::Vec3 p = go->localPosition();
    // The middle lies half the height above the bottom marker's local y: with h 700 and a marker
    // at -50, y becomes 300. Resize follows once the clip has its new size and place.
    go->SetLocalPosition({p.x, h * 0.5f + btm->localPosition().y, p.z});
    list->Resize();
    if (bg) bg->SetHeight(int(h) + bgExtra);
}

void RaiseCloseMainBtns(plat::GameObject* panel) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(panel));
}

void PreviewHero(int32_t templateId) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::HeroInfoPanel);
    // The hero is written as a reward string in the form PreviewByType reads, so template 1203
    // becomes "8|1203|1".
    if (go && RewardHooks::hooks.fillDetail)
        RewardHooks::hooks.fillDetail(go, ToInt(PANEL_ID::HeroInfoPanel), "8|" + std::to_string(templateId) + "|1");
}

void PreviewEquip(int32_t id) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticEquipVo* row = t && t->staticEquipPool ? t->staticEquipPool->GetStaticDataVo(id) : nullptr;
    if (!row) {
        plat::Log::Error("ActivityUi: no equipment row " + std::to_string(id) + " to preview");
        return;
    }
    // The preview gets a new piece built from the table row at strengthening level 0, so no piece
    // the player owns is touched.
    auto piece = std::make_shared<EquipVo>();
    piece->equipTemlateId = row->id;
    piece->attributes = row->atts;
    piece->strengLevel = 0;
    ScreenKit::Open(EquipInfoArgs{piece, true});
}

void PreviewItem(int32_t itemId, bool keepNumGroup) {
    ScreenKit::Open(BuyArgs{itemId, keepNumGroup});
}

void PreviewReward(const std::string& reward) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::BuyPanel2);
    if (go && RewardHooks::hooks.fillDetail) RewardHooks::hooks.fillDetail(go, ToInt(PANEL_ID::BuyPanel2), reward);
}

void PreviewByType(const std::string& reward, bool keepItemNumGroup) {
    const std::vector<std::string> f = plat::Split(reward, "|");
    int32_t type = 0, id = 0;
    try {
        if (f.size() >= 2) {
            type = std::stoi(f[0]);
            id = std::stoi(f[1]);
        }
    } catch (...) {
        // The type may already be set when the id fails to parse: "5|abc" leaves type at 5 before
        // the throw. Back at 0, it takes the logged exit below.
        type = 0;
    }
    if (f.size() < 2 || type == 0) {
        plat::Log::Error("ActivityUi: reward \"" + reward + "\" does not read; no preview");
        return;
    }
    switch (type) {
    case 8: return PreviewHero(id);
    case 6: return PreviewEquip(id);
    case 5: return PreviewItem(id, keepItemNumGroup);
    default: return PreviewReward(reward);
    }
}

} // namespace ActivityUi
