#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class TweenPosition;
class UILabel;
class UIPanel;
} // namespace plat

// The chapter strip of the campaign screen: the chapter's name and level, a sliding description
// of the current level range (opened by itself when a new range becomes the idle one), and the
// way into the story review.
class StoryViewer : public plat::Component {
public:
    PLAT_COMPONENT(StoryViewer)

    static constexpr const char* kTemplate = "UI/JuQingPanel/StoryViewer";

    void Fields(plat::FieldVisitor& v) override;

    void ShowGuanQiaMiaoShu(const EventParam& = {});
    void ShowGuanQia(const EventParam& = {});
    void OnFuBen(const EventParam& = {});
    void Open();
    void Close();
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::UIPanel> panel;
    plat::Ref<plat::GameObject> btnHuiGu, groupGuanQiaName, btnCloseDesc;
    plat::Ref<plat::UILabel> txtChapterDesc, charpterName, charpterName1, charpterLevel, charpterLevel1;
    bool open = false;
    bool show = false;
    bool fuben = true;
    plat::Ref<plat::TweenPosition> tp;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void Listen(bool on);
    bool listening_ = false;
};
