/*
 * Installs two lookups that turn a configuration row into the plain structs of UIManagerHooks,
 * finding the tables anew at each call and giving nullopt while a table or row is absent.
 */
#include "ui/panels/UnlockTables.h"

#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "startup/config/StaticSystemOpenPool.h"
#include "ui/panels/UIManagerHooks.h"

void InstallUnlockTableHooks(UIManagerHooks& hooks) {
    hooks.systemOpenRule = [](int panelId) -> std::optional<SystemOpenRule> {
        const StaticDataPool* pool = StaticDataPool::instance;
        if (!pool || !pool->staticSystemOpenPool) return std::nullopt;
        const StaticSystemOpenVo* row = pool->staticSystemOpenPool->GetStaticDataVo(panelId);
        if (!row) return std::nullopt;
        // The values are copied out, so callers hold no pointer into the table; a zhuansheng of 0
        // leaves openLevel as the rule.
        return SystemOpenRule{row->zhuansheng, row->openLevel};
    };
    hooks.openSystemPrompt = [](int panelId) -> std::optional<OpenSystemPrompt> {
        const StaticDataPool* pool = StaticDataPool::instance;
        if (!pool || !pool->staticOpenSystemPool) return std::nullopt;
        const StaticJuQingDialogVo* row = pool->staticOpenSystemPool->GetStaticDataVo(panelId);
        if (!row) return std::nullopt;
        return OpenSystemPrompt{row->panelDesc, row->dialog};
    };
}
