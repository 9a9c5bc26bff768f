/*
 * Makes a folder through mkdtemp, which writes the unique name into the buffer, and deletes it on
 * destruction.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
    const std::string pattern = (fs::temp_directory_path() / "huechain-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()))
        path_ = std::string(name.data()) + "/";
}

TempDir::~TempDir() {
    std::error_code error;
    // Empty when creation failed; removal errors are ignored.
    if (!path_.empty())
        fs::remove_all(path_, error);
}

} // namespace testing_support
