/*
 * Builds the set pop-up with one row per bonus step and takes it down by timer, or at once when
 * there is nothing to show. The static openers get the panel through ScreenKit and pass on to
 * Create, which sorts each step by the worn counts before and after the change. Start schedules
 * the closing. Close, guarded by closed_, is the common way out for the timer and for Create.
 * Delayed calls carry the panel's game object as owner, so they can be dropped together.
 */
#include "equip/taozhuang/TaoZhuangTipPanel.h"

#include "core/AudioManager.h"
#include "core/TimeLine.h"
#include "equip/model/EquipTableRows.h"
#include "core/Tools.h"
#include "platform/runtime/Runtime.h"
#include "equip/taozhuang/TaoZhuangTip.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

void TaoZhuangTipPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtTaoZhuangName", txtTaoZhuangName);
    v.Field("imgBg", imgBg);
    v.Field("widgetContainer", widgetContainer);
    v.Field("destroyTime", destroyTime);
    v.Field("cellHeight", cellHeight);
}

void TaoZhuangTipPanel::Start() {
    if (closed_) return; // closed by Create before its first frame
    if (AudioManager::instance) AudioManager::instance->PlayYinXiao(kSound, nullptr, true);
    // The game object goes along as owner; Close relies on it to remove this timer together with
    // the row effects.
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &TaoZhuangTipPanel::DestroyPanel), destroyTime, {}, plat::ObjRef(gameObject()));
}

void TaoZhuangTipPanel::OnRecord(const TaoZhuangTipArgs& record) {
    Create(record.piece, record.set, record.lastJiHuo, record.nowJiHuo);
}

bool TaoZhuangTipPanel::Create(const StaticEquipVo* equipVo, const StaticEquipTaoZhuangVo* set, int lastJiHuo,
                               int nowJiHuo) {
    if (nowJiHuo <= lastJiHuo) return false;
    if (!set) {
        plat::Log::Error("TaoZhuangTipPanel: no set row; closed");
        Close();
        return false;
    }
    if (plat::UILabel* name = txtTaoZhuangName.Get()) name->SetText(set->taozhuangName);
    const std::vector<TaozhuangAttributeVo> steps = set->GetAttribute();
    // With the default cell height of 44, three steps give a container of 132 and a background of
    // 132 + 115 = 247.
    const int height = cellHeight * static_cast<int>(steps.size());
    plat::Widget* container = widgetContainer.Get();
    if (container) container->SetHeight(height);
    if (plat::UISprite* bg = imgBg.Get()) bg->SetHeight(height + kBackgroundExtra);

    rows.clear();
    bool content = false;
    float delay = kFirstEffectDelay;
    TimeLine* tl = TimeLine::GetInstance();
    for (size_t i = 0; i < steps.size(); ++i) {
        const TaozhuangAttributeVo& step = steps[i];
        plat::GameObject* go = Tools::CreateSceneObject(kRowTemplate, container ? container->gameObject() : gameObject(),
                                                        {0, -float(i) * float(cellHeight), 0}, {1, 1, 1});
        TaoZhuangTip* row = go ? go->GetComponent<TaoZhuangTip>() : nullptr;
        if (!row) {
            plat::Log::Error(std::string("TaoZhuangTipPanel: no row from ") + kRowTemplate);
            continue;
        }
        go->SetName("TaoZhuangTip" + std::to_string(i)); // one path per row
        rows.emplace_back(row);
        int type = TaoZhuangTip::kBeyond;
        // With 2 pieces before and 4 after, a step of 2 is reached, a step of 4 is newly reached
        // and a step of 6 stays beyond.
        if (step.num <= lastJiHuo) {
            type = TaoZhuangTip::kReached;
            content = true;
        } else if (step.num <= nowJiHuo) {
            type = TaoZhuangTip::kNewlyReached;
            content = true;
            if (tl) {
                // The callback keeps a Ref and asks it again when it fires, so a row destroyed in
                // the meantime is skipped.
                plat::Ref<TaoZhuangTip> ref(row);
                tl->AddTimeEvent(TimeLineCall::Keyed(this, i + 1,
                                                     [ref](const EventParam&) {
                                                         if (TaoZhuangTip* r = ref.Get()) r->ShowEft();
                                                     }),
                                 delay, {}, plat::ObjRef(gameObject()));
            }
            // Grows for newly reached steps alone, so these light up at 0.7, 0.8, 0.9 and so on,
            // however many older steps stand before them.
            delay += kNextEffectDelay;
        }
        row->Create(equipVo, step, type);
    }
    // Also taken when the set has no steps or no row could be made, since content is set only
    // after a row exists.
    if (!content) {
        Close();
        return false;
    }
    return true;
}

void TaoZhuangTipPanel::DestroyPanel(const EventParam&) {
    Dispatch("DestroyPanel", [this] { Close(); });
}

void TaoZhuangTipPanel::Close() {
    if (closed_) return;
    // Set before the destruction, so a second call does nothing and a Start that comes later
    // returns early.
    closed_ = true;
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    UIManager* ui = UIManager::instance;
    // The manager destroys by id, so it is asked only while that id still stands for this object;
    // otherwise the object is destroyed directly and another panel under the same id is left
    // alone.
    if (ui && ui->GetPanelById(panelId) == gameObject()) ui->Destroy(panelId);
    else gameObject()->runtime()->Destroy(gameObject());
}

void TaoZhuangTipPanel::OnDestroyed() {
    // Repeats the removal for a destruction that did not come through Close.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

bool TaoZhuangTipPanel::Open(const StaticEquipVo* equipVo, const StaticEquipTaoZhuangVo* set, int lastJiHuo,
                             int nowJiHuo) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::TaoZhuangTipPanel);
    TaoZhuangTipPanel* panel = go ? go->GetComponent<TaoZhuangTipPanel>() : nullptr;
    if (!panel) return false;
    return panel->Create(equipVo, set, lastJiHuo, nowJiHuo);
}

bool TaoZhuangTipPanel::OpenForSet(int32_t taozhuangId, int lastJiHuo, int nowJiHuo) {
    const StaticEquipTaoZhuangVo* set = EquipTableRows::Set(taozhuangId);
    if (!set) {
        plat::Log::Error("TaoZhuangTipPanel: no set " + std::to_string(taozhuangId));
        return false;
    }
    const StaticDataPool* tables = StaticDataPool::instance;
    std::vector<const StaticEquipVo*> pieces;
    if (tables && tables->staticEquipPool) pieces = tables->staticEquipPool->GetTaoZhuangData(taozhuangId);
    // A null piece is acceptable: Create only hands it on to the rows, and their Create ignores
    // it.
    return Open(pieces.empty() ? nullptr : pieces.front(), set, lastJiHuo, nowJiHuo);
}
