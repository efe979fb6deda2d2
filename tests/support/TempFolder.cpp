/*
 * Makes a uniquely named temp folder and deletes it with its owner.
 */
#include "support/TempFolder.h"

#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "clienttest-XXXXXX").string();
    // mkdtemp replaces the X's in place, leaving the real name in `pattern`.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace testsupport
