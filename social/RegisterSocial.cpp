/*
 * Hands the one global component registry to each social feature's own registration function in
 * turn, and keeps no state itself.
 */
#include "social/RegisterSocial.h"

#include "platform/templates/ComponentRegistry.h"
#include "social/chat/RegisterChat.h"
#include "social/friend/RegisterFriend.h"
#include "social/mail/RegisterMail.h"
#include "social/quiz/RegisterQuiz.h"

void RegisterSocial() {
    RegisterChat(plat::ComponentRegistry::Global());
    RegisterFriend(plat::ComponentRegistry::Global());
    RegisterMail(plat::ComponentRegistry::Global());
    RegisterQuiz(plat::ComponentRegistry::Global());
}
