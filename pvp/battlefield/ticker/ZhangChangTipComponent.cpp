/*
 * Runs the twelve-win ticker from poll to tap. Update sends the mode's packet at an interval, and
 * the kPd event leads to ShowView, which rebuilds the scroll list from the model's roles. Each bar
 * receives its role as a std::any, builds its text from it, and on a tap opens the info panel with
 * that same role. The mode structs supply packets, prefabs and wording, so both tickers share this
 * logic.
 */
#include "pvp/battlefield/ticker/ZhangChangTipComponent.h"

#include "account/login/LoginManager.h"
#include "account/login/StaticServerListPool.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/UILabel.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/battlefield/ticker/ZhanChangTipInfoPanel.h"
#include "ui/lists/EndlessScrollView.h"

namespace {
// Without a runtime the clock reads 0, which cannot pass the interval check in Update, so nothing
// is sent.
float Now() {
    plat::Runtime* rt = plat::Runtime::Current();
    return rt ? float(rt->clock().time) : 0.f;
}

// Maps a mode to its info panel class. The mapping sits here because the panel's header includes
// the header with the mode structs, which therefore cannot include it back.
template <class M>
struct InfoOf;
template <>
struct InfoOf<ZhanChangTipMode> {
    using Panel = ZhanChangTipInfoPanel;
};
template <>
struct InfoOf<KuangYeZhanChangTipMode> {
    using Panel = KuangYeZhanChangTipInfoPanel;
};
} // namespace

std::string ZhanChangTipMode::ServerName(int32_t serverId) {
    const auto& list = LoginManager::staticServerListPool;
    if (!list) return {};
    const GameMain* game = GameMain::instance;
    const StaticServerListVo* row = game ? list->GetStaticDataVo(game->serverType, serverId) : nullptr;
    // Also reached when there is no GameMain. An empty list leaves row null and the name becomes
    // an empty string.
    if (!row && !list->datapool.empty()) row = &list->datapool.front();
    return row ? row->serverName : std::string();
}

ZhanChang12WinModel* ZhanChangTipMode::GetModel() {
    return DataPool::instance ? DataPool::instance->zhanChang12WinModel.get() : nullptr;
}
KuangYeZhanChang12WinModel* KuangYeZhanChangTipMode::GetModel() {
    return DataPool::instance ? DataPool::instance->kuangYeZhanChang12WinModel.get() : nullptr;
}
// [rrggbb] opens a colour and [-] closes it, so both arguments must arrive with their own brackets
// already escaped, as ZhanChangTipBarT::ShowView does.
std::string ZhanChangTipMode::Line(const std::string& name, const std::string& server) {
    return "[ff9626]" + name + "[-][ff9626](" + server + ")[-][f3f3f3]获得了[-][00ffc0]12胜[-]";
}
std::string KuangYeZhanChangTipMode::Line(const std::string& name, const std::string& server) {
    return "[334056]" + name + "(" + server + ")[-][e06f00]12胜[-]";
}

template <class M>
void ZhangChangTipComponentT<M>::Fields(plat::FieldVisitor& v) {
    v.Field("updateTime", updateTime);
    v.Field("scrollView", scrollView);
}

template <class M>
void ZhangChangTipComponentT<M>::Start() {
    lastUpdateTime = 0;
    listeners_.Add(M::Model::kPd, RefCallback(this, &ZhangChangTipComponentT::ShowView));
    // Draws what the model already holds instead of waiting for the first answer.
    ShowView();
}

template <class M>
void ZhangChangTipComponentT<M>::OnDestroyed() {
    listeners_.RemoveAll();
}

template <class M>
void ZhangChangTipComponentT<M>::Update() {
    // A template without a positive interval would poll every frame.
    if (updateTime <= 0) {
        if (!warned_) plat::Log::Error(std::string(TypeName()) + ": updateTime is not above 0, the ticker does not poll");
        warned_ = true;
        return;
    }
    const float now = Now();
    // With updateTime 5 and the last poll at 12, the next goes out on the first frame after 17.
    // The time is stamped before sending, so a missing answer does not cause a request on each
    // frame.
    if (now <= lastUpdateTime + updateTime) return;
    lastUpdateTime = now;
    typename M::Packet pkt;
    ScreenKit::Send(pkt);
}

template <class M>
void ZhangChangTipComponentT<M>::ShowView(const EventParam&) {
    EndlessScrollView* list = scrollView.Get();
    const typename M::Model* m = M::GetModel();
    if (!list) return;
    // The old rows go first, since the whole list is added again on each event. Without a model
    // the list ends up empty.
    list->Remove();
    if (m)
        for (const auto& role : m->roles) list->AddChild(M::kBar, role);
    list->Init();
    list->MoveToEnd();
}

template <class M>
void ZhanChangTipBarT<M>::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("tsChaKan", tsChaKan);
}

template <class M>
void ZhanChangTipBarT<M>::Start() {
    EndlessScrollerBar::Start();
    BindTap(this, gameObject(), "DelOnClick", &ZhanChangTipBarT::DelOnClick);
}

template <class M>
void ZhanChangTipBarT<M>::Create(const std::any& obj) {
    EndlessScrollerBar::Create(obj);
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. The match
    // is exact: the any must hold a shared_ptr to this mode's Role, and a shared_ptr to const Role
    // would not do.
    const auto* role = std::any_cast<std::shared_ptr<typename M::Role>>(&obj);
    roleVo = role ? *role : nullptr;
    ShowView();
}

template <class M>
void ZhanChangTipBarT<M>::ShowView() {
    if (!roleVo) return;
    // Names are other players' input: their brackets print as typed, never as colours.
    const std::string name = plat::TextMeasurer::EscapeMarkup(roleVo->roleName);
    const std::string server = plat::TextMeasurer::EscapeMarkup(M::ServerName(roleVo->serverId));
    ScreenKit::Text(txtDesc, M::Line(name, server));
    plat::UILabel* label = txtDesc.Get();
    plat::GameObject* mark = tsChaKan.Get();
    if (!label || !mark) return;
    plat::Vec3 p = mark->localPosition();
    // Reads the printed width, so it must follow the text change above. A label at x = 10 with 200
    // of printed text puts the mark at 215; y and z stay as they were.
    p.x = label->gameObject()->localPosition().x + label->printedSize().x + 5;
    mark->SetLocalPosition(p);
}

template <class M>
void ZhanChangTipBarT<M>::DelOnClick(plat::GameObject*) {
    if (!roleVo) return;
    plat::GameObject* go = ScreenKit::Open(M::kInfo);
    // The panel shares ownership of the role, so the record outlives a ticker redraw that drops
    // this bar's list entry.
    if (auto* info = go ? go->GetComponent<typename InfoOf<M>::Panel>() : nullptr) info->Create(roleVo);
    else plat::Log::Error(std::string(TypeName()) + ": the tip info screen did not open");
}

template class ZhangChangTipComponentT<ZhanChangTipMode>;
template class ZhangChangTipComponentT<KuangYeZhanChangTipMode>;
template class ZhanChangTipBarT<ZhanChangTipMode>;
template class ZhanChangTipBarT<KuangYeZhanChangTipMode>;
