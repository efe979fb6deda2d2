/*
 * Draws one row per saved equipment configuration, seen from one hero, and lets two arrows step
 * through the line-up. Create picks the hero and its place in the line-up; ClickBtn moves that
 * place and goes through UpdateHero; both end in Show, which rebuilds the rows from the save
 * model. Start also subscribes Show to two events, so news of saves or heroes redraws the list,
 * and Remove undoes this and sends a changed row order.
 */
#include "hero/wardrobe/EquipConfigPanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "equip/save/EquipSaveIndexsPacket.h"
#include "equip/save/EquipSaveModel.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/view/NowHeroInfo.h"
#include "hero/wardrobe/EquipConfigBar.h"
#include "hero/wardrobe/EquipConfigUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/UIPanel.h"
#include "platform/runtime/Log.h"
#include "startup/ResourceManager.h"
#include "ui/panels/UIManager.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/ScreenKit.h"

namespace {

EquipSaveModel* Saves() { return DataPool::instance ? DataPool::instance->equipSaveModel.get() : nullptr; }

std::vector<int32_t> LineUp() {
    return HeroLineUps::current ? HeroLineUps::current->GetZhenRong(0) : std::vector<int32_t>{};
}
} // namespace

void EquipConfigPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("myscroller", myscroller);
    v.Field("imgBgType", imgBgType);
    v.Field("btnForward", btnForward);
    v.Field("btnNext", btnNext);
    v.Field("nowHeroInfo", nowHeroInfo);
}

void EquipConfigPanel::Start() {
    for (auto* b : {btnForward.Get(), btnNext.Get()})
        if (b) BindClick(b, "ClickBtn", &EquipConfigPanel::ClickBtn);
    // listening_ is set only once the listeners are really added, so a repeated Start adds no
    // second pair and Remove takes off only what was added.
    if (EventCenter* ev = EventCenter::instance; ev && !listening_) {
        ev->AddListener(EquipSaveModel::kPd, CallBackFunctionWithObject(this, &EquipConfigPanel::Show));
        ev->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &EquipConfigPanel::Show));
        listening_ = true;
    }
    if (EquipSaveModel* m = Saves())
        for (int32_t i : m->indexs)
            if (auto s = m->GetActive(i)) s->nowHeroIndex = 0;
}

void EquipConfigPanel::Remove() {
    if (EquipSaveModel* m = Saves()) {
        // The order is sent as a whole on removal, and only if it was changed; clearing the flag
        // keeps a second Remove from sending it again.
        if (m->updateIndex) {
            EquipSaveIndexsPacket pkt;
            pkt.indexs = m->indexs;
            if (GameMain::instance) GameMain::instance->Send(pkt);
            m->updateIndex = false;
        }
        for (const auto& s : m->cells)
            if (s) s->nowHeroIndex = 0;
    }
    if (EventCenter* ev = EventCenter::instance; ev && listening_) {
        ev->RemoveListener(EquipSaveModel::kPd, CallBackFunctionWithObject(this, &EquipConfigPanel::Show));
        ev->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &EquipConfigPanel::Show));
    }
    listening_ = false;
}

bool EquipConfigPanel::OpenForMainRole() {
    HeroModel* m = EquipConfigUi::Heroes();
    auto role = m ? m->GetMainRole() : nullptr;
    UIManager* ui = UIManager::instance;
    // Checked before the panel is opened, so a missing role leaves no empty window behind.
    if (!role || !ui) {
        plat::Log::Error("EquipConfigPanel: no own character to open the wardrobe for");
        return false;
    }
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::EquipConfigPanel);
    auto* p = go ? go->GetComponent<EquipConfigPanel>() : nullptr;
    if (p) p->Create(role);
    return p != nullptr;
}

void EquipConfigPanel::Create(std::shared_ptr<HeroVo> hero) {
    nowHero = std::move(hero);
    const std::vector<int32_t> line = LineUp();
    auto it = nowHero ? std::find(line.begin(), line.end(), nowHero->index) : line.end();
    // Index 0 marks an empty slot, so a hero with index 0 must not match one. With a line-up of 5,
    // 0, 9 and hero 9, nowIndex becomes 2; a hero outside the line-up gets 0 and hidden arrows.
    const bool inLine = nowHero && nowHero->index != 0 && it != line.end();
    nowIndex = inLine ? int(it - line.begin()) : 0;
    for (auto* b : {btnForward.Get(), btnNext.Get()})
        if (b) b->SetActive(inLine);
    Show(EventParam());
}

void EquipConfigPanel::UpdateHero(int index) {
    HeroModel* m = EquipConfigUi::Heroes();
    if (auto h = m ? m->GetHero(index) : nullptr) nowHero = h;
    Show(EventParam());
}

void EquipConfigPanel::ClickBtn(plat::GameObject* go) {
    if (!go) return;
    const std::vector<int32_t> line = LineUp();
    const int n = int(line.size());
    if (n == 0) return;
    const int step = go->name() == "btnForward" ? -1 : go->name() == "btnNext" ? 1 : 0;
    if (step == 0) return;
    // The line-up is read afresh on each click and may have shrunk since nowIndex was set, so the
    // index is pulled back into range first.
    int i = std::clamp(nowIndex, 0, n - 1);
    // One full turn at most: a line-up with no hero left stays where it was.
    for (int k = 0; k < n; ++k) {
        // Adding n keeps the remainder from going negative: with 3 slots, stepping back from 0
        // gives (0 - 1 + 3) % 3 = 2.
        i = (i + step + n) % n;
        if (line[i] != 0) {
            nowIndex = i;
            UpdateHero(line[i]);
            return;
        }
    }
}

void EquipConfigPanel::Show(const EventParam&) {
    if (!nowHero) return;
    if (auto* info = nowHeroInfo.Get()) info->Create(nowHero);
    if (auto* t = imgBgType.Get()) {
        const std::string name = EquipConfigUi::RaceBg(*nowHero);
        auto a = ResourceManager::GetBigPic(name);
        t->SetTexture(a ? a->name : "BigPic/" + name);
    }
    EndlessScrollView* list = myscroller.Get();
    EquipSaveModel* m = Saves();
    if (!list || !m) return;
    // The scroll offset is taken before the rows are dropped and put back after Init, so a redraw
    // caused by an event keeps the list where the player left it.
    const plat::Vec2 offset = list->panel.Get() ? list->panel.Get()->clipOffset() : plat::Vec2{};
    list->Remove();
    for (int32_t i : m->indexs) {
        auto save = m->GetActive(i);
        if (!save) {
            // The order names a configuration the server never sent: nothing to show for it.
            continue;
        }
        list->AddChild(kBarPath, EquipConfigBar::Data{save, nowHero});
    }
    list->Init();
    list->MoveToOffset(offset);
}
