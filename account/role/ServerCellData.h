#pragma once
#include <memory>
#include <string>

#include "core/CallBack.h"
#include "core/StaticServerListVo.h"

// One server cell of the server list: the server, the opener's callback and, where the account
// has a role there, its name and level.
struct ServerCellData {
    StaticServerListVo server;
    CallBackFunctionWithObject func;
    bool hasRole = false;
    std::string roleName;
    int level = 0;
};

// A row of two cells; `right` is empty when the row holds one server.
struct ServerRowData {
    std::shared_ptr<ServerCellData> left, right;
};
