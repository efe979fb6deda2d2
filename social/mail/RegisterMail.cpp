/*
 * Connects the mailbox to the component registry and the data pool. The factory builds the model
 * and the route feeds it each message; both then copy `tip` to the red dot's reads.
 */
#include "social/mail/RegisterMail.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/DataPool.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "social/mail/EmailCell.h"
#include "social/mail/EmailInfoPanel.h"
#include "social/mail/EmailModel.h"
#include "social/mail/EmailPanel.h"

namespace {

void CopyToRedPoints(const EmailModel& m) { RedPointReads::Get().emailTip = std::make_shared<bool>(m.tip); }

void RegisterMailModel(DataPool& pool) {
    pool.factories.emailModel = [] {
        auto m = MakeOwnedService<EmailModel>();
        CopyToRedPoints(*m);
        return m;
    };
    pool.SetRoute(EmailModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
        if (!p.emailModel) return;
        // If this throws, the copy below is skipped and the red dot keeps its previous value.
        p.emailModel->Update(msg);
        CopyToRedPoints(*p.emailModel);
    });
}

} // namespace

void RegisterMail(plat::ComponentRegistry& registry) {
    registry.Register<EmailPanel>();
    registry.Register<EmailCell>();
    registry.Register<EmailInfoPanel>();
    // A static initializer runs once per process, so registering the components again does not add
    // the model registration twice.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterMailModel);
        return true;
    }();
    (void)once;
}
