/*
 * Searches the folders in order and returns the first regular file of that name, or complains and
 * returns nothing.
 */
#include "engine/assets.h"

#include <utility>

namespace velmaris {

Assets::Assets(std::vector<std::filesystem::path> folders, Complaint complain)
    : folders_(std::move(folders)), complain_(std::move(complain)) {}

std::optional<std::filesystem::path> Assets::find(const std::string& name) {
  for (const auto& folder : folders_) {
    // Taking an error code keeps an unreadable folder from throwing; the search just moves on.
    std::error_code unreadable;
    if (std::filesystem::is_regular_file(folder / name, unreadable)) return folder / name;
  }
  reportUnusable(name);
  return std::nullopt;
}

void Assets::reportUnusable(const std::string& name) {
  // insert() tells whether the name is new, so repeats stay silent.
  if (reported_.insert(name).second) complain_(name);
}

}  // namespace velmaris
