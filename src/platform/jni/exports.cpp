// All that Java can call. docs/hosting.md describes it from the other side.

#include <fmt/core.h>
#include <jni.h>

#include <array>
#include <deque>
#include <functional>
#include <stdexcept>

#include "bridge/build_settings.h"
#include "platform/jni/hosted_game.h"
#include "platform/jni/jni_java.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace velmaris {
namespace {

// By the numbers that the host sends.
constexpr std::array kTouchPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                  TouchPhase::Cancelled};

// State that outlasts any one game. HostedGame keeps a reference to callbacks, so they stay put
// while games come and go. waiting holds the work that arrives while inGame is set. Neither has a
// lock, so the calls that reach inTurn must come from one thread.
struct Process {
  HostCallbacks callbacks;
  std::unique_ptr<HostedGame> game;
  bool inGame = false;
  std::deque<std::function<void()>> waiting;
};

// Never destroyed: Java's threads may still be calling while the process exits.
Process& process() {
  static Process& one = *std::make_unique<Process>().release();
  return one;
}

void logDebug(const char* tag, const char* text) {
#ifdef __ANDROID__
  __android_log_write(ANDROID_LOG_DEBUG, tag, text);
#else
  fmt::print(stderr, "{}: {}\n", tag, text);
#endif
}

// ThrowNew only marks the exception as pending: the C++ code runs on, and Java sees it when the
// native method returns. If the class is not found, FindClass has left its own exception pending
// instead.
void throwInJava(JNIEnv* env, const char* message) {
  jclass type = env->FindClass("java/lang/IllegalStateException");
  if (type != nullptr) env->ThrowNew(type, message);
}

// A C++ exception must not unwind into Java's frames, so whatever leaves work becomes a Java
// exception here.
template <class Work>
void guarded(JNIEnv* env, const Work& work) noexcept {
  try {
    work();
  } catch (const std::exception& failure) {
    throwInJava(env, failure.what());
  } catch (...) {
    throwInJava(env, "the game failed");
  }
}

// A host method that the game calls may call back, even to destroy it. That waits its turn.
template <class Work>
void inTurn(JNIEnv* env, const Work& work) noexcept {
  Process& all = process();
  // Say a frame calls a host method that calls gameDestroy. The inner call finds inGame set,
  // queues its work and returns; the outer loop destroys the game once the frame has returned.
  const bool isNested = std::exchange(all.inGame, true);
  guarded(env, [&] {
    // A copy, since a nested caller's stack is gone by the time it runs.
    all.waiting.emplace_back(work);
    while (!isNested && !all.waiting.empty()) {
      // Taken off the queue before it runs, so that work which throws is not repeated. Whatever is
      // queued behind it then runs first at the next outermost call.
      const std::function<void()> next = std::move(all.waiting.front());
      all.waiting.pop_front();
      next();
    }
  });
  all.inGame = isNested;
}

// The game is looked up when the work runs, not when it is queued, as a gameDestroy may have gone
// before it. Without a game nothing happens.
template <class... Arguments>
void drive(JNIEnv* env, void (HostedGame::*operation)(Arguments...), Arguments... arguments) {
  inTurn(env, [=] {
    if (process().game) std::invoke(operation, *process().game, arguments...);
  });
}

// Runs at once, even inside a call of the game, and needs no game.
void report(JNIEnv* env, void (HostCallbacks::*callback)()) {
  guarded(env, [=] { std::invoke(callback, process().callbacks); });
}

std::filesystem::path folder(JNIEnv& env, jstring path) {
  const std::string text = textOf(env, path).value_or("");
  if (text.empty()) throw std::invalid_argument("the game needs an asset and a data folder");
  return text;
}

void createGame(JNIEnv& env, jclass host, jstring assets, jstring data, bool offscreen) {
  logDebug("main", "creating the game");
  // This call cannot wait its turn as others do: host and both paths are local references, valid
  // only until the native method returns.
  if (process().inGame) throw std::logic_error("the game cannot be replaced from within its call");
  // Read before the old game goes, so that a bad path leaves it in place.
  const HostedGame::Settings settings{
      .assets = folder(env, assets),
      .data = folder(env, data),
      .mode = offscreen ? SdlWindow::Mode::Offscreen : SdlWindow::Mode::OnScreen};
  // Work left over from a call that threw was meant for the old game.
  process().waiting.clear();
  process().game.reset();  // first, since there is one director at a time
  process().game = std::make_unique<HostedGame>(settings, std::make_unique<JniJava>(env, host),
                                                process().callbacks);
}

}  // namespace

// Two steps, so that the class's macro is expanded before it is pasted.
#define VELMARIS_PASTE(type, method) Java_##type##_##method
// Java finds these functions by name: Java_, the class with underscores for dots, then the method.
// A rename on one side alone breaks the link.
#define VELMARIS_NATIVE(type, method) JNICALL VELMARIS_PASTE(type, method)
#define VELMARIS_HOST(method) VELMARIS_NATIVE(VELMARIS_HOST_SYMBOL, method)
#define VELMARIS_VIDEO(method) VELMARIS_NATIVE(com_sdk_tolbrisk_TolbriskRewardedAdmob, method)

extern "C" {

JNIEXPORT void VELMARIS_HOST(gameInit)(JNIEnv* env, jclass host, jstring assets, jstring data,
                                       jboolean offscreen) {
  guarded(env, [&] { createGame(*env, host, assets, data, offscreen != JNI_FALSE); });
}

JNIEXPORT void VELMARIS_HOST(gameStart)(JNIEnv* env, jclass /*host*/) {
  drive(env, &HostedGame::start);
}

JNIEXPORT jboolean VELMARIS_HOST(gameFrame)(JNIEnv* env, jclass /*host*/) {
  drive(env, &HostedGame::frame);
  // For a nested call the frame is still waiting, so the answer is from before it.
  return process().game && !director().hasEnded() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void VELMARIS_HOST(gameTouch)(JNIEnv* env, jclass /*host*/, jint phase, jfloat x,
                                        jfloat y) {
  // A negative phase becomes a huge index, so one comparison refuses both ends: 2 is Ended, while
  // -1 and 4 do nothing.
  const auto index = static_cast<std::size_t>(phase);
  if (index < kTouchPhases.size()) drive(env, &HostedGame::touch, kTouchPhases[index], Vec2{x, y});
}

JNIEXPORT void VELMARIS_HOST(gameKey)(JNIEnv* env, jclass /*host*/, jboolean isBack) {
  drive(env, &HostedGame::releaseKey, isBack != JNI_FALSE ? Key::Back : Key::Other);
}

JNIEXPORT void VELMARIS_HOST(gamePause)(JNIEnv* env, jclass /*host*/) {
  drive(env, &HostedGame::pause);
}

JNIEXPORT void VELMARIS_HOST(gameResume)(JNIEnv* env, jclass /*host*/) {
  drive(env, &HostedGame::resume);
}

JNIEXPORT void VELMARIS_HOST(gameDestroy)(JNIEnv* env, jclass /*host*/) {
  inTurn(env, [] { process().game.reset(); });
}

JNIEXPORT void VELMARIS_HOST(soundOn)(JNIEnv* env, jobject /*caller*/) {
  report(env, &HostCallbacks::soundOn);
}

JNIEXPORT void VELMARIS_HOST(soundOff)(JNIEnv* env, jobject /*caller*/) {
  report(env, &HostCallbacks::soundOff);
}

JNIEXPORT void VELMARIS_VIDEO(TolbriskOnRewardADLoaded)(JNIEnv* env, jobject /*caller*/) {
  report(env, &HostCallbacks::rewardAdLoaded);
}

JNIEXPORT void VELMARIS_VIDEO(TolbriskOnRewardAdFailedToLoad)(JNIEnv* env, jobject /*caller*/) {
  report(env, &HostCallbacks::rewardAdFailedToLoad);
}

JNIEXPORT void VELMARIS_VIDEO(TolbriskOnUserEarnedReward)(JNIEnv* env, jobject /*caller*/) {
  report(env, &HostCallbacks::userEarnedReward);
}

}  // extern "C"

}  // namespace velmaris
