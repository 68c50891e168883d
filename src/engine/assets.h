#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmaris {

// Finds the game's files by name, and names each one that cannot be used once.
class Assets {
 public:
  using Complaint = std::function<void(const std::string& name)>;

  // A file in an earlier folder wins.
  Assets(std::vector<std::filesystem::path> folders, Complaint complain);

  std::optional<std::filesystem::path> find(const std::string& name);
  void reportUnusable(const std::string& name);

 private:
  std::vector<std::filesystem::path> folders_;
  Complaint complain_;
  std::set<std::string> reported_;
};

}  // namespace velmaris
