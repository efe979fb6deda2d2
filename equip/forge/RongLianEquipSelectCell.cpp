/*
 * Draws one piece of the smelting grid and turns presses on it into changes of the selection
 * shared through RongLianEquip::Selection. Create stores the piece and calls Show, which takes the
 * mark from that shared list; RongLianEquipChange runs Show again, so a cell follows changes made
 * elsewhere. A press goes from Press through a timer to Pressed, and only there is it decided
 * whether ClickBtn runs or the detail opens. The list holds raw pointers, so pieces are matched by
 * address and not by their values.
 */
#include "equip/forge/RongLianEquipSelectCell.h"

#include <algorithm>
#include <cstdlib>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/forge/ForgeUi.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/forge/RongLianEquip.h"
#include "equip/model/EquipTableRows.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"

void RongLianEquipSelectCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("skillIcon", skillIcon);
    v.Field("txtName", txtName);
    v.Field("txtQiangHua", txtQiangHua);
    v.Field("txtLevel", txtLevel);
    v.Field("bg", bg);
    v.Field("imgZhuanSheng", imgZhuanSheng);
    v.Field("suo", suo);
    v.Field("selectImg", selectImg);
}

void RongLianEquipSelectCell::OnCreated() {
    plat::Ref<RongLianEquipSelectCell> self(this);
    // The handler keeps a Ref and tests it on each call, so a press that arrives after the cell is
    // gone does nothing.
    plat::UIEventListener::Get(gameObject())->onPress = [self](plat::GameObject* go, bool down) {
        if (RongLianEquipSelectCell* c = self.Get()) c->Press(go, down);
    };
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(GameEventTypeDefine::RongLianEquipChange, CallBackFunctionWithObject(this, &RongLianEquipSelectCell::Show));
        bus->AddListener(GameEventTypeDefine::ShowRongLianEft, CallBackFunctionWithObject(this, &RongLianEquipSelectCell::ShowEft));
        // Remembers that both listeners were added; without an event center at creation there is
        // nothing for OnDestroyed to remove.
        listening_ = true;
    }
}

// Undoes OnCreated with the same event, object and method pairs, so the two lists must be kept in
// step. The timers are dropped as well, since a pending one would call Pressed on a destroyed
// cell.
void RongLianEquipSelectCell::OnDestroyed() {
    if (listening_ && EventCenter::instance) {
        EventCenter::instance->RemoveListener(GameEventTypeDefine::RongLianEquipChange,
                                              CallBackFunctionWithObject(this, &RongLianEquipSelectCell::Show));
        EventCenter::instance->RemoveListener(GameEventTypeDefine::ShowRongLianEft,
                                              CallBackFunctionWithObject(this, &RongLianEquipSelectCell::ShowEft));
    }
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
}

// The grid must be stored along with the piece, because Press and Pressed measure scrolling
// through it. A null piece is valid and gives an empty place.
void RongLianEquipSelectCell::Create(const std::shared_ptr<EquipVo>& vo, EndlessScrollView* grid) {
    equipVo = vo;
    scroller = plat::Ref<EndlessScrollView>(grid);
    Show();
}

void RongLianEquipSelectCell::SetMark(bool on) {
    selectbool = on;
    ScreenKit::Show(selectImg, on);
}

// Redraws the whole cell from equipVo and the shared selection. The old value of selectbool does
// not count: the mark is on exactly when this piece's address is in the list, and an empty place
// is never marked.
void RongLianEquipSelectCell::Show(const EventParam&) {
    std::vector<EquipVo*>& selection = RongLianEquip::Selection();
    SetMark(equipVo && std::find(selection.begin(), selection.end(), equipVo.get()) != selection.end());
    // Effects are added as children of the frame, so those of the piece shown before must go
    // before the new one is drawn.
    if (plat::UISprite* frame = bg.Get()) Tools::ClearTransFormChild(frame->gameObject());
    // Looked up anew on each redraw and null for an empty place or a piece without a table row;
    // ShowEft relies on that null to stay quiet.
    staticEquipVo = equipVo ? EquipTableRows::Row(*equipVo) : nullptr;
    if (!equipVo) {
        ScreenKit::Show(imgZhuanSheng, false);
        ScreenKit::Show(suo, false);
        ScreenKit::Show(bg, true);
        if (plat::UISprite* frame = bg.Get()) frame->SetSpriteName("img_public_wpkbai");
        if (plat::UITexture* icon = skillIcon.Get()) icon->SetTexture(ScreenKit::TextureName(ResourceManager::GetPicRes("kong")));
        ScreenKit::Text(txtName, "");
        ScreenKit::Text(txtQiangHua, "");
        ScreenKit::Text(txtLevel, "");
        return;
    }
    ScreenKit::Text(txtQiangHua, "+" + std::to_string(equipVo->strengLevel));
    if (staticEquipVo) {
        const StaticEquipVo& row = *staticEquipVo;
        if (plat::UITexture* icon = skillIcon.Get()) icon->SetTexture(ScreenKit::TextureName(ResourceManager::GetEquipIcon(row.icon)));
        ScreenKit::Text(txtName, row.name);
        if (plat::UILabel* name = txtName.Get()) name->SetColor(AITool::GetRareColor(row.color));
        ScreenKit::Text(txtLevel, "R." + std::to_string(row.zhuangdeng));
        plat::UISprite* frame = bg.Get();
        if (row.color < 8) {
            ScreenKit::Show(bg, true);
            if (frame) {
                frame->SetSpriteName(AITool::GetEquipColorBg(row));
                frame->MakePixelPerfect();
            }
        } else if (frame) {
            frame->gameObject()->SetActive(false);
            ForgeUi::Effect("Effects/zhuansheng/itemBg" + std::to_string(row.color), frame->gameObject(),
                                     {50, -50, 0});
        }
        // Zero means no badge; a value of 2, for example, loads the picture ZhuanSheng/ZSD2.
        if (row.zhuanshen != 0) {
            ScreenKit::Show(imgZhuanSheng, true);
            if (plat::UITexture* badge = imgZhuanSheng.Get())
                badge->SetTexture(ScreenKit::TextureName(ResourceManager::GetPicRes("ZhuanSheng/ZSD" + std::to_string(row.zhuanshen))));
        } else {
            ScreenKit::Show(imgZhuanSheng, false);
        }
    } else {
        // A piece the tables do not know: its name stays empty, it can still be chosen.
        ScreenKit::Text(txtName, "");
        ScreenKit::Text(txtLevel, "");
        ScreenKit::Show(imgZhuanSheng, false);
    }
    // A locked piece may not stay selected. If it was locked after being chosen, this redraw takes
    // off the mark and also removes the pointer from the shared list; clearing the mark alone
    // would leave the piece in the smelting selection.
    if (equipVo->suo) {
        ScreenKit::Show(suo, true);
        if (selectbool) {
            SetMark(false);
            auto it = std::find(selection.begin(), selection.end(), equipVo.get());
            if (it != selection.end()) selection.erase(it);
        }
    } else {
        ScreenKit::Show(suo, false);
    }
}

// Plays the smelting effect on marked cells only, with the path ending in the piece's quality:
// quality 4 plays Effects/RongLian/ZhuangBei_RongLian_4. Without a frame the effect hangs on the
// cell itself.
void RongLianEquipSelectCell::ShowEft(const EventParam&) {
    if (!selectbool || !equipVo || !staticEquipVo) return;
    plat::GameObject* parent = bg.Get() ? bg.Get()->gameObject() : gameObject();
    ForgeUi::Effect("Effects/RongLian/ZhuangBei_RongLian_" + std::to_string(staticEquipVo->color), parent,
                             {50, -50, 0});
}

// The vertical clip offset of the grid's panel, cut to whole units. It is 0 without a grid or
// panel, so Press and Pressed then see no movement.
int RongLianEquipSelectCell::ScrollY() const {
    const EndlessScrollView* grid = scroller.Get();
    const plat::UIPanel* panel = grid ? grid->panel.Get() : nullptr;
    return panel ? static_cast<int>(panel->clipOffset().y) : 0;
}

// Release only clears the flag; the action waits for the timer started on press. A tap let go
// after 0.1 s therefore acts at 0.2 s, when Pressed finds pressing false, while a finger still
// down at that moment opens the detail.
void RongLianEquipSelectCell::Press(plat::GameObject*, bool selected) {
    if (!selected) {
        pressing = false;
        return;
    }
    pressing = true;
    lastY = ScrollY();
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &RongLianEquipSelectCell::Pressed), kPressDelay, {}, plat::ObjRef(gameObject()));
}

void RongLianEquipSelectCell::Pressed(const EventParam&) {
    // Removal goes by owner, so a timer left by a second quick press is dropped too and does not
    // act again.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    // Compares with the offset noted on press. From 100, an offset of 105 still counts as a tap,
    // while 106 counts as scrolling and ends the press without action.
    if (std::abs(ScrollY() - lastY) > kScrollSlop) return;
    if (!pressing) ClickBtn();
    else if (equipVo) ForgeHooks::OpenEquipInfo(equipVo, false);
}

// Mark and shared list are changed together, without sending an event. The selected case is tested
// before the lock, so a piece that is both can still be taken out.
void RongLianEquipSelectCell::ClickBtn() {
    if (!equipVo) return;
    std::vector<EquipVo*>& selection = RongLianEquip::Selection();
    if (selectbool) {
        SetMark(false);
        auto it = std::find(selection.begin(), selection.end(), equipVo.get());
        if (it != selection.end()) selection.erase(it);
    } else if (equipVo->suo) {
        ForgeHooks::OpenEquipInfo(equipVo, false);
    } else {
        SetMark(true);
        selection.push_back(equipVo.get());
    }
}
