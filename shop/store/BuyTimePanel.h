#pragma once
#include <string>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/BuyTimeArgs.h"

namespace plat {
class UILabel;
}

// Lets the player choose how many extra attempts (or pieces of goods) to buy at a fixed
// diamond price each (panel 1118). The caller decides what is bought and sends its own request
// from the callback, which receives the chosen count as an int.
class BuyTimePanel : public BasePanel {
public:
    PLAT_COMPONENT(BuyTimePanel)

    void Fields(plat::FieldVisitor& v) override;
    // The one entry point, after the panel was opened by id. An empty `txt0` asks for attempts
    // and starts at every attempt left; goods start at one.
    void CreateConfirm(int price, const CallBackFunctionWithObject& OK, int maxTime, const std::string& txt0 = "");
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const BuyTimeArgs& record);
    void Show() override;
    void BtnClick(plat::GameObject* obj);
    void OK(plat::GameObject* = nullptr);
    void Cancel(plat::GameObject* = nullptr);
    int64_t Total() const { return int64_t(price) * nowTime; }

    plat::Ref<plat::UILabel> txtDesc, txtNum;
    plat::Ref<plat::GameObject> btnOK, btnCancel, imgAdd, imgSmall, imgMax;
    CallBackFunctionWithObject _OK;
    int price = 0;
    int maxTime = 0;
    int nowTime = 0;
    std::string txt0;

protected:
    void Start() override;

private:
    void Close();
};
