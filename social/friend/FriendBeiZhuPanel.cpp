/*
 * Edits the remark for one friend and stores it in localStorage under a key built from the role
 * id. Create loads the current remark; OnOK checks the length, then the banned words, and only
 * then saves and closes the panel.
 */
#include "social/friend/FriendBeiZhuPanel.h"

#include <unordered_set>

#include "core/localStorage.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/text/Utf.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/UIManager.h"

void FriendBeiZhuPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtBeiZhu", txtBeiZhu);
    v.Field("txtName", txtName);
    v.Field("btnOK", btnOK);
}

void FriendBeiZhuPanel::Start() {
    BasePanel::Start();
    BindTap(this, btnOK.Get(), "OnOK", &FriendBeiZhuPanel::OnOK);
}

void FriendBeiZhuPanel::Create(const plat::Vec3& /*pos*/, const std::shared_ptr<FriendVo>& friendVo) {
    if (!friendVo) return;
    roleId = friendVo->roleId;
    ScreenKit::Literal(txtName, friendVo->name);
    if (plat::UIInput* in = txtBeiZhu.Get()) in->SetValue(FriendUi::BeiZhu(roleId));
}

// For "abc" the pieces are tried as abc, ab, a, bc, b, c, so the hit is the longest one at the
// earliest start. The match is exact, including case.
std::string FriendBeiZhuPanel::BannedWord(const std::string& text) {
    const StaticDataPool* t = StaticDataPool::instance;
    if (!t || t->pbzList.empty()) return {};
    const std::unordered_set<std::string> banned(t->pbzList.begin(), t->pbzList.end());
    const size_t n = plat::Utf::Utf16Length(text);
    // Every substring, longest first at each start.
    for (size_t s = 0; s < n; ++s)
        for (size_t len = n - s; len >= 1; --len) {
            std::string piece = plat::Utf::Utf16Substring(text, s, len);
            if (banned.count(piece)) return piece;
        }
    return {};
}

void FriendBeiZhuPanel::OnOK() {
    const plat::UIInput* in = txtBeiZhu.Get();
    const std::string text = in ? in->value() : std::string();
    // The length counts UTF-16 units. Checking it first also bounds the search below: six units
    // give at most 21 pieces. An empty text passes both checks and is stored as an empty remark.
    if (plat::Utf::Utf16Length(text) > kMaxLength) return ScreenKit::Tip("用户名长度不能超过6");
    if (const std::string hit = BannedWord(text); !hit.empty()) return ScreenKit::Tip("存在非法字符:" + hit);
    localStorage::setItem(FriendUi::BeiZhuKey(roleId), text);
    // Raised after the save, so that views redrawing on this event read the new remark.
    FriendUi::Raise(FriendModel::kPdInfo);
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::FriendBeiZhuPanel);
}
