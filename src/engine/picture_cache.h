#pragma once

#include <map>
#include <memory>
#include <string>

namespace velmaris {

class Graphics;
class Texture;

class PictureCache {
 public:
  explicit PictureCache(Graphics& graphics) : graphics_(graphics) {}

  // Loads the picture on its first use; null when it cannot be.
  std::shared_ptr<Texture> get(const std::string& name);
  // Lets go of the pictures that no node shows.
  void releaseUnused();

 private:
  Graphics& graphics_;
  std::map<std::string, std::shared_ptr<Texture>> pictures_;
};

}  // namespace velmaris
