/*
 * Draws one player's record, handed over by Create, into the widgets bound in Fields. Create
 * stores the shared pointer and ShowView reads it: line-up icons follow the positions in buzhen,
 * bench icons take the heroes whose id is not in buzhen, and each blessing gets a bar created at
 * run time. The mode type M supplies the record type, the server name lookup and the bar prefab.
 */
#include "pvp/battlefield/ticker/ZhanChangTipInfoPanel.h"

#include <algorithm>

#include "core/Tools.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "pvp/battlefield/panels/ZhanChangBattleBuffComponent.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"

template <class M, class Icon>
void ZhanChangTipInfoPanelT<M, Icon>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("heroIcon", heroIcon);
    v.Field("txtName", txtName);
    v.Field("buzhenList", buzhenList);
    v.Field("packageList", packageList);
    v.Field("groupBuff", groupBuff);
    v.Field("objWuZhuFu", objWuZhuFu);
}

template <class M, class Icon>
void ZhanChangTipInfoPanelT<M, Icon>::Create(std::shared_ptr<typename M::Role> roleVo) {
    enemyVo = std::move(roleVo);
    ShowView();
}

template <class M, class Icon>
void ZhanChangTipInfoPanelT<M, Icon>::ShowView() {
    if (!enemyVo) return;
    const typename M::Role& role = *enemyVo;
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticHeroVo* head = tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(role.templateId) : nullptr;
    if (head && heroIcon) heroIcon->SetTexture("PicRes/heroIcon/" + head->icon);
    ScreenKit::Text(txtName, role.roleName + "(" + M::ServerName(role.serverId) + ")");
    for (size_t i = 0; i < buzhenList.size(); ++i) {
        Icon* icon = buzhenList[i].Get();
        if (!icon) continue;
        // An index past the line-up or an id of 0 passes a null hero, so the slot is still
        // refreshed and does not keep an earlier hero.
        const int32_t id = i < role.buzhen.size() ? role.buzhen[i] : 0;
        icon->Create(id ? role.GetHero(id) : nullptr, role.buzhen, false);
    }
    using Hero = typename decltype(role.heros)::value_type::element_type;
    std::vector<const Hero*> bench;
    for (const auto& h : role.heros)
        if (h && std::find(role.buzhen.begin(), role.buzhen.end(), h->templateId) == role.buzhen.end()) bench.push_back(h.get());
    // Bench heroes fill the slots in order, and those beyond the last slot are not drawn. With 3
    // heroes and 5 slots, slots 3 and 4 get null.
    for (size_t k = 0; k < packageList.size(); ++k)
        if (Icon* icon = packageList[k].Get()) icon->Create(k < bench.size() ? bench[k] : nullptr, role.buzhen, false);
    if (plat::GameObject* group = groupBuff.Get()) {
        for (size_t k = 0; k < role.buffVos.size(); ++k) {
            plat::GameObject* line = Tools::CreateSceneObject(M::kInfoBuffBar, group, {0, 0, 0}, {1, 1, 1});
            if (!line) break;
            const auto* w = line->template GetComponent<plat::Widget>();
            const float h = w ? float(w->height()) : 0.f;
            // Bars stack downwards by height: at height 40 the third one (k = 2) sits at y = -80.
            line->SetLocalPosition({0, -float(k) * h, 0});
            if (auto* bar = line->template GetComponent<typename M::BuffBar>()) bar->Create(std::any(role.buffVos[k]));
        }
    }
    ScreenKit::Show(objWuZhuFu, role.buffVos.empty());
}

// The template bodies live in this .cpp, so a further mode needs its own instantiation here to
// link.
template class ZhanChangTipInfoPanelT<ZhanChangTipMode, ZhanChangPreviewHeroIcon>;
template class ZhanChangTipInfoPanelT<KuangYeZhanChangTipMode, KuangYeZhanChangPreviewHeroIcon>;
