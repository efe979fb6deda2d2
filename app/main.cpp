#include "platform/runtime/Log.h"

int main() {
    plat::Log::Info("client: runtime started");
    plat::Log::Info("client: no scene yet, exiting");
    return 0;
}
