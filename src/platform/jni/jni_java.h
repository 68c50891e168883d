#pragma once

#include <jni.h>

#include "bridge/java.h"

namespace velmaris {

// Calls into a real Java machine, from any thread. A call leaves no exception pending and no local
// reference behind.
class JniJava final : public Java {
 public:
  // Classes are looked up through the loader of `host`: a thread's own may not know the app.
  JniJava(JNIEnv& env, jclass host);
  ~JniJava() override;

  std::optional<std::string> callStatic(const JavaMethod& method,
                                        const JavaArguments& arguments) override;

 private:
  JavaVM* machine_ = nullptr;
  jobject loader_ = nullptr;
};

// As standard UTF-8. Nothing for null.
std::optional<std::string> textOf(JNIEnv& env, jstring text);

}  // namespace velmaris
