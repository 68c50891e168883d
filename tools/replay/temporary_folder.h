/*
 * Makes a uniquely named folder and removes it with its contents when the object dies.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/pinned.h"

namespace velmaris {

class TemporaryFolder : Pinned {
 public:
  TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "velmaris-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
  }
  ~TemporaryFolder() {
    // With an error code, remove_all reports a filesystem error instead of throwing, which in a
    // destructor would end the program.
    std::error_code leftBehind;
    std::filesystem::remove_all(path_, leftBehind);
  }

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace velmaris
