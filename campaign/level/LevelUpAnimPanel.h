/*
 * Declares one panel with two displays: CreateLevelUp is the entry for the banner,
 * StartTotalZhanLi and AddTotal for the power figure, and CreateShuXing takes the attribute values
 * to list. Opening arguments arrive through OnArgs, and progress is kept in plain members between
 * Update calls.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/LevelUpAnimArgs.h"

struct AttributeVo;

// The level-up banner over the campaign screen, and the power-rise count-up (panel 211) with
// the attribute rises of the hero being looked at.
class LevelUpAnimPanel : public BasePanel {
public:
    PLAT_COMPONENT(LevelUpAnimPanel)

    static constexpr float kRowStep = 36;

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;

    void CreateLevelUp(bool ifMain);
    void StartTotalZhanLi(int32_t zhanli);
    void AddTotal(int32_t zhanli);
    // Holds no logic of its own: it hands the panel and the untyped arguments to ReadRecord, the
    // counterpart of the typed OnRecord.
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const LevelUpAnimArgs& record);
    void CreateShuXing(const std::vector<AttributeVo>& atts);

    plat::Ref<plat::Widget> tsShuXing;
    plat::Ref<plat::Widget> shuxingBg;
    plat::Ref<plat::UILabel> txtZhanLi;
    plat::Ref<plat::GameObject> groupZhanLi;
    plat::Ref<plat::GameObject> groupZhuJue;
    plat::Ref<plat::GameObject> groupHuoBan;
    float levelUpTim = 1.0f;
    float zhanliUpTim = 1.0f;
    bool ifUpdate = false;
    int32_t zhanli = 0;
    bool ifMain = false;
    float nowSpeedIndex = 0;

protected:
    void OnCreated() override;

private:
    // The defaulted parameter lets this be registered as an event callback and also be called
    // directly without an argument.
    void DestroySelf(const EventParam& = {});
    void CloseSelf(const EventParam& = {});
    bool counting_ = false; // a count-up was started
};
