/*
 * Finds the user's data and pictures folders through the XDG settings, with the customary places
 * under the home folder to fall back on.
 */
#include "platform/desktop/user_folders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace velmaris {
namespace {

namespace fs = std::filesystem;

fs::path fromEnvironment(const char* variable, const fs::path& otherwise) {
  const char* value = std::getenv(variable);
  // An empty or relative value counts as unset.
  return value != nullptr && fs::path(value).is_absolute() ? value : otherwise;
}

fs::path home() { return fromEnvironment("HOME", "."); }

}  // namespace

fs::path userDataFolder() { return fromEnvironment("XDG_DATA_HOME", home() / ".local/share"); }

fs::path userPicturesFolder() {
  constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  std::ifstream folders(fromEnvironment("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(folders, line);) {
    if (!line.starts_with(kEntry)) continue;
    const std::string folder = line.substr(kEntry.size(), line.rfind('"') - kEntry.size());
    // "$HOME/Photos" becomes Photos under home(). An absolute folder replaces home() altogether,
    // as the path operator / does with an absolute right side.
    return home() / (folder.starts_with(kHome) ? folder.substr(kHome.size()) : folder);
  }
  return home() / "Pictures";
}

}  // namespace velmaris
