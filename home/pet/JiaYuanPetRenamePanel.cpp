/*
 * Handles both the first naming and the paid rename of the pet in one dialog, told apart by the
 * type passed to Create, which also writes the matching texts. Pressing OK runs the input through
 * NameTip; a tip stops there, otherwise the player is asked to confirm. The confirm callback sends
 * PET_NAME and closes the dialog without waiting for an answer.
 */
#include "home/pet/JiaYuanPetRenamePanel.h"

#include "core/DataPool.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "hub/role/RenameRule.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/text/Utf.h"
#include "platform/widgets/UIInput.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanPetRenamePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("txtDesc", txtDesc);
    v.Field("inputName", inputName);
    v.Field("btnOK", btnOK);
    v.Field("btnCancel", btnCancel);
}

void JiaYuanPetRenamePanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnOK, &btnCancel})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanPetRenamePanel::BtnClick);
}

void JiaYuanPetRenamePanel::Create(int type_) {
    type = type_;
    ShowTexts();
}

void JiaYuanPetRenamePanel::ShowTexts() {
    if (type == kRename) {
        ScreenKit::Text(txtTitle, "宠物改名");
        ScreenKit::Text(txtDesc, "您想要给宠物换个名字吗？那需要使用灵魂魔法抹去它脑海里的记忆哦！\n\n改名需要消耗10血精");
    } else {
        ScreenKit::Text(txtTitle, "宠物取名");
        ScreenKit::Text(txtDesc, "您的家园迎来一枚蛋宝宝，它成为了您的宠物，真期待它会成长成怎样啊！\n\n先来给您的宠物取个名字吧。");
    }
}

// The order of the checks decides which tip shows when several rules are broken. A five-letter
// "Buddy" counts 5 units and gets the length tip. A missing DataPool counts as too little essence
// for a rename; a first name skips the price check.
std::string JiaYuanPetRenamePanel::NameTip(const std::string& input, int type) {
    if (input.empty()) return "宠物名不能为空";
    if (plat::Utf::Utf16Length(input) > kMaxLength) return "宠物昵称长度不能超过4";
    if (auto hit = RenameRule::Current().FindBanned(input, true)) return "存在非法字符:" + *hit;
    if (!RenameRule::MatchesPattern(input)) return "昵称只能输入中文、英文、数字以及下划线";
    const DataPool* pool = DataPool::instance;
    if (type == kRename && (!pool || pool->roleVo.xuejing < kPrice)) return "血精不足";
    return {};
}

void JiaYuanPetRenamePanel::ClickCloseBg(plat::GameObject*) { BtnClick(btnCancel.Get()); }

void JiaYuanPetRenamePanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnCancel.Get()) {
        if (type == kFirstName) ScreenKit::Close(PANEL_ID::JiaYuanPetPanel);
        return ScreenKit::Close(PANEL_ID::JiaYuanPetRenamePanel);
    }
    if (btn != btnOK.Get()) return;
    // A missing input field reads as an empty name, so it ends at the empty-name tip.
    const plat::UIInput* in = inputName.Get();
    const std::string name = in ? in->value() : std::string();
    if (const std::string tip = NameTip(name, type); !tip.empty()) return ScreenKit::Tip(tip);
    const std::string ask = type == kRename ? "消耗10血精修改名字?" : "是否将您的宠物取名为：" + name + "？";
    // The name is captured by value, so what is sent is the text that was checked, even if the
    // input changes while the question is open.
    ScreenKit::Confirm(ask, plat::ObjRef(gameObject()), [name] {
        JiaYuanPacket p(JiaYuanPacket::PET_NAME);
        p.cwName = name;
        p.Send();
        ScreenKit::Close(PANEL_ID::JiaYuanPetRenamePanel);
    });
}
