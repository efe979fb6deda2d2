/*
 * Shows one server in a list row and makes it the current server when tapped. Create copies the
 * server and the callback out of the shared cell data, and BtnClick later works from those copies.
 * The chosen server goes to DataPool and GameMain, then the callback runs.
 */
#include "account/role/ServerListCell.h"

#include "account/login/LoginManager.h"
#include "account/login/StaticServerListPool.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"

void ServerListCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtName", txtName);
    v.Field("groupHuo", groupHuo);
    v.Field("groupXin", groupXin);
    v.Field("txtRoleName", txtRoleName);
    v.Field("txtLevel", txtLevel);
    v.Field("nameContainer", nameContainer);
    v.Field("objLine", objLine);
}

void ServerListCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &ServerListCell::BtnClick);
}

void ServerListCell::Create(const std::shared_ptr<ServerCellData>& cell) {
    // A row with an odd server out passes null for its right half; the cell is hidden, and the
    // SetActive(true) further down brings it back when it is filled again.
    if (!cell) {
        gameObject()->SetActive(false);
        return;
    }
    staticVo = cell->server;
    func = cell->func;
    if (cell->hasRole) {
        if (txtRoleName) {
            txtRoleName->gameObject()->SetActive(true);
            txtRoleName->SetText(cell->roleName);
        }
        if (txtLevel) {
            txtLevel->gameObject()->SetActive(true);
            txtLevel->SetText("Lv." + std::to_string(cell->level));
        }
        // Name and level side by side, centred on the container with no gap.
        if (txtRoleName && txtLevel) {
            // The widths are measured after both texts are set. With 60 and 40 the total is 100:
            // the name is centred at -50 + 30 = -20 and the level at -50 + 60 + 20 = 30, so they
            // meet at 10.
            const float w0 = txtRoleName->printedSize().x, w1 = txtLevel->printedSize().x;
            const float total = w0 + w1;
            const plat::Vec3 p0 = txtRoleName->gameObject()->localPosition();
            const plat::Vec3 p1 = txtLevel->gameObject()->localPosition();
            txtRoleName->gameObject()->SetLocalPosition({-total / 2 + w0 / 2, p0.y, p0.z});
            txtLevel->gameObject()->SetLocalPosition({-total / 2 + w0 + w1 / 2, p1.y, p1.z});
            if (nameContainer) nameContainer->SetWidth(int(total));
        }
        if (objLine) objLine->SetActive(false);
    } else {
        if (txtRoleName) txtRoleName->gameObject()->SetActive(false);
        if (txtLevel) txtLevel->gameObject()->SetActive(false);
        if (objLine) objLine->SetActive(true);
    }
    gameObject()->SetActive(true);
    if (txtName) txtName->SetText(staticVo.serverName);
    const std::shared_ptr<StaticServerListPool>& pool = LoginManager::staticServerListPool;
    // The front of the pool's list counts as the newest server, matched on both server and
    // platform id. Every other cell gets groupHuo instead, also when there is no pool.
    const bool newest = pool && !pool->serverList.empty() && pool->serverList.front().serverId == staticVo.serverId &&
                        pool->serverList.front().platId == staticVo.platId;
    if (groupXin) groupXin->SetActive(newest);
    if (groupHuo) groupHuo->SetActive(!newest);
}

void ServerListCell::BtnClick(plat::GameObject*) {
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::SelectServerPanel);
    if (DataPool* pool = DataPool::instance) {
        pool->logicIp = staticVo.ip;
        pool->logicPort = staticVo.port;
    }
    // Stored before func runs, so the callback already finds the chosen server here and its
    // address in DataPool.
    if (GameMain::instance) GameMain::instance->serverVo = staticVo;
    if (func) func(EventParam{});
}
