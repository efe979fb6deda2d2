/*
 * Holds the one shared hook table, built on first use.
 */
#include "account/register/AccountFormHooks.h"

AccountFormHooks& AccountFormHooks::Get() {
    static AccountFormHooks hooks;
    return hooks;
}
