#pragma once
#include <optional>
#include <vector>

#include "core/CallBack.h"
#include "startup/config/StaticGuanKaPool.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/JuQingDialogArgs.h"

class JuQingDialogCell;
struct StaticJuQingDialogVo;

// The story dialog (panel 3004): plays one story line by line, and in review mode a sequence of
// level stories with the range's pass text before the last one, each story in a fresh dialog.
class JuQingDialogPanel : public BasePanel {
public:
    PLAT_COMPONENT(JuQingDialogPanel)

    static constexpr int kReviewStory = 111; // its end asks for a store review

    // A step of a review: a story, or (none) the pass text of the range's last level.
    using ReviewStep = std::optional<StaticGuanKaJuQingVo>;

    void Fields(plat::FieldVisitor& v) override;

    // A level (or opening) story; ignored while the dialog already has one.
    void CreateGuanKa(const StaticGuanKaJuQingVo& vo);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const JuQingDialogArgs& record);
    // A feature's first-opening story: reported to the server and recorded before the first line.
    void Create(const StaticJuQingDialogVo& vo);
    // A review: the stories of a range and its last level.
    void CreateHuiGu(const std::vector<const StaticGuanKaJuQingVo*>& stories, int level);
    // The same, going on with the steps a previous dialog left (its pass step already placed).
    void CreateHuiGu(std::vector<ReviewStep> steps, int level);

    void NextJuQing(const EventParam& obj = {});
    void ShowHuiGu(const EventParam& obj = {});
    void BtnClick(plat::GameObject* go);

    plat::Ref<JuQingDialogCell> nowCell;
    plat::Ref<plat::GameObject> btnSkip;
    std::optional<StaticGuanKaJuQingVo> staticVo;
    int ind = 0;
    bool ifHuiGu = false;
    int huiGuLevel = 0;
    std::vector<ReviewStep> arr;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void RemovePanel() override;

private:
    void Play(const StaticGuanKaJuQingVo& vo);
    void ShowLine();
    void End();
    void PlayReviewHead();
    // Opens the store-review prompt of this platform; false when it has none or it did not open.
    bool OpenReviewPrompt() const;
    void Close();
    void StopListening();

    bool listening_ = false;
};
