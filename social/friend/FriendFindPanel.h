/*
 * Declares a tab that draws two kinds of server answer into one list and limits refreshing by a
 * countdown. The protected overrides plug into FriendTabView, while Find, Flesh and FindInfo serve
 * the buttons and the search answer.
 */
#pragma once
#include "social/friend/FriendTabView.h"

namespace plat {
class BoxCollider;
class UIInput;
class UILabel;
} // namespace plat

// The add-friend tab: the server's recommendations, a refresh every 10 seconds at most, and a
// search by name.
class FriendFindPanel : public FriendTabView {
public:
    PLAT_COMPONENT(FriendFindPanel)
    static constexpr const char* kBarPath = "UI/FriendPanel/FriendFindCell";
    // Upper limit on recommendation rows; Draw stops there even if more ids came.
    static constexpr size_t kShown = 6;
    static constexpr double kRefreshSeconds = 10;

    void Fields(plat::FieldVisitor& v) override;
    void FindInfo(const EventParam& obj);
    void Find();
    void Flesh();

    plat::Ref<plat::GameObject> btnFlesh, btnFind;
    plat::Ref<plat::UIInput> txtRoleName;
    plat::Ref<plat::UILabel> txtTime;
    plat::Ref<plat::BoxCollider> box;
    // True while the countdown runs; Update does nothing when it is false, and Flesh ignores taps
    // when it is true.
    bool ifFrame = false;

protected:
    void Start() override;
    void Update() override;
    void OnOpen() override;
    int Request() const override;
    void Listen(BusListeners& on) override;
    void Draw(EndlessScrollView& list) override;

private:
    void SetRefreshable(bool on);
};
