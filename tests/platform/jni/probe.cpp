// The native methods of Bridge.java. Linked with the library's own code, they make the calls that
// lie deep in the game, and show what a report has changed.

#include <SDL_mixer.h>
#include <fmt/core.h>
#include <jni.h>

#include <thread>

#include "app/state/records.h"
#include "bridge/native_bridge.h"
#include "bridge/tolbrisk.h"
#include "platform/jni/jni_java.h"

namespace velmaris {
namespace {

// Hands the text to the static Java method Calls.note, which takes a String and returns nothing.
void note(const std::string& text) {
  java().callStatic({"org/velmaris/Calls", "note", "(Ljava/lang/String;)V"}, {text});
}

// Turns each report that reaches the listener into a note, so that the Java side can see its
// arrival.
class NotingListener final : public TolbriskRewardListener {
 public:
  void onRewardAdLoaded() override { note("loaded"); }
  void onRewardAdFailedToLoad() override { note("failed"); }
  void onUserEarnedReward() override { note("earned"); }
};

// Makes the bridge calls in a fixed order and returns the answers of the three queries separated
// by blanks. fmt writes the two flags as words, so the text has a form such as "true false 90".
std::string callEverything() {
  NativeBridge::QuitGame();
  NativeBridge::SaveToImage("/handspa.png");
  AdSponsor::RateGame();
  AdSponsor::AppOpenMethod();
  AdSponsor::showVideoSponsorAds();
  Tolbrisk::showInterstitialAds();
  Tolbrisk::showBannerAdsTop();
  Tolbrisk::hideBannerAds();
  Tolbrisk::showRectangleBanner(Tolbrisk::rectangleBannerPostion);
  Tolbrisk::hideRectangleBanner();
  Tolbrisk::showIconAd(100, 920, 100, 100);
  Tolbrisk::hideIconAd();
  Tolbrisk::showMoreApps();
  Tolbrisk::showRewardAds();
  return fmt::format("{} {} {}", Tolbrisk::isIconADLoaded(), Tolbrisk::isInterstitalADLoaded(),
                     Tolbrisk::getBannerHeight());
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_org_velmaris_Bridge_callEverything(JNIEnv* env, jclass /*test*/,
                                                                  jboolean onNativeThread) {
  std::string answers;
  const auto work = [&] { answers = callEverything(); };
  if (onNativeThread != JNI_FALSE) {
    // A thread started here is unknown to the Java VM until it is attached, so this path tests
    // that the calls also work from such a thread. Joining it completes the answers before they
    // are read, so they need no lock.
    std::thread(work).join();
  } else {
    work();
  }
  // The env belongs to the calling thread, so the Java string is made here and not inside the
  // work.
  return env->NewStringUTF(answers.c_str());
}

// Calls two static methods of one class in turn with the same text. Only the second answer is
// kept, so the note tells how that call went after whatever the first one did.
JNIEXPORT void JNICALL Java_org_velmaris_Bridge_call(JNIEnv* env, jclass /*test*/,
                                                     jstring classPath, jstring first, jstring last,
                                                     jstring text) {
  const auto read = [&](jstring given) { return textOf(*env, given).value_or(""); };
  std::optional<std::string> answer;
  for (jstring method : {first, last}) {
    // The pointers come from temporary strings and are valid only until this statement ends.
    answer = java().callStatic(
        {read(classPath).c_str(), read(method).c_str(), "(Ljava/lang/String;)Ljava/lang/String;"},
        {read(text)});
  }
  // Tells a call without an answer apart from one that returned an empty string.
  note(answer.value_or("(none)"));
}

JNIEXPORT void JNICALL Java_org_velmaris_Bridge_listen(JNIEnv* /*env*/, jclass /*test*/) {
  // Static, because it stays registered after this function returns. Calling again registers the
  // same object.
  static NotingListener listener;
  Tolbrisk::setTolbriskRewardListener(listener);
}

JNIEXPORT jboolean JNICALL Java_org_velmaris_Bridge_isLocking(JNIEnv* /*env*/, jclass /*test*/) {
  return records().LockManage ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_org_velmaris_Bridge_musicVolume(JNIEnv* /*env*/, jclass /*test*/) {
  // A volume of -1 asks for the current value, from 0 to 128, and changes nothing.
  return Mix_VolumeMusic(-1);
}

}  // extern "C"

}  // namespace velmaris
