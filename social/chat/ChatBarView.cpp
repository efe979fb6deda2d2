/*
 * Draws one half of a chat row. Create stores the message and decides blMe, then ShowView works
 * through server record, badge, head, title, name and tags before it lays out the header, builds
 * the content and sizes the bubble. That order matters: the header layout counts only widgets the
 * earlier steps left active, and the bubble's width comes from both header and content. A listener
 * registered in Start replays the badge effect for the message on display. Views are filled again
 * with new messages, so effects and content of the previous one are destroyed before new ones are
 * made.
 */
#include "social/chat/ChatBarView.h"

#include <algorithm>

#include "account/login/LoginManager.h"
#include "account/login/StaticServerListPool.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "hub/title/TitleLevelUpComponent.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/TextureSizes.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatDescSorter.h"
#include "social/chat/ChatHooks.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticTitlePool.h"
#include "startup/config/StaticWeiMianTitlePool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/widgets/UITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {

const StaticDataPool* Tables() { return StaticDataPool::instance; }

void ClearChildren(plat::GameObject* go) {
    if (!go || !go->runtime()) return;
    // Walks from the last child down, so the indexes still to visit stay valid whether or not
    // Destroy detaches a child at once.
    for (size_t i = go->childCount(); i-- > 0;) go->runtime()->Destroy(go->GetChild(i));
}

// An effect one depth above the widget it decorates; a missing effect is logged by the loader.
void AddEffect(const std::string& path, plat::GameObject* holder, int depth) {
    plat::GameObject* eft = holder ? PanelLoader::Instantiate(path, holder) : nullptr;
    if (!eft) return;
    // Adds to each widget's own depth instead of replacing it, which keeps the effect's inner
    // stacking: on a holder at 10, widgets at 0 and 2 move to 11 and 13.
    for (plat::Widget* w : eft->GetComponentsInChildren<plat::Widget>(true)) w->SetDepth(depth + 1 + w->depth());
}

// "kong" is the atlas's empty picture: a bubble without ornaments hides them outright.
void SetSprite(const plat::Ref<plat::UISprite>& s, const std::string& name) {
    if (!s) return;
    s->SetSpriteName(name);
    s->gameObject()->SetActive(name != "kong");
}

// A title's bubble and ornaments come at their own sizes; the bubble's width is set after.
void SetSpriteAtSize(const plat::Ref<plat::UISprite>& s, const std::string& name) {
    SetSprite(s, name);
    if (s) s->MakePixelPerfect();
}

} // namespace

void ChatBarView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("titleContainer", titleContainer);
    v.Field("descContainer", descContainer);
    v.Field("imgBg", imgBg);
    v.Field("imgBgIconZX", imgBgIconZX);
    v.Field("imgBgIconYX", imgBgIconYX);
    v.Field("imgBgIconYS", imgBgIconYS);
    v.Field("objTeamLeader", objTeamLeader);
    v.Field("imgHead", imgHead);
    v.Field("txtName", txtName);
    v.Field("imgTitle", imgTitle);
    v.Field("imgZhenYing", imgZhenYing);
    v.Field("txtSiLiao", txtSiLiao);
    v.Field("objTeamMember", objTeamMember);
    v.Field("txtServer", txtServer);
    v.Field("txtZhanQu", txtZhanQu);
    v.Field("widgetZhanQu", widgetZhanQu);
    v.Field("zhuanshengTex", zhuanshengTex);
    v.Field("tsHeadZhuanSheng", tsHeadZhuanSheng);
}

void ChatBarView::Start() {
    // listening_ prevents a second registration and is set only if an event center existed, so
    // OnDestroyed removes only what was really added.
    if (EventCenter* ec = EventCenter::instance; ec && !listening_) {
        ec->AddListener(GameEventTypeDefine::ShowZhuanShengEft, CallBackFunctionWithObject(this, &ChatBarView::ShowZhuanShengEft));
        listening_ = true;
    }
}

void ChatBarView::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(GameEventTypeDefine::ShowZhuanShengEft, CallBackFunctionWithObject(this, &ChatBarView::ShowZhuanShengEft));
    listening_ = false;
}

void ChatBarView::Create(const std::shared_ptr<ChatVo>& vo) {
    chatVo = vo;
    const DataPool* pool = DataPool::instance;
    // Must stay the same test as in ChatBar::Show; if the two differed, a message could appear in
    // one half with the alignment and tags of the other.
    blMe = vo && pool && vo->roleName == pool->roleVo.roleName && vo->serverId == 0;
    ShowView();
}

void ChatBarView::ShowZhuanShengEft(const EventParam& obj) {
    const auto* vo = std::any_cast<std::shared_ptr<ChatVo>>(&obj);
    // Compares the shared pointers, not the texts: only a view holding that very message object
    // reacts, even if another message reads the same. Views that are not active in the hierarchy
    // skip the effect.
    if (!vo || !*vo || *vo != chatVo || !zhuanshengTex || !gameObject()->activeInHierarchy()) return;
    // Clearing first keeps repeated events from stacking effects on one badge.
    ClearChildren(zhuanshengTex->gameObject());
    AddEffect("Effects/zhuansheng/" + std::to_string(chatVo->zhuansheng) + "ZX", zhuanshengTex->gameObject(), zhuanshengTex->depth());
}

void ChatBarView::ShowBadge() {
    // Runs ahead of both early exits, so the head effect of an earlier message goes away even when
    // the new sender has no badge.
    ClearChildren(tsHeadZhuanSheng.Get());
    if (!zhuanshengTex) return;
    const int n = chatVo->zhuansheng;
    if (n <= 0) {
        ScreenKit::Show(zhuanshengTex, false);
        return;
    }
    ClearChildren(zhuanshengTex->gameObject());
    ScreenKit::Show(zhuanshengTex, true);
    zhuanshengTex->SetTexture("PicRes/ZhuanSheng/" + std::to_string(n) + "Z");
    plat::TextureSizes::MakePixelPerfect(*zhuanshengTex.Get());
    // Counts 1 and 2 flash on the model's tick instead of lasting.
    if (n > 2) AddEffect("Effects/zhuansheng/" + std::to_string(n) + "ZX", zhuanshengTex->gameObject(), zhuanshengTex->depth());
    // From 9 up the head gets an effect besides the badge's own: a count of 9 loads both "9ZX" and
    // "9Z_touxiang". The second takes its depth from imgHead, hence the null check.
    if (n >= 9 && imgHead)
        AddEffect("Effects/zhuansheng/" + std::to_string(n) + "Z_touxiang", tsHeadZhuanSheng.Get(), imgHead->depth());
}

void ChatBarView::ShowTitle() {
    plat::Widget* title = imgTitle.Get();
    // An animated title from an earlier message hangs below imgTitle as a child and has to go
    // before any branch below decides what to show.
    if (title) ClearChildren(title->gameObject());
    const StaticDataPool* t = Tables();
    const StaticTitleVo* row = t && t->staticTitlePool ? t->staticTitlePool->GetStaticDataVo(chatVo->chId) : nullptr;
    // A sender whose chId has no title row gets the default bubble, and "kong" hides all three
    // ornaments so that none stay from a previous title.
    if (!row) {
        ScreenKit::Show(imgTitle, false);
        SetSprite(imgBg, "neiceyongshi-kuang");
        for (auto* s : {&imgBgIconZX, &imgBgIconYX, &imgBgIconYS}) SetSprite(*s, "kong");
        return;
    }
    ScreenKit::Show(imgTitle, true);
    std::string icon = row->icon, bg = row->duihuakuangIcon, zx = row->duihuakuangIconZX, yx = row->duihuakuangIconYX,
                ys = row->duihuakuangIconYS;
    // Stays false outside groups 9 to 15, and also when the level-up prefab or its
    // TitleLevelUpComponent is missing; the still picture is then loaded instead.
    bool animated = false;
    if (row->groupId >= 9 && row->groupId <= 15) {
        // A row for this title and level replaces all five picture names together; without one the
        // names of the base title row stay in use.
        if (const StaticWeiMianTitleVo* wm = t->staticWeiMianTitlePool ? t->staticWeiMianTitlePool->GetStaticDataVo(chatVo->chId, chatVo->chengHaoLevel) : nullptr) {
            icon = wm->icon, bg = wm->duihuakuangIcon, zx = wm->duihuakuangIconZX, yx = wm->duihuakuangIconYX, ys = wm->duihuakuangIconYS;
        }
        plat::GameObject* anim = title ? PanelLoader::Instantiate("PicRes/chengjiu/LevelUpChengJiu/" + icon + "1", title->gameObject()) : nullptr;
        if (auto* badge = anim ? anim->GetComponent<TitleLevelUpComponent>() : nullptr) {
            badge->Create(chatVo->chId, int(plat::Pivot::BottomLeft), chatVo->chengHaoLevel, title->depth());
            anim->SetLocalPosition({0, 0, 0});
            // The header is lined up by the title widget, not by the badge inside it, so the
            // widget takes over the badge's size.
            if (badge->container) title->SetDimensions(badge->container->width(), badge->container->height());
            if (auto* tex = dynamic_cast<plat::UITexture*>(title)) tex->SetTexture("");
            animated = true;
        }
    }
    // The header lines up the title by its width: the picture's own, taken before that.
    if (!animated)
        if (auto* tex = dynamic_cast<plat::UITexture*>(title)) {
            tex->SetTexture("PicRes/chengjiu/" + icon + "1");
            plat::TextureSizes::MakePixelPerfect(*tex);
        }
    SetSpriteAtSize(imgBg, bg);
    SetSpriteAtSize(imgBgIconZX, zx);
    SetSpriteAtSize(imgBgIconYX, yx);
    SetSpriteAtSize(imgBgIconYS, ys);
}

// Collects the header widgets in a fixed order, a different one for each side, and hands back the
// width UITool reports for the line. ShowView uses that width as a lower bound for the bubble.
void ChatBarView::LayOutHeader(float& headerWidth) {
    std::vector<plat::Widget*> order;
    auto add = [&](plat::Widget* w) {
        // Hidden widgets are left out so that they take no room. activeSelf looks at the widget's
        // own flag, so the result does not depend on whether the row around it is active yet.
        if (w && w->gameObject()->activeSelf()) order.push_back(w);
    };
    if (blMe) {
        for (plat::Widget* w : {widgetZhanQu.Get(), static_cast<plat::Widget*>(imgZhenYing.Get()), static_cast<plat::Widget*>(txtName.Get()),
                                imgTitle.Get(), static_cast<plat::Widget*>(txtSiLiao.Get())})
            add(w);
        headerWidth = UITool::SetWidgetRight(titleContainer.Get(), order, 0);
    } else {
        for (plat::Widget* w : {imgTitle.Get(), static_cast<plat::Widget*>(txtName.Get()), static_cast<plat::Widget*>(txtServer.Get()),
                                objTeamMember.Get(), static_cast<plat::Widget*>(imgZhenYing.Get()), widgetZhanQu.Get()})
            add(w);
        headerWidth = UITool::SetWidgetLeft(titleContainer.Get(), order, 0);
    }
}

void ChatBarView::ShowView() {
    if (!chatVo) return;
    const ChatVo& vo = *chatVo;
    const GameMain* game = GameMain::instance;
    // Reset first because the view is reused: a server id not in the list leaves this null, and
    // the message then shows neither server tag nor camp mark.
    staticServerVo = nullptr;
    if (vo.serverId != 0) {
        if (const auto& servers = LoginManager::staticServerListPool)
            for (const StaticServerListVo& s : servers->datapool)
                if (s.serverId == vo.serverId) {
                    // Points into the server list itself and is no copy, so it is valid only as
                    // long as that list keeps its elements in place.
                    staticServerVo = &s;
                    break;
                }
    } else if (game) {
        staticServerVo = &game->serverVo;
    }
    ShowBadge();

    const StaticDataPool* t = Tables();
    if (const StaticHeroVo* hero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(vo.templateId) : nullptr; hero && imgHead)
        imgHead->SetTexture("PicRes/heroIcon/" + hero->icon);
    const SquadView squad = ChatHooks::Squad();
    const bool squadChannel = vo.chanel == ChatDefine::GROUP_CHANEL;
    // The name comparison counts only on the squad channel and while the player has a squad; id -1
    // means there is none.
    ScreenKit::Show(objTeamLeader, squadChannel && squad.id != -1 && squad.leader == vo.roleName);

    ShowTitle();

    if (txtName) {
        if (squadChannel) {
            // Both names are players' text inside our colour markup.
            txtName->SetSupportEncoding(true);
            txtName->SetText(plat::TextMeasurer::EscapeMarkup(vo.roleName) + "[ffeb41]<" + plat::TextMeasurer::EscapeMarkup(vo.teamName) + ">[-]");
        } else {
            // An earlier squad message may have left markup on. With it off, a player named
            // "[ff0000]Bob" appears exactly as typed.
            txtName->SetSupportEncoding(false);
            txtName->SetText(vo.roleName);
        }
        txtName->printedSize();
    }

    const bool quDao = game && (game->platId == PlatDefine::Plat_QuDao || game->platId == PlatDefine::Plat_RedovEda);
    const bool serverTag = vo.chanel == ChatDefine::WORLD && !blMe && staticServerVo && quDao;
    ScreenKit::Show(txtServer, serverTag);
    if (serverTag && txtServer) {
        const std::string& name = staticServerVo->serverName;
        txtServer->SetSupportEncoding(false);
        // Keeps the part before the first dash: "S12-Dawn" shows as "[S12]". Without a dash find
        // returns npos, and substr then takes the whole name.
        txtServer->SetText("[" + name.substr(0, name.find('-')) + "]");
        txtServer->printedSize();
    }

    const bool siLiao = blMe && !vo.targetName.empty();
    ScreenKit::Show(txtSiLiao, siLiao);
    if (siLiao && txtSiLiao) {
        txtSiLiao->SetSupportEncoding(false);
        txtSiLiao->SetText("与" + vo.targetName + "私聊中");
        txtSiLiao->printedSize();
    }

    bool member = false;
    // Members are matched by name alone, so senders from other servers are ruled out first;
    // otherwise a namesake there would carry the member tag.
    if (!blMe && vo.serverId == 0 && squad.id != -1)
        member = std::find(squad.members.begin(), squad.members.end(), vo.roleName) != squad.members.end();
    ScreenKit::Show(objTeamMember, member);

    const DataPool* pool = DataPool::instance;
    // An unset hook or a missing DataPool counts as a closed war, which hides the camp mark and
    // the zone label.
    const bool warOpen = ChatHooks::hooks.planeWarOpen && pool && ChatHooks::hooks.planeWarOpen(pool->GetServerTime());
    // Only camps 1 and 2 have a mark. Any other value, a closed war or an unknown server gives
    // null, and the branch below hides mark and zone together.
    const char* camp = !warOpen || !staticServerVo ? nullptr
                       : staticServerVo->zhenying == 1 ? "img_biaoshi_liaotiantq"
                       : staticServerVo->zhenying == 2 ? "img_biaoshi_liaotianfl"
                                                        : nullptr;
    if (!camp) {
        if (imgZhenYing) imgZhenYing->SetWidth(0);
        ScreenKit::Show(imgZhenYing, false);
        ScreenKit::Show(widgetZhanQu, false);
    } else {
        ScreenKit::Show(imgZhenYing, true);
        // At its own size, which a tagless message before it set to 0 on this very row.
        if (imgZhenYing) {
            imgZhenYing->SetSpriteName(camp);
            imgZhenYing->MakePixelPerfect();
        }
        ScreenKit::Show(widgetZhanQu, true);
        if (txtZhanQu) txtZhanQu->SetText("战区" + std::to_string(vo.zhanqu));
    }

    float headerWidth = 0;
    LayOutHeader(headerWidth);

    // The content, then the bubble around it.
    float contentWidth = 0, contentHeight = 0;
    if (descContainer) {
        ClearChildren(descContainer->gameObject());
        desc = plat::Ref<plat::GameObject>(PanelLoader::Instantiate("UI/ChatPanel/ChatDesc", descContainer->gameObject()));
        if (auto* sorter = desc ? desc->GetComponent<ChatDescSorter>() : nullptr) {
            // Pivot and colour are set before the labels are added, and the size is read only
            // after Initialize, since it shapes the bubble below.
            sorter->pivot = blMe ? plat::Pivot::Right : plat::Pivot::Left;
            sorter->color = plat::Color(1, 253.0f / 255, 218.0f / 255, 1);
            sorter->AddLabels(vo);
            sorter->Initialize();
            contentWidth = sorter->size.x;
            contentHeight = sorter->size.y;
            // The player's own content grows leftwards, so the inner container shifts left by its
            // full width: 200 wide gives x -200, with y kept.
            if (sorter->containerInside && blMe)
                sorter->containerInside->gameObject()->SetLocalPosition(
                    {-float(sorter->containerInside->width()), sorter->containerInside->gameObject()->localPosition().y, 0});
            // Moves the content down by half its height; a block 80 high sits at y -40.
            desc->SetLocalPosition({0, -contentHeight / 2, 0});
        }
    }
    if (!imgBg) return;
    // The wider of header and content decides: 180 and 240 give 240 + 61 = 301, and content 50
    // high makes the bubble 80 high. If the content prefab fails to load, both content values stay
    // 0 and the header alone sets the width.
    const float W = std::max(headerWidth, contentWidth) + kBubblePad;
    imgBg->SetDimensions(int(W), int(contentHeight) + 30);
    // Read back from the widget instead of computed, so the ornaments follow the height the bubble
    // really took.
    const float H = float(imgBg->height());
    const plat::Vec3 at = imgBg->gameObject()->localPosition();
    // The ornaments sit on the bubble's bottom-left corner (bubble pivot top-left or top-right).
    const plat::Vec3 corner{at.x, at.y - H, at.z};
    // One set of offsets serves both sides. For the player's own messages -1 turns an offset of 9
    // into 9 to the left of the corner, and the same factor as x scale mirrors the picture.
    const float side = blMe ? -1.f : 1.f;
    auto place = [&](const plat::Ref<plat::UISprite>& s, float x, float y) {
        if (!s) return;
        s->gameObject()->SetLocalPosition({corner.x + side * x, corner.y + y, 0});
        s->gameObject()->SetLocalScale({side, 1, 1});
    };
    place(imgBgIconZX, 9, -11.6f);
    place(imgBgIconYX, W, -10.7f);
    // The corner lies H below the bubble's position, so adding H + 42 cancels the height: this
    // ornament sits 42 above the top edge however tall the bubble is, and 2 beyond its far side.
    place(imgBgIconYS, W + 2, H + 42);
}
