package org.velmaris;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.function.Consumer;

/** The calls that reached Java, in order. */
public final class Calls {
  static final List<String> seen = new CopyOnWriteArrayList<>();
  static volatile Consumer<String> reaction = call -> {};

  public static void note(String call) {
    seen.add(call);
    reaction.accept(call);
  }
}
