#pragma once

#include <memory>

namespace velmaris {

template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* handle) const {
    Release(handle);  // NOLINT(cppcoreguidelines-no-malloc): this is the RAII
  }
};

// Owns a C handle and gives it back through `Release`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace velmaris
