/*
 * Runs the settings panel: switches, notch slider, music, city choice, gift codes, logout and
 * account deletion. Start fills the widgets from the pool, the UI model and local storage, then
 * ties them to handlers and bus events. Clicks from many widgets meet in BtnClick, which tells
 * them apart by object. Server answers come back through Show and CreateRole, which redraw from
 * the pool. Deletion is a chain of confirm boxes and timers that ends in an HTTP coroutine. The
 * bus listeners and timers are removed in OnDestroyed.
 */
#include "hub/settings/SetPanel.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "account/login/AccountCommand.h"
#include "account/login/LoginManager.h"
#include "account/login/LoginReply.h"
#include "account/login/SavedAccount.h"
#include "account/sdk/ADManager.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TapSDKManager.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MobileMessageTool.h"
#include "core/MyDateTime.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "hub/role/ChangeRoleNamePacket.h"
#include "hub/role/CityDropMenuPanel.h"
#include "hub/role/CitySetPacket.h"
#include "hub/role/RenameRule.h"
#include "hub/settings/JiHuoMaPacket.h"
#include "hub/settings/MusicSelectPanel.h"
#include "platform/json/JsonGet.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/runtime/Log.h"
#include "startup/UrlTool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticMusicPool.h"
#include "ui/panels/ConfirmPanel.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/VisitorLoginArgs.h"
#include "ui/rewards/DropMenuVo.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Full travel of the notch slider: its 0..1 value times 60 is the height that is stored and sent
// in events, so 0.5 means 30.
constexpr float kNotchRange = 60;
// The least time between the stored logout time and a new logout, in milliseconds; BtnClick shows
// the rest of it in seconds.
constexpr int64_t kLogoutWaitMs = 30000;
constexpr float kZhuXiaoPause = 0.31f;

// A missing GameMain reads as 0, which is also a platform value tested below, so code that needs
// GameMain still has to check for it.
int PlatId() { return GameMain::instance ? static_cast<int>(GameMain::instance->platId) : 0; }

std::string RoleId() { return DataPool::instance ? DataPool::instance->roleVo.roleId : std::string(); }

UIDataModel* UiData() { return DataPool::instance ? DataPool::instance->uiData.get() : nullptr; }

void OpenPage(const std::string& url) { MobileMessageTool::SendMessage(MobileMessageTool::Request_OpenUrl, url); }

void RaiseEvent(int id, const EventParam& p) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, p);
}

// The picker hands back the row the player tapped.
void PickedRow(const EventParam& row) {
    // The payload must be a StaticMusicVo held by value; other payloads are ignored.
    if (const auto* vo = std::any_cast<StaticMusicVo>(&row)) SetPanel::MusicPicked(vo->id);
}

} // namespace

void SetPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("objKeFuQQ", objKeFuQQ);
    v.Field("slideNotich", slideNotich);
    v.Field("txtName", txtName);
    v.Field("headIcon", headIcon);
    v.Field("checkYinYue", checkYinYue);
    v.Field("checkYinXiao", checkYinXiao);
    v.Field("checkLianXu", checkLianXu);
    v.Field("checkShake", checkShake);
    v.Field("checkGongLve", checkGongLve);
    v.Field("checkSkillEft", checkSkillEft);
    v.Field("checkSkillYinXiao", checkSkillYinXiao);
    v.Field("txtName1", txtName1);
    v.Field("txtName2", txtName2);
    v.Field("txtJiHuoMa", txtJiHuoMa);
    v.Field("txtMusicName", txtMusicName);
    v.Field("imgLoop", imgLoop);
    v.Field("btnShare", btnShare);
    v.Field("btnQQ", btnQQ);
    v.Field("btnEditName", btnEditName);
    v.Field("btnLogout", btnLogout);
    v.Field("btnBangDing", btnBangDing);
    v.Field("btnJiHuo", btnJiHuo);
    v.Field("btnGongGao", btnGongGao);
    v.Field("btnKeFu", btnKeFu);
    v.Field("btnZhuXiao", btnZhuXiao);
    v.Field("btnXiuGai", btnXiuGai);
    v.Field("btnShiMing", btnShiMing);
    v.Field("btnAgreement", btnAgreement);
    v.Field("btnPrivateRule", btnPrivateRule);
    v.Field("btnMusic", btnMusic);
}

// Guest names have 12 characters: "ten", seven of any kind, then "vk". So "ten1234567vk" passes,
// and the length test first keeps the compare at position 10 within the text.
bool SetPanel::IsGuestName(const std::string& name) {
    return name.size() == 12 && name.compare(0, 3, "ten") == 0 && name.compare(10, 2, "vk") == 0;
}

int64_t SetPanel::ReadLogoutTime(const std::string& text) {
    int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    // The whole text has to be a number in range. An empty text, "12a" or a value beyond 64 bits
    // gives 0, which callers treat as no logout time.
    if (r.ec != std::errc() || r.ptr != end) return 0;
    // Before 1970 is no logout time, and near the low end of 64 bits the wait sum would wrap.
    if (v < 0) {
        plat::Log::Error("logout time before 1970 read as none: " + text);
        return 0;
    }
    return v;
}

std::string SetPanel::ZhuXiaoUrl(const std::string& userName, const std::string& password, int64_t serverMs) {
    // The same seconds text is used to get the key and is sent as keyTime, so the signature and
    // the time it was made for stay together.
    const std::string t = std::to_string(serverMs / 1000);
    std::string sign;
    if (DataPool* pool = DataPool::instance) {
        const std::string key = pool->GetKey(t);
        // The signature is the six characters after the first, so a key of "abcdefgh" gives
        // "bcdefg". A key under seven characters, or no pool, leaves it empty.
        if (key.size() >= 7) sign = key.substr(1, 6);
    }
    return AccountCommand::UnsignedUrl("/ZhuXiao", {{"nickName", userName},
                                                   {"password", password},
                                                   {"operate", "1"},
                                                   {"sign", sign},
                                                   {"keyTime", t}});
}

void SetPanel::Start() {
    GameMain* gm = GameMain::instance;
    DataPool* pool = DataPool::instance;
    // The QQ support object shows up on the "oppo" channel only.
    ScreenKit::Show(objKeFuQQ, gm && gm->channelId == "oppo");
    if (pool) {
        if (SelfCheckBox* b = checkYinYue.Get()) b->SetSelected(pool->configVo.YinYue());
        if (SelfCheckBox* b = checkYinXiao.Get()) b->SetSelected(pool->configVo.YinXiao());
    }
    // Wires one check box to its handler. The callback holds a Ref and not a bare pointer, so it
    // does nothing once the panel is gone. The address of the name serves as the callback's key
    // and the pointer is kept in the lambda, so name must be a string literal.
    const auto hook = [this](const plat::Ref<SelfCheckBox>& box, void (SetPanel::*fn)(int), const char* name) {
        if (SelfCheckBox* b = box.Get()) {
            plat::Ref<SetPanel> self(this);
            b->callback = CallBackFunctionWithInt::Keyed(this, reinterpret_cast<std::uintptr_t>(name), [self, fn, name](int value) {
                if (SetPanel* p = self.Get()) p->Dispatch(name, [&] { (p->*fn)(value); }, plat::ScriptArg(value));
            });
        }
    };
    hook(checkYinYue, &SetPanel::CheckYinYue, "CheckYinYue");
    hook(checkYinXiao, &SetPanel::CheckYinXiao, "CheckYinXiao");
    hook(checkLianXu, &SetPanel::CheckLianXu, "CheckLianXu");
    hook(checkShake, &SetPanel::CheckShake, "CheckShake");
    hook(checkGongLve, &SetPanel::CheckGongLve, "CheckGongLve");
    hook(checkSkillEft, &SetPanel::CheckSkillEft, "CheckSkillEft");
    hook(checkSkillYinXiao, &SetPanel::CheckSkillYinXiao, "CheckSkillYinXiao");
    if (SelfCheckBox* b = checkLianXu.Get()) b->disableCallback = CallFunction(this, &SetPanel::CheckLianXuDisable);
    if (SelfSlideBar* s = slideNotich.Get()) {
        // The slider reports in two ways: OnChanging while it moves, which only announces the
        // height, and OnChanged, which also stores it.
        s->OnChanged = CallFunction(this, &SetPanel::OnSlideChangeEnd);
        s->OnChanging = CallFunction(this, &SetPanel::OnSlideChange);
    }
    // One handler serves all of these buttons; BtnClick finds out which was hit by comparing
    // objects, so a new button needs a branch there too.
    for (const auto* b : {&btnShare, &btnQQ, &btnEditName, &btnLogout, &btnBangDing, &btnJiHuo, &btnGongGao, &btnKeFu,
                          &btnZhuXiao, &btnXiuGai, &btnShiMing, &btnAgreement, &btnPrivateRule, &btnMusic})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &SetPanel::BtnClick);
    // These four are widgets and not plain objects, so the click is bound to the object that owns
    // each one.
    if (imgLoop) BindClick(imgLoop->gameObject(), "BtnClick", &SetPanel::BtnClick);
    if (txtName1) BindClick(txtName1->gameObject(), "BtnClick", &SetPanel::BtnClick);
    if (txtName2) BindClick(txtName2->gameObject(), "BtnClick", &SetPanel::BtnClick);
    if (headIcon) BindClick(headIcon->gameObject(), "BtnClick", &SetPanel::BtnClick);

    if (EventCenter* bus = EventCenter::instance) {
        // The role info, city and rename answers all lead to the same redraw.
        const CallBackFunctionWithObject show(this, &SetPanel::Show);
        bus->AddListener(Opcodes::RESPONSE_ROLE_INFO, show);
        bus->AddListener(Opcodes::RESPONSE_CITYSET, show);
        bus->AddListener(Opcodes::RESPONSE_CREATE_ROLE, show);
        bus->AddListener(GameEventTypeDefine::DropMenuEvent, CallBackFunctionWithObject(this, &SetPanel::DropMenuEvent));
        bus->AddListener(GameEventTypeDefine::ChangeMusic, CallBackFunctionWithObject(this, &SetPanel::ShowMusic));
        listening_ = true;
    }
    // The qualified name picks the base class's own Show; the panel's redraw, which takes an
    // EventParam, runs at the end of Start.
    BasePanel::Show();
    ShowMusic(EventParam());
    ShowHead();

    // Both names must have the guest form. An account without an openId then gets exactly one of
    // the two buttons: btnBangDing for a guest, btnXiuGai for others. With an openId both are
    // hidden.
    const bool guest = gm && IsGuestName(gm->userName) && IsGuestName(gm->loginName);
    if (!gm || gm->openId.empty()) {
        ScreenKit::Show(btnBangDing, guest);
        ScreenKit::Show(btnXiuGai, !guest);
    } else {
        ScreenKit::Show(btnBangDing, false);
        ScreenKit::Show(btnXiuGai, false);
    }
    // On platforms 0 and 5 the create-role answer has two listeners in this panel: Show redraws
    // and CreateRole adds the tip. The separate flag lets OnDestroyed remove the second one only
    // where it was added.
    if ((PlatId() == 0 || PlatId() == 5) && EventCenter::instance) {
        EventCenter::instance->AddListener(Opcodes::RESPONSE_CREATE_ROLE, CallBackFunctionWithObject(this, &SetPanel::CreateRole));
        createRoleListening_ = true;
    }

    const std::string roleId = RoleId();
    // This switch is stored under the role's id, so each role keeps its own; "shake1" below has no
    // role in its key and is shared.
    if (SelfCheckBox* b = checkLianXu.Get()) b->SetSelected(localStorage::getItem(roleId + "lianxutiaozhan") == "true");
    if (SelfCheckBox* b = checkShake.Get()) {
        const std::string s = localStorage::getItem("shake1");
        // A missing value counts as off, as "false" does.
        b->SetSelected(!(s == "false" || s.empty()));
    }
    // These three come from the UI model, which their handlers update together with local storage.
    if (const UIDataModel* ui = UiData()) {
        if (SelfCheckBox* b = checkGongLve.Get()) b->SetSelected(ui->showGongLveInBattle);
        if (SelfCheckBox* b = checkSkillEft.Get()) b->SetSelected(ui->showSkillEft);
        if (SelfCheckBox* b = checkSkillYinXiao.Get()) b->SetSelected(ui->showSkillYinXiao);
    }
    if (plat::UISprite* s = imgLoop.Get())
        s->SetSpriteName(localStorage::getItem("backgroundMusicLoop") == "true" ? "shezhi (17)" : "shezhi (18)");
    Show(EventParam());
}

void SetPanel::OnDestroyed() {
    if (EventCenter* bus = EventCenter::instance) {
        // The flags mirror what Start added. The callbacks are built again from the same object
        // and methods, so the pairs here must match those in Start.
        if (listening_) {
            const CallBackFunctionWithObject show(this, &SetPanel::Show);
            bus->RemoveListener(Opcodes::RESPONSE_ROLE_INFO, show);
            bus->RemoveListener(Opcodes::RESPONSE_CITYSET, show);
            bus->RemoveListener(Opcodes::RESPONSE_CREATE_ROLE, show);
            bus->RemoveListener(GameEventTypeDefine::DropMenuEvent, CallBackFunctionWithObject(this, &SetPanel::DropMenuEvent));
            bus->RemoveListener(GameEventTypeDefine::ChangeMusic, CallBackFunctionWithObject(this, &SetPanel::ShowMusic));
        }
        if (createRoleListening_)
            bus->RemoveListener(Opcodes::RESPONSE_CREATE_ROLE, CallBackFunctionWithObject(this, &SetPanel::CreateRole));
    }
    // The deletion timers are bound to this object and its HTTP task ends with it.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

void SetPanel::ShowHead() {
    const DataPool* pool = DataPool::instance;
    const StaticHeroPool* heroes = StaticDataPool::instance ? StaticDataPool::instance->staticHeroPool.get() : nullptr;
    if (!pool || !heroes || !headIcon) return;
    // A hero id without a table row leaves the present picture in place.
    if (const StaticHeroVo* row = heroes->GetStaticDataVo(pool->roleVo.templateId))
        headIcon->SetTexture("PicRes/heroIcon/" + row->icon);
}

void SetPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        const DataPool* pool = DataPool::instance;
        if (!pool) return;
        if (plat::UILabel* l = txtName.Get()) l->SetText(pool->roleVo.roleName);
        // Without the hook the progress counts as 0, which keeps the check box disabled.
        const int progress = pool->hooks.guajiLevel ? pool->hooks.guajiLevel() : 0;
        // The limit is exclusive: 21 leaves the box disabled and 22 enables it.
        if (SelfCheckBox* b = checkLianXu.Get()) b->SetEnable(progress > 21);
        ShowHead();
        // An empty newName1 or newName2 means the player has not picked anything in this panel
        // yet. After a pick the label is left alone, so a redraw caused by another response does
        // not put the old city back over the choice.
        if (newName1.empty() && txtName1) txtName1->SetText(pool->roleVo.cityName1);
        if (newName2.empty() && txtName2) txtName2->SetText(pool->roleVo.cityName2);
        if (SelfSlideBar* s = slideNotich.Get()) {
            const std::string stored = localStorage::getItem("NotichHeight");
            float value = 0;
            if (!stored.empty()) {
                char* end = nullptr;
                const float h = std::strtof(stored.c_str(), &end);
                // The stored height is turned back into a slider value: "30" gives 0.5. Text with
                // trailing characters, an infinite or NaN number, or a height outside 0..60 falls
                // back to 0; "75" would be 1.25 and so becomes 0.
                value = end && *end == '\0' && std::isfinite(h) ? h / kNotchRange : 0;
                if (value < 0 || value > 1) value = 0;
            }
            s->NowValue(value);
        }
    });
}

void SetPanel::ShowMusic(const EventParam&) {
    const AudioManager* audio = AudioManager::instance;
    // With no track playing the label is cleared, so it does not keep the name of the last one.
    if (plat::UILabel* l = txtMusicName.Get()) l->SetText(audio && audio->nowPlay ? audio->nowPlay->name : std::string());
}

void SetPanel::CheckYinYue(int) {
    // The int passed in is not used; here and in the handlers below the state is read from the box
    // itself.
    if (DataPool* pool = DataPool::instance; pool && checkYinYue) pool->configVo.SetYinYue(checkYinYue->Selected());
}

void SetPanel::CheckYinXiao(int) {
    if (DataPool* pool = DataPool::instance; pool && checkYinXiao) pool->configVo.SetYinXiao(checkYinXiao->Selected());
}

void SetPanel::CheckLianXu(int) {
    if (!checkLianXu) return;
    const bool on = checkLianXu->Selected();
    localStorage::setItem(RoleId() + "lianxutiaozhan", on ? "true" : "false");
    // The event holds a BasePanel pointer, and an any cast needs the exact type, so listeners must
    // ask for BasePanel* and not SetPanel*.
    RaiseEvent(GameEventTypeDefine::ChangeLianXuState, EventParam(static_cast<BasePanel*>(this)));
    ScreenKit::Tip(on ? "隐藏单次挑战" : "恢复单次挑战");
}

void SetPanel::CheckShake(int) {
    if (!checkShake) return;
    const bool on = checkShake->Selected();
    localStorage::setItem("shake1", on ? "true" : "false");
    // The pool's flag changes the running game at once, while the stored text is what Start reads
    // when the panel is next opened.
    if (DataPool* pool = DataPool::instance) pool->ifShake = on;
    ScreenKit::Tip(on ? "震屏开启" : "震屏关闭");
}

void SetPanel::CheckGongLve(int) {
    if (!checkGongLve) return;
    const bool on = checkGongLve->Selected();
    // The model is updated before the event goes out, so a listener that reads the model finds the
    // new value. The stored words here are "True" and "False" with capitals, unlike the other
    // switches, and readers must match that spelling.
    if (UIDataModel* ui = UiData()) ui->showGongLveInBattle = on;
    // Keyed by the account's number, as the main screen and the guide panel read it.
    localStorage::setItem(std::to_string(DataPool::instance ? DataPool::instance->roleId : 0) + "#showGongLveInBattle",
                          on ? "True" : "False");
    RaiseEvent(GameEventTypeDefine::ShowGongLveBtn, EventParam(on));
}

void SetPanel::CheckSkillEft(int) {
    if (!checkSkillEft) return;
    const bool on = checkSkillEft->Selected();
    // The model carries the choice for this session and is what Start shows; storage keeps it
    // under the role's id, with "false" for off.
    if (UIDataModel* ui = UiData()) ui->showSkillEft = on;
    localStorage::setItem(RoleId() + "#showSkillEft", on ? "" : "false");
}

void SetPanel::CheckSkillYinXiao(int) {
    if (!checkSkillYinXiao) return;
    const bool on = checkSkillYinXiao->Selected();
    if (UIDataModel* ui = UiData()) ui->showSkillYinXiao = on;
    localStorage::setItem(RoleId() + "#showSkillYinXiao", on ? "" : "false");
}

// Explains why the box cannot be ticked; Show holds it disabled until progress passes 21.
void SetPanel::CheckLianXuDisable() { ScreenKit::Tip("通关1-21解锁连续挑战功能后方可勾选。"); }

void SetPanel::OnSlideChange() {
    if (!slideNotich) return;
    // Sent while the slider moves so that listeners can follow it; nothing is stored until the
    // change ends.
    RaiseEvent(GameEventTypeDefine::OnNotichChange, EventParam(slideNotich->NowValue() * kNotchRange));
}

void SetPanel::OnSlideChangeEnd() {
    if (!slideNotich) return;
    const float h = slideNotich->NowValue() * kNotchRange;
    char text[32];
    // The number is written in its shortest form that reads back as the same float, which fits in
    // 32 characters. No terminator is added, so the string is cut at r.ptr. A slider at 0.5 stores
    // "30", and Show turns that back into 0.5.
    const auto r = std::to_chars(text, text + sizeof text, h);
    localStorage::setItem("NotichHeight", std::string(text, r.ptr));
    RaiseEvent(GameEventTypeDefine::OnNotichChange, EventParam(h));
}

void SetPanel::OpenCityMenu(const std::string& type, const std::string& province, plat::GameObject* at) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::CityDropMenuPanel);
    CityDropMenuPanel* menu = go ? go->GetComponent<CityDropMenuPanel>() : nullptr;
    // If the panel did not open or lacks the component, the click ends here without a menu.
    if (!menu) return;
    menu->Create(type, province);
    if (at) {
        // The menu takes the local position of the clicked label, after Create has given it its
        // type and province.
        const plat::Vec3 p = at->localPosition();
        menu->SetPosition(p.x, p.y, p.z);
    }
}

void SetPanel::BtnClick(plat::GameObject* evt) {
    if (!evt) return;
    // Two ways to match the click: this one for widgets, through the object that owns them, and
    // isObj for plain objects. Since evt is not null here, an unset reference matches neither.
    const auto is = [evt](const auto& ref) { return ref && ref.Get() && ref->gameObject() == evt; };
    const auto isObj = [evt](const plat::Ref<plat::GameObject>& ref) { return ref.Get() == evt; };
    if (isObj(btnZhuXiao)) {
        ZhuXiao();
    } else if (isObj(btnAgreement)) {
        OpenPage(UrlTool::cdnUrl + "privaterule/agreement.html");
    } else if (isObj(btnKeFu)) {
        const int plat = PlatId();
        const std::string page = GameSettings::Instance().GetString("keFuUrl");
        // The support page opens on platforms 0, 2 and 4, and only when the settings hold an
        // address for it.
        if ((plat == 0 || plat == 2 || plat == 4) && !page.empty()) OpenPage(page);
    } else if (isObj(btnGongGao)) {
        ScreenKit::Open(PANEL_ID::SystemGongGaoPanel);
    } else if (isObj(btnPrivateRule)) {
        OpenPage(UrlTool::GetPrivareRuleUrl());
    } else if (isObj(btnShiMing)) {
        ScreenKit::Open(PANEL_ID::ShiMingRenZhengPanel);
    } else if (is(txtName1)) {
        RaiseEvent(GameEventTypeDefine::ClickStage, EventParam(std::string()));
        OpenCityMenu("cityname1", "", evt);
    } else if (is(txtName2)) {
        RaiseEvent(GameEventTypeDefine::ClickStage, EventParam(std::string()));
        // The city list depends on the province shown in the first label, so an empty label gives
        // a tip and no menu.
        const std::string province = txtName1 ? txtName1->text() : std::string();
        if (province.empty()) {
            ScreenKit::Tip("请先选择省份");
            return;
        }
        OpenCityMenu("cityname2", province, evt);
    } else if (is(headIcon)) {
        ScreenKit::Open(PANEL_ID::HeadSelectPanel);
    } else if (isObj(btnEditName)) {
        ScreenKit::Open(PANEL_ID::RenamePanel);
    } else if (isObj(btnShare)) {
        ScreenKit::Open(PANEL_ID::SharePanel);
    } else if (isObj(btnXiuGai)) {
        ScreenKit::Open(PANEL_ID::ZhuCeResetPanel);
    } else if (isObj(btnQQ)) {
        MobileMessageTool::AddQQGroupKey(this);
    } else if (isObj(btnLogout)) {
        // Platform 4 logs out at once, with no question and no waiting time.
        if (PlatId() == 4) {
            OnConfirm(EventParam());
            return;
        }
        const int64_t last = ReadLogoutTime(localStorage::getItem("logoutTime"));
        const int64_t now = DataPool::ServerNow();
        // With no stored time last is 0, so the difference is far above 30000 and the confirm box
        // opens straight away.
        if (now - last > kLogoutWaitMs) {
            if (UIManager::instance)
                UIManager::instance->CreateConfirmPanel("是否注销登陆？", CallBackFunctionWithObject(this, &SetPanel::OnConfirm));
        } else {
            // Both times are cut to whole seconds before the subtraction: a last of 100000 and a
            // now of 112500 give 30 - (112 - 100), so 18 seconds are shown.
            ScreenKit::Tip("请" + std::to_string(30 - (now / 1000 - last / 1000)) + "秒后尝试");
        }
    } else if (isObj(btnBangDing)) {
        ScreenKit::Open(VisitorLoginArgs{DataPool::instance ? DataPool::instance->roleVo.platUserId : std::string()});
    } else if (isObj(btnJiHuo)) {
        const std::string code = txtJiHuoMa ? txtJiHuoMa->value() : std::string();
        GameSettings& s = GameSettings::Instance();
        // The words are settings of the build; an unset one matches nothing.
        const std::string android = s.GetString("legacyServerFlag.first");
        const std::string ios = s.GetString("legacyServerFlag.second");
        // The two configured words are handled on the device and are not sent as gift codes. The
        // first sets its flag on platform 2 and the second on platform 0; the word itself is the
        // storage key.
        if (!android.empty() && code == android) {
            if (PlatId() == 2) {
                localStorage::setItem(android, "true");
                ScreenKit::Tip("已经开启安卓tap区");
            }
        } else if (!ios.empty() && code == ios) {
            if (PlatId() == 0) {
                localStorage::setItem(ios, "true");
                ScreenKit::Tip("已经开启苹果老区");
            }
        } else {
            // Other text goes to the server as typed, and its answer decides whether the code is
            // good.
            JiHuoMaPacket pkt;
            pkt.code = code;
            if (GameMain::instance) GameMain::instance->Send(pkt);
        }
    } else if (isObj(btnMusic)) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::MusicSelectPanel);
        // The callback is a free function, so a picked track does not need this panel to be alive.
        // The button's position tells the picker where to place its list.
        if (MusicSelectPanel* picker = go ? go->GetComponent<MusicSelectPanel>() : nullptr)
            picker->Create(CallBackFunctionWithObject(&PickedRow), evt->localPosition());
    } else if (is(imgLoop)) {
        // A tap flips between looping one track and looping the list. The sprite is changed here
        // as well because Start reads the stored mode only once; the two names must match the ones
        // used there.
        if (localStorage::getItem("backgroundMusicLoop").empty()) {
            localStorage::setItem("backgroundMusicLoop", "true");
            ScreenKit::Tip("已切换为单曲循环");
            imgLoop->SetSpriteName("shezhi (17)");
        } else {
            localStorage::setItem("backgroundMusicLoop", "");
            ScreenKit::Tip("已切换为列表循环");
            imgLoop->SetSpriteName("shezhi (18)");
        }
    }
}

void SetPanel::DropMenuEvent(const EventParam& obj1) {
    const auto* vo = std::any_cast<DropMenuVo>(&obj1);
    if (!vo) return;
    if (vo->menuType == "cityname1") {
        if (txtName1) txtName1->SetText(vo->name);
        if (txtName2) txtName2->SetText("");
        // The "1" is a mark and not a name: it tells Show to leave both labels alone. The city is
        // cleared with the province because it belonged to the old one. Nothing is sent yet.
        newName1 = newName2 = "1";
    } else if (vo->menuType == "cityname2") {
        if (txtName2) txtName2->SetText(vo->name);
        newName2 = "1";
        // Only the city pick sends the packet, so the server gets province and city together, both
        // read from the labels.
        CitySetPacket pkt;
        pkt.name1 = txtName1 ? txtName1->text() : std::string();
        pkt.name2 = txtName2 ? txtName2->text() : std::string();
        if (GameMain::instance) GameMain::instance->Send(pkt);
    }
    // Runs for every DropMenuVo, whatever its menu type, so a pick closes the menu.
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::CityDropMenuPanel);
}

void SetPanel::CreateRole(const EventParam& obj1) {
    const auto* msg = std::any_cast<const nlohmann::json*>(&obj1);
    if (!msg || !*msg || !(*msg)->is_object()) return;
    const auto ok = (*msg)->find("ok");
    // Only a boolean true counts as success; a missing "ok" or one of another type gives the
    // refusal tip.
    ScreenKit::Tip(ok != (*msg)->end() && ok->is_boolean() && ok->get<bool>() ? "修改成功" : "该名字已被使用");
    // Whatever the answer, the label goes back to the name the pool holds, so a refused name does
    // not stay on screen.
    if (txtName && DataPool::instance) txtName->SetText(DataPool::instance->roleVo.roleName);
}

void SetPanel::OnConfirm(const EventParam&) {
    // Reached from the logout confirm box, and directly on platform 4. Both reports go out before
    // the session is ended below.
    ADManager::Instance().ReportLogin(2, 1);
    if (TapSDKManager::Instance) TapSDKManager::Instance->ReportLogout();
    GameMain* gm = GameMain::instance;
    if (!gm) return;
    const int plat = PlatId();
    // Platform 8 leaves through its SDK's logout and does not call Quit here.
    if (plat == 8) {
        if (RedovEdaSDKHelper::Instance) RedovEdaSDKHelper::Instance->Logout();
    } else {
        // The flag is set before Quit, so it is already in place when Quit runs.
        if (plat == 6) LoginManager::ReLogin = true;
        gm->Quit();
    }
}

void SetPanel::ZhuXiao() {
    // First of two questions. Agreeing leads to ZhuXiaoStep1, which asks again after a pause, and
    // then to ZhuXiaoStep2, which sends the request. Declining either one sends nothing.
    if (UIManager::instance)
        UIManager::instance->CreateConfirmPanel(
            "您正在进行注销账号操作，注销账号后本账号中的所有信息（包括游戏内的角色信息及所有充值相关记录）将被删除，并无法通过任何手段找回，是否确认注销。",
            CallBackFunctionWithObject(this, &SetPanel::ZhuXiaoStep1));
}

void SetPanel::ZhuXiaoStep1(const EventParam&) {
    // The timer may fire after the panel has closed, so it holds a Ref and tests it. The owner
    // passed at the end is the same object by which OnDestroyed removes the timers, and the keys 1
    // and 2 keep the two steps apart.
    plat::Ref<SetPanel> self(this);
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall::Keyed(this, 1, [self](const EventParam&) {
                             SetPanel* p = self.Get();
                             if (!p || !UIManager::instance) return;
                             UIManager::instance->CreateConfirmPanel(
                                 "您即将发送对本账号的注销申请，发送申请后账号将进入冻结状态并进行注销审核，冻结审核一般需要15至21天，冻结期间上线将视为取消注销，是否确认并发送申请。",
                                 CallBackFunctionWithObject(p, &SetPanel::ZhuXiaoStep2));
                         }),
                         kZhuXiaoPause, EventParam(), plat::ObjRef(gameObject()));
}

void SetPanel::ZhuXiaoStep2(const EventParam&) {
    plat::Ref<SetPanel> self(this);
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall::Keyed(this, 2, [self](const EventParam&) {
                             SetPanel* p = self.Get();
                             // The pool gives the server time and GameMain the user name; if
                             // either is gone the request is dropped without a tip.
                             if (!p || !DataPool::instance || !GameMain::instance) return;
                             const std::string& user = GameMain::instance->userName;
                             // The saved password comes from the credential store only.
                             const std::string password = SavedAccount::SavedPassword(user).value_or("");
                             // The address is built when the timer fires and not when the box is
                             // confirmed, so its time and signature are fresh.
                             p->StartTask(p->StartZhuXiao(ZhuXiaoUrl(user, password, DataPool::instance->GetServerTime())));
                         }),
                         kZhuXiaoPause, EventParam(), plat::ObjRef(gameObject()));
}

// The address is taken by value because a coroutine can outlive the caller's temporary string; a
// reference could dangle after the first wait.
plat::Task SetPanel::StartZhuXiao(std::string zhuxiaourl) {
    // The address holds the password: it is never logged.
    auto request = plat::HttpClient::Instance().Get(std::move(zhuxiaourl));
    // The panel's code is not blocked here; the lines below run once the request has finished.
    co_await plat::WaitFor(request);
    const LoginReply reply(*request);
    // A reply error and a state other than "success" both end in the same tip, but only the error
    // has text worth logging.
    if (!reply.error.empty() || reply.State() != "success") {
        if (!reply.error.empty()) plat::Log::Error("account deletion failed: " + reply.error);
        ScreenKit::Tip("注销失败");
        co_return;
    }
    int64_t zx = 0;
    // The time may come as a number or as text in milliseconds. Text goes through ReadLogoutTime,
    // so a malformed or negative one gives 0, and a field of another type leaves zx at 0.
    if (const nlohmann::json& at = reply.Field("zx"); at.is_number_integer()) {
        if (!plat::AsInt64(at, zx)) plat::Log::Error("account deletion: \"zx\" beyond 64 bits, read as 0");
    } else if (at.is_string()) {
        zx = ReadLogoutTime(at.get<std::string>());
    }
    // The date is built from seconds, so 1700000000000 is passed on as 1700000000.
    const MyDateTime date(zx / 1000, 8);
    // Confirming this box exits the game. It has to be created before the code below, which
    // reaches it through nowConfirmPanel to change its buttons.
    if (UIManager::instance)
        UIManager::instance->CreateConfirmPanel("您已于" + std::to_string(date.Year()) + "年" + std::to_string(date.Month()) +
                                                    "月" + std::to_string(date.Day()) +
                                                    "日申请注销本账号，该账号将于15至21日内正式注销成功。",
                                                CallBackFunctionWithObject::Keyed(this, 3, [](const EventParam&) { GameMain::ExitGame(); }));
    // A notice, not a choice: one centred button.
    if (ConfirmPanel* confirm = UIManager::instance ? UIManager::instance->nowConfirmPanel.Get() : nullptr) {
        if (plat::GameObject* cancel = confirm->btnCancel.Get()) cancel->SetActive(false);
        if (plat::GameObject* ok = confirm->btnOK.Get()) {
            // Only x is changed, so the button moves to the middle but stays at its height and
            // depth.
            const plat::Vec3 p = ok->localPosition();
            ok->SetLocalPosition({0, p.y, p.z});
        }
    }
}

void SetPanel::MusicPicked(int id) {
    // Only the id is needed to start the track. The name label is not set here; ShowMusic redraws
    // it when the ChangeMusic event comes.
    if (AudioManager::instance) AudioManager::instance->PlayPlayList(EventParam(id));
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::MusicSelectPanel);
    // The id is stored as decimal text, even when there is no AudioManager to play it now.
    localStorage::setItem("backgroundMusic", std::to_string(id));
}

void SetPanel::ChangeName(const std::string&) {
    // The name is read from the label and held to the same rules as in the rename dialog after its
    // confirm, so too few diamonds is reported before a fault in the name.
    const std::string name = txtName ? txtName->text() : std::string();
    const std::string tip =
        RenameRule::Current().CheckOnConfirm(name, DataPool::instance ? DataPool::instance->roleVo.rmb : 0);
    if (!tip.empty()) {
        ScreenKit::Tip(tip);
        return;
    }
    ChangeRoleNamePacket pkt;
    pkt.roleName = name;
    if (GameMain::instance) GameMain::instance->Send(pkt);
}
