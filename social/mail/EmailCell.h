#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}
class EmailVo;

// One row of the mailbox: title, sender and time, in the unread look while the mail is unread
// or its reward waits. A tap opens the mail's detail.
class EmailCell : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(EmailCell)

    // "2024/3/5 9:7:2": the UTC+8 calendar of a send time in ms, no leading zeros; the detail
    // writes the same with its own separators.
    static std::string FormatTime(int64_t sendTimeMs, const char* afterYear = "/", const char* afterMonth = "/",
                                  const char* afterDay = " ");

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;
    void Show();

    plat::Ref<plat::UILabel> txtTitle, txtSendName, txtTime;
    plat::Ref<plat::GameObject> newBg, SPYiDu, tsInfo, tsUnRead, tsRead;
    std::shared_ptr<EmailVo> emailVo;
};
