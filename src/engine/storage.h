#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace velmaris {

// The writable folder: the preferences and the files that the game saves.
class Storage {
 public:
  using Value = std::variant<bool, int, float, std::string>;

  // A preference file that cannot be read is set aside, and the game starts afresh.
  explicit Storage(std::filesystem::path folder);

  // An absent key, or one of another type, reads as false, 0 or empty.
  template <class T>
  [[nodiscard]] T get(std::string_view key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value != nullptr ? *value : T{};
  }
  void set(const std::string& key, Value value);
  // Writes the preferences if they have changed. After a failure the next flush tries again.
  void flush();

  // Replaces the file whole, or leaves it as it was and returns false.
  [[nodiscard]] bool writeFile(const std::string& name, std::string_view bytes) const;

 private:
  bool load();
  [[nodiscard]] bool setDamagedFileAside() const;

  std::filesystem::path folder_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool mayWrite_ = true;
};

}  // namespace velmaris
