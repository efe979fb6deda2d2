#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class EmailVo;
class EndlessScrollView;

// The mailbox (panel 55): the mails of type 1, newest first, with claim-all and delete-all.
// It only asks; pd 1050 brings every change.
class EmailPanel : public BasePanel {
public:
    PLAT_COMPONENT(EmailPanel)

    static constexpr const char* kCellPath = "UI/EmailPanel/EmailCell";

    // Newest first: -1 when a was sent later than b, 0 at the same millisecond, 1 otherwise.
    static int Sort(const EmailVo& a, const EmailVo& b);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnAllLingQu, btnDelete;
    plat::Ref<EndlessScrollView> myScroller;

protected:
    void OnDestroyed() override;

private:
    void ClaimAll();
    void DeleteAll();

    BusListeners listeners_;
};
