/*
 * Passes the inherited rt_ to the headless renderer and returns its dump as text.
 */
#include "UiDriver.h"

#include "platform/render/headless/HeadlessRenderer.h"

namespace testsupport {

std::string UiDriver::Dump() const { return plat::HeadlessRenderer::Dump(rt_); }

} // namespace testsupport
