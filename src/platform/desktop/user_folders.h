#pragma once

#include <filesystem>

namespace velmaris {

// Where this user keeps such things, by the freedesktop.org conventions.
std::filesystem::path userDataFolder();
std::filesystem::path userPicturesFolder();

}  // namespace velmaris
