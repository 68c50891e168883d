/*
 * Shares one texture among all users of a picture's name.
 */
#include "engine/picture_cache.h"

#include "engine/graphics.h"

namespace velmaris {

std::shared_ptr<Texture> PictureCache::get(const std::string& name) {
  const auto [entry, isNew] = pictures_.try_emplace(name);
  if (isNew) entry->second = graphics_.loadPicture(name);
  return entry->second;
}

void PictureCache::releaseUnused() {
  // A count of 1 is the cache's own. A failed load counts 0, so it goes too and can be tried
  // again.
  std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace velmaris
