#pragma once
#include "platform/runtime/Task.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UIScrollView;
} // namespace plat

// The system notice (panel 149), with a text from the content server. Closing it lets the
// login hero speak and starts a channel SDK's sign-in.
class SystemGongGaoPanel : public BasePanel {
public:
    PLAT_COMPONENT(SystemGongGaoPanel)

    static constexpr const char* kWelcome = "欢迎来到游戏世界";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Remove() override;

    plat::Task GetText();
    // A body with CR LF line ends as the label shows it: every piece followed by LF.
    static std::string NoticeText(const std::string& body);

    plat::Ref<plat::UILabel> txtMsg;
    // The notice scrolls inside its window when it is longer than the window.
    plat::Ref<plat::UIScrollView> scrollView;

private:
    using BasePanel::Show;
    void Show(const std::string& text);
};
