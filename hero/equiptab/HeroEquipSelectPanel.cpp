/*
 * Lists the bag pieces that fit one body slot and points an arrow at that slot. The panel is
 * filled either by OnRecord, which turns a hero index into a hero, or by a direct call to Create;
 * both end in ShowView. While open it listens for equipment messages and calls ShowView again,
 * which reads the bag afresh for the stored pos. Each row carries the hero along, so that a tapped
 * piece can be compared with what that hero wears.
 */
#include "hero/equiptab/HeroEquipSelectPanel.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "equip/model/EquipModel.h"
#include "hero/equiptab/HeroEquipSelectBar.h"
#include "hero/equiptab/HeroEquipUi.h"
#include "hero/model/HeroModel.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"

void HeroEquipSelectPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("imgArrow", imgArrow);
}

void HeroEquipSelectPanel::Start() {
    BasePanel::Start();
    // listening_ is set only when the listener is really added, so OnDestroyed removes exactly
    // what was registered.
    if (EventCenter* ev = EventCenter::instance; ev && !listening_) {
        listening_ = true;
        ev->AddListener(EquipModel::kPd, CallBackFunctionWithObject(this, &HeroEquipSelectPanel::OnEquips));
    }
}

void HeroEquipSelectPanel::OnDestroyed() {
    if (EventCenter* ev = EventCenter::instance; ev && listening_)
        ev->RemoveListener(EquipModel::kPd, CallBackFunctionWithObject(this, &HeroEquipSelectPanel::OnEquips));
    listening_ = false;
    BasePanel::OnDestroyed();
}

void HeroEquipSelectPanel::OnEquips(const EventParam&) { ShowView(); }

void HeroEquipSelectPanel::OnRecord(const HeroEquipSelectArgs& record) {
    const HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
    std::shared_ptr<HeroVo> hero = heroes ? heroes->GetHero(record.heroIndex) : nullptr;
    if (!hero) {
        // A slot of a hero the player no longer has: there is nothing to choose for.
        plat::Log::Error("HeroEquipSelectPanel: no hero " + std::to_string(record.heroIndex) + " to choose a piece for");
        if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::HeroEquipSelectPanel);
        return;
    }
    Create(record.pos, std::move(hero), record.screenPos);
}

void HeroEquipSelectPanel::Create(int p, std::shared_ptr<HeroVo> hero, plat::Vec3 pos3) {
    pos = p;
    nowHero = std::move(hero);
    if (plat::GameObject* arrow = imgArrow.Get()) {
        arrow->SetWorldPosition(pos3);
        // The arrow points at the slot: mirrored for the slots on the right of the figure.
        if (p >= 1 && p <= 8) {
            // A negative x scale flips the arrow for slots 4, 5, 6 and 8. A slot outside 1 to 8
            // keeps the scale it had.
            const bool mirrored = p == 4 || p == 5 || p == 6 || p == 8;
            arrow->SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
        }
    }
    ShowView();
}

void HeroEquipSelectPanel::ShowView() {
    EndlessScrollView* list = scroller.Get();
    DataPool* pool = DataPool::instance;
    if (!list) return;
    EquipList pieces = pool && pool->equipModel ? pool->equipModel->GetEquipByPos(pos) : EquipList{};
    // GetEquipByPos hands over a list that is sorted here, best first, before it is cut into rows.
    HeroEquipUi::Sort(pieces);
    const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
    list->Remove();
    // There are at least four rows, and one spare row after the last filled one: 0 pieces give 4
    // rows, 13 pieces give 4 + 1 = 5.
    const int rows = HeroEquipUi::RowCount(pieces.size(), 4);
    for (int r = 0; r < rows; ++r) {
        HeroEquipSelectBar::Data d;
        d.hero = nowHero;
        for (int c = 0; c < 4; ++c) {
            const size_t k = size_t(r * 4 + c);
            // Places past the end are filled with null, so each row has exactly four entries and
            // its unused cells are drawn empty.
            d.pieces.push_back(k < pieces.size() ? pieces[k] : nullptr);
        }
        list->AddChild("UI/HeroPanel/Equip/HeroEquipSelectBar", std::any(d));
    }
    list->Init();
    list->MoveToOffset(offset);
}
