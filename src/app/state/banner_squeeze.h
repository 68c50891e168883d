#pragma once

namespace velmaris {

class Node;

// Shrinks a layer at full height towards its bottom edge, leaving the top to the banner.
void GetBannerHeight(Node& layer);

// Does so now and every second, since a banner may turn up late.
void viewScale(Node& layer);

}  // namespace velmaris
