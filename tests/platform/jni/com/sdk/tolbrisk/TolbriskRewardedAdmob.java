package com.sdk.tolbrisk;

public final class TolbriskRewardedAdmob {
  public static native void TolbriskOnRewardADLoaded();
  public static native void TolbriskOnRewardAdFailedToLoad();
  public static native void TolbriskOnUserEarnedReward();
}
