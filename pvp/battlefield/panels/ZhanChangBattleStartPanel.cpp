/*
 * Fills the versus screen from the mode's model and holds back the request to fight until the
 * screen is gone. Create stores the callback and draws both sides, Start sets the timer that
 * closes the panel, and OnDestroyed runs the callback. The request therefore hangs on the
 * destruction of the panel, not on the timer.
 */
#include "pvp/battlefield/panels/ZhanChangBattleStartPanel.h"

#include "core/TimeLine.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"

template <class T>
void ZhanChangBattleStartPanelT<T>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("destoyTime", destoyTime);
    v.Field("imgHeros1", imgHeros1);
    v.Field("imgHeros2", imgHeros2);
    v.Field("txtBattleNum", txtBattleNum);
    v.Field("txtName", txtName);
    v.Field("txtName1", txtName1);
}

template <class T>
void ZhanChangBattleStartPanelT<T>::Start() {
    BasePanel::Start();
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &ZhanChangBattleStartPanelT::DestroyPanel), destoyTime, {}, gameObject());
}

// The last progress entry counts the wins before that battle, so a win adds one for itself and one
// for the coming battle. With 3 as the last entry, a win gives "5" and a loss gives "4".
template <class T>
std::string ZhanChangBattleStartPanelT<T>::BattleNum(const typename T::Model& m) {
    if (m.progressList.empty() || m.winLoseList.empty()) return "1";
    return std::to_string(m.progressList.back() + (m.winLoseList.back() ? 2 : 1));
}

namespace {
template <class Hero>
void SetIcon(const plat::Ref<plat::UITexture>& img, const StaticHeroPool* pool, const Hero* hero) {
    plat::UITexture* t = img.Get();
    if (!t) return;
    // An id that names no hero of its side shows the empty place.
    t->SetTexture(hero ? "PicRes/heroIcon/" + ZhanChangUi::HeroIcon(pool, *hero) : std::string("PicRes/kong"));
}
} // namespace

template <class T>
void ZhanChangBattleStartPanelT<T>::Create(std::function<void()> finish, const std::vector<int32_t>& lineUp) {
    // Stored before the model is checked, so closing the panel still runs the callback when there
    // is no model to draw.
    onFinish = std::move(finish);
    self = lineUp;
    const typename T::Model* m = T::GetModel();
    if (!m) return;
    const DataPool* pool = DataPool::instance;
    ScreenKit::Text(txtName, pool ? pool->roleVo.roleName : std::string());
    ScreenKit::Text(txtName1, m->enemy ? m->enemy->roleName : std::string());
    ScreenKit::Text(txtBattleNum, BattleNum(*m));
    const StaticHeroPool* heroes = T::HeroPool();
    // Stops at the shorter of line-up and icon list; icons past the end of the line-up keep the
    // picture they have.
    for (size_t i = 0; i < self.size() && i < imgHeros1.size(); ++i) SetIcon(imgHeros1[i], heroes, m->GetHero(self[i]));
    enemy = m->enemy ? m->enemy->buzhen : std::vector<int32_t>{};
    for (size_t i = 0; i < enemy.size() && i < imgHeros2.size(); ++i)
        SetIcon(imgHeros2[i], heroes, m->enemy->GetHero(enemy[i]));
}

template <class T>
void ZhanChangBattleStartPanelT<T>::DestroyPanel(const EventParam&) {
    ScreenKit::Close(panelId);
}

// The callback is moved out and the member cleared before the call, so it runs at most once even
// if it leads back to this panel.
template <class T>
void ZhanChangBattleStartPanelT<T>::OnDestroyed() {
    std::function<void()> finish = std::move(onFinish);
    onFinish = nullptr;
    if (finish) finish();
    BasePanel::OnDestroyed();
}

template class ZhanChangBattleStartPanelT<ZhanChangTraits>;
template class ZhanChangBattleStartPanelT<KuangYeZhanChangTraits>;
