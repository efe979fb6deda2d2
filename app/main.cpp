// The desktop host: reads the command line and hands over to ClientHost.
#include <iostream>
#include <string>
#include <vector>

#include "app/ClientHost.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = ClientOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "client: " << error << "\n" << ClientOptions::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << ClientOptions::Usage();
        return 0;
    }
    ClientHost host(std::move(*options));
    return host.Run();
}
