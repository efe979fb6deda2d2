/*
 * Fills the two buff lists shown beside a battle and keeps them in step with the run model. The
 * component pulls the player's and the enemy's buffs from T::GetModel() and hands them to the
 * scroll lists as std::any. Each bar then unpacks its own buff and looks up its row in
 * T::BuffPool(). Data is read anew on each ShowView, which runs at the start, when a group is
 * opened and when certain panels close.
 */
#include "pvp/battlefield/panels/ZhanChangBattleBuffComponent.h"

#include "platform/widgets/UIPanel.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticZhanChangBuffPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"

template <class T>
void ZhanChangBattleBuffBarT<T>::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtAdd", txtAdd);
    v.Field("objDi", objDi);
}

// A buff with no pool, no row or an empty atts list counts as 0. With a first attValue of 2.5 and
// level 3 the product is 7.5, shown as "+7.5%"; later entries in atts are not read.
template <class T>
std::string ZhanChangBattleBuffBarT<T>::AddText(const typename T::BuffVo& buff) {
    const StaticZhanChangBuffPool* pool = T::BuffPool();
    const StaticZhanChangBuffVo* row = pool ? pool->GetStaticDataVo(buff.id) : nullptr;
    const float value = row && !row->atts.empty() ? float(row->atts.front().attValue) : 0.f;
    return "+" + ZhanChangUi::ShortFloat(value * float(buff.level)) + "%";
}

template <class T>
void ZhanChangBattleBuffBarT<T>::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null on another type instead of throwing, so buffVo then
    // stays as it was. The type must match exactly.
    if (const auto* b = std::any_cast<typename T::BuffVo>(&data)) buffVo = *b;
    const StaticZhanChangBuffPool* pool = T::BuffPool();
    const StaticZhanChangBuffVo* row = pool ? pool->GetStaticDataVo(buffVo.id) : nullptr;
    ScreenKit::Text(txtName, row ? row->desc : std::string());
    ScreenKit::Text(txtAdd, AddText(buffVo));
    // The backing is shown on bars 0, 2, 4 and so on, which stripes the list.
    ScreenKit::Show(objDi, index % 2 == 0);
}

template <class T>
void ZhanChangBattleBuffComponentT<T>::Fields(plat::FieldVisitor& v) {
    v.Field("btnBuff1", btnBuff1);
    v.Field("btnBuff2", btnBuff2);
    v.Field("groupBuff1", groupBuff1);
    v.Field("groupBuff2", groupBuff2);
    v.Field("scrollViewBuff1", scrollViewBuff1);
    v.Field("scrollViewBuff2", scrollViewBuff2);
}

template <class T>
void ZhanChangBattleBuffComponentT<T>::Start() {
    ScreenKit::Show(groupBuff1, false);
    ScreenKit::Show(groupBuff2, false);
    plat::Ref<plat::GameObject> g1 = groupBuff1, g2 = groupBuff2;
    // A list laid out while hidden has no visible area: it is drawn again when it opens.
    auto toggle = [](plat::Ref<plat::GameObject> group) {
        // The group handle is captured by value and resolved at each tap, so a group that is gone
        // by then ends the tap quietly.
        return [group](ZhanChangBattleBuffComponentT& c) {
            plat::GameObject* g = group.Get();
            if (!g) return;
            g->SetActive(!g->activeSelf());
            if (g->activeSelf()) c.ShowView();
        };
    };
    BindTap(this, btnBuff1.Get(), "OnBuff1Click", toggle(g1));
    BindTap(this, btnBuff2.Get(), "OnBuff2Click", toggle(g2));
    listeners_.Add(GameEventTypeDefine::PnClose, RefCallback(this, &ZhanChangBattleBuffComponentT::OnPnClose));
    ShowView();
}

template <class T>
void ZhanChangBattleBuffComponentT<T>::BattleStart() {
    ScreenKit::Show(groupBuff1, false);
    ScreenKit::Show(groupBuff2, false);
}

namespace {
// Each any must hold T::BuffVo itself, because the bar's Create casts to just that type.
template <class Buff>
void Fill(EndlessScrollView* list, const char* bar, const std::vector<Buff>& buffs) {
    ZhanChangUi::Refill(list, bar, std::vector<std::any>(buffs.begin(), buffs.end()));
}
} // namespace

template <class T>
void ZhanChangBattleBuffComponentT<T>::ShowView(const EventParam&) {
    const typename T::Model* m = T::GetModel();
    if (!m) return;
    Fill(scrollViewBuff1.Get(), T::kBuffBarLeft, m->buffVos);
    // With no enemy yet, an empty list goes through Refill, so the right side is handled like the
    // left.
    Fill(scrollViewBuff2.Get(), T::kBuffBarRight,
         m->enemy ? m->enemy->buffVos : std::vector<typename T::BuffVo>{});
}

template <class T>
void ZhanChangBattleBuffComponentT<T>::OnPnClose(const EventParam& obj) {
    const auto* panel = ZhanChangUi::Of<BasePanel>(obj);
    if (!panel) return;
    if (panel->panelId == T::kZhaoMuResult || panel->panelId == T::kJueXingResult || panel->panelId == T::kBuffResult) ShowView();
}

// The template bodies live in this .cpp, so a further mode needs its own instantiation here or its
// users fail to link.
template class ZhanChangBattleBuffBarT<ZhanChangTraits>;
template class ZhanChangBattleBuffBarT<KuangYeZhanChangTraits>;
template class ZhanChangBattleBuffComponentT<ZhanChangTraits>;
template class ZhanChangBattleBuffComponentT<KuangYeZhanChangTraits>;
