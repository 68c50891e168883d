/*
 * Runs static Java methods for the game and turns text between Java strings and UTF-8. The
 * constructor keeps the machine and a global reference to a class loader, which are good on any
 * thread, while each callStatic fetches the JNIEnv of its own thread. A LocalFrame collects the
 * local references, and a pending Java exception is cleared and rethrown as JavaFailure.
 * callStatic swallows that failure, whereas textOf and the constructor let it out to their caller.
 */
#include "platform/jni/jni_java.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace velmaris {
namespace {

// A string argument takes four of these: the byte array, the String class, the charset and the
// string itself.
constexpr jint kLocalReferences = 32;
// JNI's own string functions speak a modified UTF-8, and abort on text that is not.
constexpr const char* kCharset = "UTF-8";

struct JavaFailure : std::runtime_error {
  JavaFailure() : std::runtime_error("a call into Java failed") {}
};

// While an exception is pending JNI forbids most calls, so it is cleared before the C++ one starts
// to unwind.
void check(JNIEnv& env) {
  if (env.ExceptionCheck() == JNI_FALSE) return;
  env.ExceptionClear();
  throw JavaFailure();
}

// The JNI call is the argument, so it has finished by the time check looks for its exception.
template <class T>
T checked(JNIEnv& env, T result) {
  check(env);
  return result;
}

// This thread's way into the machine; a thread that Java does not know is attached meanwhile.
class Attachment : Pinned {
 public:
  explicit Attachment(JavaVM& machine) : machine_(machine) {
    // A thread that Java already knows must stay attached afterwards, so only one attached here is
    // detached again. If attaching fails, env() stays null and the caller has to look.
    if (machine_.GetEnv(&env_, JNI_VERSION_1_6) != JNI_EDETACHED) return;
    isOurs_ = machine_.AttachCurrentThread(&env_, nullptr) == JNI_OK;
  }
  ~Attachment() {
    if (isOurs_) machine_.DetachCurrentThread();
  }

  [[nodiscard]] JNIEnv* env() const { return static_cast<JNIEnv*>(env_); }

 private:
  JavaVM& machine_;
  void* env_ = nullptr;
  bool isOurs_ = false;
};

// Releases every local reference made while it lives.
class LocalFrame : Pinned {
 public:
  explicit LocalFrame(JNIEnv& env) : env_(env) {
    // If the push fails this throws, so the destructor does not run and pops no frame that was
    // never pushed.
    checked(env_, env_.PushLocalFrame(kLocalReferences));
  }
  ~LocalFrame() { env_.PopLocalFrame(nullptr); }

 private:
  JNIEnv& env_;
};

template <class... Arguments>
jobject invoke(JNIEnv& env, jobject object, const char* name, const char* signature,
               Arguments... arguments) {
  jmethodID method = checked(env, env.GetMethodID(env.GetObjectClass(object), name, signature));
  return checked(env, env.CallObjectMethod(object, method, arguments...));
}

// The name is plain ASCII, which modified UTF-8 encodes alike, so NewStringUTF can take it.
jstring charset(JNIEnv& env) { return checked(env, env.NewStringUTF(kCharset)); }

jobject javaString(JNIEnv& env, const std::string& text) {
  const std::vector<jbyte> content(text.begin(), text.end());
  const auto length = static_cast<jsize>(content.size());
  jbyteArray bytes = checked(env, env.NewByteArray(length));
  env.SetByteArrayRegion(bytes, 0, length, content.data());
  check(env);
  jclass type = checked(env, env.FindClass("java/lang/String"));
  jmethodID construct = checked(env, env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"));
  return checked(env, env.NewObject(type, construct, bytes, charset(env)));
}

// loadClass wants dots where JNI's own names have slashes: a/b/C becomes a.b.C.
jclass loadClass(JNIEnv& env, jobject loader, std::string path) {
  std::ranges::replace(path, '/', '.');
  return static_cast<jclass>(invoke(
      env, loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", javaString(env, path)));
}

std::vector<jvalue> javaValues(JNIEnv& env, const JavaArguments& arguments) {
  std::vector<jvalue> values;
  for (const auto& argument : arguments) {
    const int* number = std::get_if<int>(&argument);
    values.push_back(number != nullptr
                         ? jvalue{.i = *number}
                         : jvalue{.l = javaString(env, std::get<std::string>(argument))});
  }
  return values;
}

std::optional<std::string> call(JNIEnv& env, jobject loader, const JavaMethod& method,
                                const JavaArguments& arguments) {
  const LocalFrame frame(env);
  jclass type = loadClass(env, loader, method.classPath);
  jmethodID id = checked(env, env.GetStaticMethodID(type, method.name, method.signature));
  const std::vector<jvalue> values = javaValues(env, arguments);
  // The signature decides: (I)V is a void call, and anything else has its answer read as a string,
  // so it must return one.
  if (std::string_view(method.signature).ends_with(")V")) {
    env.CallStaticVoidMethodA(type, id, values.data());
    check(env);
    return std::nullopt;
  }
  jobject answer = checked(env, env.CallStaticObjectMethodA(type, id, values.data()));
  return textOf(env, static_cast<jstring>(answer));
}

}  // namespace

JniJava::JniJava(JNIEnv& env, jclass host) {
  const LocalFrame frame(env);
  if (env.GetJavaVM(&machine_) != JNI_OK) throw JavaFailure();
  // A local reference dies with the native call and belongs to one thread, hence a global one.
  loader_ = env.NewGlobalRef(invoke(env, host, "getClassLoader", "()Ljava/lang/ClassLoader;"));
  if (loader_ == nullptr) throw JavaFailure();
}

JniJava::~JniJava() {
  const Attachment thread(*machine_);
  if (thread.env() != nullptr) thread.env()->DeleteGlobalRef(loader_);
}

// A void method, a null answer and a failure all give nothing, so the caller cannot tell them
// apart. The frame inside call is popped before the thread is detached.
std::optional<std::string> JniJava::callStatic(const JavaMethod& method,
                                               const JavaArguments& arguments) {
  const Attachment thread(*machine_);
  if (thread.env() == nullptr) return std::nullopt;
  try {
    return call(*thread.env(), loader_, method, arguments);
  } catch (const JavaFailure&) {
    return std::nullopt;
  }
}

std::optional<std::string> textOf(JNIEnv& env, jstring text) {
  if (text == nullptr) return std::nullopt;
  const LocalFrame frame(env);
  auto* bytes = static_cast<jbyteArray>(
      invoke(env, text, "getBytes", "(Ljava/lang/String;)[B", charset(env)));
  const jsize length = env.GetArrayLength(bytes);
  std::vector<jbyte> content(static_cast<std::size_t>(length));
  env.GetByteArrayRegion(bytes, 0, length, content.data());
  check(env);
  return std::string(content.begin(), content.end());
}

}  // namespace velmaris
