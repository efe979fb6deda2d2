/*
 * Checks a new line-up name and, once it passes, applies it in three places: the local model, the
 * screens listening for RESPONSE_BUZHEN, and the server. Create sets which line-up id is renamed,
 * so it has to run before ClickOK. A refused name only shows a tip and leaves the dialog open.
 */
#include "battle/lineup/BuZhenRenamePanel.h"

#include <unordered_set>

#include "battle/lineup/BuZhenSetPacket.h"
#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "platform/text/Utf.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/UIManager.h"

namespace {
// Both ends of each range count. Spaces, punctuation and surrogate halves fall outside them and
// are refused.
bool Allowed(char16_t c) {
    return (c >= 0x4E00 && c <= 0x9FA5) || c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
           (c >= u'0' && c <= u'9');
}
} // namespace

void BuZhenRenamePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtWarn", txtWarn);
    v.Field("inputTeamName", inputTeamName);
    v.Field("btnOK", btnOK);
}

void BuZhenRenamePanel::OnCreated() {
    BasePanel::OnCreated();
    if (txtWarn) txtWarn->SetActive(false);
    if (inputTeamName) {
        // The callback holds its own reference and tests it before touching the panel. The warning
        // goes off again once the text is back to four units or fewer.
        plat::Ref<BuZhenRenamePanel> self(this);
        inputTeamName->onChange = [self](const std::string& text) {
            if (self && self->txtWarn) self->txtWarn->SetActive(plat::Utf::Utf16Length(text) > kMaxLength);
        };
    }
    if (btnOK) BindClick(btnOK.Get(), "ClickOK", &BuZhenRenamePanel::ClickOK);
}

void BuZhenRenamePanel::Create(int index_) { index = index_; }

std::string BuZhenRenamePanel::CheckName(const std::string& name, const std::vector<std::string>& banned) {
    // Length is counted in UTF-16 units, not UTF-8 bytes: a Chinese character takes three bytes
    // but counts as one.
    const std::u16string units = plat::Utf::ToUtf16(name);
    if (units.empty()) return "队伍名称不能为空";
    if (units.size() > kMaxLength) return "队伍名称长度不能超过4";
    const std::unordered_set<std::string> words(banned.begin(), banned.end());
    // Tries each substring, longest first from each start: "abc" gives abc, ab, a, bc, b, c. The
    // length limit above keeps this to ten lookups at most, and the first hit is named in the
    // message.
    for (size_t start = 0; start < units.size(); ++start)
        for (size_t len = units.size() - start; len >= 1; --len) {
            const std::string part = plat::Utf::ToUtf8(std::u16string_view(units).substr(start, len));
            if (words.count(part)) return "存在不合规字符:" + part;
        }
    for (char16_t c : units)
        if (!Allowed(c)) return "队伍名称只能输入中文、英文、数字以及下划线";
    return {};
}

void BuZhenRenamePanel::ClickOK(plat::GameObject*) {
    const std::string name = inputTeamName ? inputTeamName->value() : std::string();
    // Without loaded tables the ban list is empty, while the other checks still apply.
    static const std::vector<std::string> kNone;
    const StaticDataPool* tables = StaticDataPool::instance;
    const std::string refusal = CheckName(name, tables ? tables->pbzList : kNone);
    UIManager* ui = UIManager::instance;
    if (!refusal.empty()) {
        if (ui) ui->CreateTipsPanel(refusal);
        return;
    }
    BuZhenSetPacket pkt(BuZhenSetPacket::SetName, index, name);
    // The name must be stored before the event below, because BuZhenSave redraws from the model. A
    // line-up the model does not hold is skipped here and only the request carries its name.
    if (BuZhenVo* vo = DataPool::instance ? DataPool::instance->buzhenVo.get() : nullptr)
        if (BuZhenSubVo* sub = vo->GetSub(index)) sub->buzhenName = name;
    if (EventCenter::instance) EventCenter::instance->CallEvent(Opcodes::RESPONSE_BUZHEN, EventParam{});
    if (GameMain::instance) GameMain::instance->Send(pkt);
    if (ui) {
        ui->Destroy(PANEL_ID::BuZhenRenamePanel);
        ui->CreateTipsPanel("修改成功");
    }
}
