/*
 * Keeps typed preferences in memory, reads them from an XML file at construction and writes them
 * back on flush. Setting a value only marks the map as changed. Preferences and other saved files
 * share one way to disk: a complete draft is written first and then renamed over the old file.
 */
#include "engine/storage.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

namespace velmaris {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "preferences.xml";
constexpr const char* kRoot = "preferences";
// In the order of Storage::Value's alternatives.
constexpr std::array kTypeNames{"bool", "int", "float", "text"};

std::optional<Storage::Value> parse(const pugi::xml_node& entry) {
  const std::string_view type = entry.name();
  const pugi::xml_attribute value = entry.attribute("value");
  // True only when the attribute is absent; a text whose value is "" still passes.
  if (value.empty()) return std::nullopt;
  if (type == "bool") return value.as_bool();
  if (type == "int") return value.as_int();
  if (type == "float") return value.as_float();
  if (type == "text") return std::string(value.as_string());
  return std::nullopt;
}

bool writeToDisk(const fs::path& path, std::string_view bytes) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                             &std::fclose);
  // The order matters: fflush hands the buffered bytes to the system and fsync puts them on the
  // disk. Renaming before that could leave a truncated file after a power cut.
  return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

bool isTaken(const fs::path& path) {
  std::error_code unknown;
  return fs::exists(path, unknown);
}

}  // namespace

Storage::Storage(fs::path folder) : folder_(std::move(folder)) {
  // No file at all is a normal first start, not damage.
  if (!isTaken(folder_ / kFile) || load()) return;
  // Loading may have stored some entries before it met the bad one.
  values_.clear();
  // If the damaged file cannot be moved, flush stays disabled so as not to overwrite it. Values
  // can still be set in memory.
  mayWrite_ = setDamagedFileAside();
}

bool Storage::load() {
  pugi::xml_document document;
  if (!document.load_file((folder_ / kFile).c_str()) || !document.child(kRoot)) return false;
  for (const pugi::xml_node& entry : document.child(kRoot)) {
    std::optional<Value> value = parse(entry);
    if (!value) return false;
    values_[entry.attribute("key").as_string()] = std::move(*value);
  }
  return true;
}

bool Storage::setDamagedFileAside() const {
  fs::path aside;
  // Takes the first free number, so earlier damaged files are kept: with 1 taken, this one becomes
  // 2.
  for (int number = 1; aside.empty() || isTaken(aside); ++number) {
    aside = folder_ / fmt::format("{}.damaged-{}", kFile, number);
  }
  std::error_code failure;
  fs::rename(folder_ / kFile, aside, failure);
  return !failure;
}

void Storage::set(const std::string& key, Value value) {
  const auto found = values_.find(key);
  // The type counts as well: replacing true with the int 1 is a change.
  if (found != values_.end() && found->second == value) return;
  values_[key] = std::move(value);
  changed_ = true;
}

void Storage::flush() {
  if (!changed_ || !mayWrite_) return;
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(kRoot);
  for (const auto& [key, value] : values_) {
    // The alternative's index picks the element name, which parse reads back as the type.
    pugi::xml_node entry = root.append_child(kTypeNames.at(value.index()));
    entry.append_attribute("key") = key.c_str();
    entry.append_attribute("value") =
        std::visit([](const auto& held) { return fmt::format("{}", held); }, value).c_str();
  }
  std::ostringstream text;
  document.save(text, "  ");
  changed_ = !writeFile(kFile, text.str());
}

bool Storage::writeFile(const std::string& name, std::string_view bytes) const {
  // The draft sits beside its target because a rename cannot cross file systems.
  const fs::path draft = folder_ / (name + ".draft");
  std::error_code failure;
  fs::create_directories(folder_, failure);
  if (writeToDisk(draft, bytes)) {
    fs::rename(draft, folder_ / name, failure);
    if (!failure) return true;
  }
  fs::remove(draft, failure);
  return false;
}

}  // namespace velmaris
