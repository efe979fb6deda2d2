#pragma once
#include <memory>
#include <string>
#include <vector>

#include "account/role/ServerCellData.h"
#include "platform/runtime/Task.h"
#include "platform/widgets/Widget.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"
#include "ui/widgets/SelectGroup.h"

class StaticServerListPool;
class ServerTabBar;

// Picks the game server: the account's own servers first, then zones or pages of ten; roles of
// low level on old servers are confirmed with their server before they show.
class ServerSelectPanel : public BasePanel {
public:
    PLAT_COMPONENT(ServerSelectPanel)

    static constexpr const char* kTabPath = "UI/LoginPanel/SelectServerPanel/ServerTabBar";
    static constexpr const char* kRowPath = "UI/LoginPanel/SelectServerPanel/ServerListBar";
    // Longest wait for one role check; an unanswered check keeps the server shown.
    static constexpr long kCheckTimeoutMs = 8000;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // Called by the opener right after opening the panel; `callback` gets an empty param once a
    // server is chosen.
    void Create(const CallBackFunctionWithObject& callback);
    void OnSelect(int index);

    // The servers tab `index` lists, in order.
    std::vector<std::shared_ptr<ServerCellData>> CellsOf(int index) const;
    bool PageTabs() const;
    int TabCount() const { return int(tabs_.size()); }
    ServerTabBar* Tab(int i) const;

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::Widget> container;
    plat::Ref<EndlessScrollView> scroller;
    CallBackFunctionWithObject func;
    std::vector<std::shared_ptr<ServerCellData>> myServerArr, originList, removeList;
    std::shared_ptr<StaticServerListPool> serverPool;
    int nowIndex = 0;
    int finishCount = 0;
    int totalCount = 0;

private:
    void Init();
    void FirstCheck();
    void CheckRole();
    plat::Task SendCheckRole(int index, std::string url);
    void OnTab(int index) { OnSelect(index); }
    static bool NeedsCheck(const ServerCellData& cell);
    const std::vector<StaticServerListVo>& Servers() const;

    std::vector<plat::Ref<ServerTabBar>> tabs_;
    bool created_ = false;
};
