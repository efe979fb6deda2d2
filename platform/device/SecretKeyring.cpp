/*
 * Keeps one process-wide pointer, null at start, which Install overwrites and Current returns.
 */
#include "platform/device/SecretKeyring.h"

namespace plat {

namespace {
SecretKeyring* g_installed = nullptr;
} // namespace

SecretKeyring* SecretKeyring::Current() { return g_installed; }

void SecretKeyring::Install(SecretKeyring* keyring) { g_installed = keyring; }

} // namespace plat
