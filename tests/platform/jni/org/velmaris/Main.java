package org.velmaris;

import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Objects;

/** Arguments: a test's class, the library, and the asset folder. */
public final class Main {
  /** As in an app, the test's classes get a loader that a native thread knows nothing of. */
  public static void main(String[] arguments) throws Exception {
    URL[] jar = {Main.class.getProtectionDomain().getCodeSource().getLocation()};
    Path data = Files.createTempDirectory("velmaris-");
    data.toFile().deleteOnExit();
    data.resolve("preferences.xml").toFile().deleteOnExit();
    new URLClassLoader(jar, null)
        .loadClass("org.velmaris." + arguments[0])
        .getMethod("run", String.class, String.class, String.class)
        .invoke(null, arguments[1], arguments[2], data.toString());
  }

  static void expect(Object wanted, Object found) {
    if (!Objects.equals(wanted, found)) throw new AssertionError(found + " instead of " + wanted);
  }

  static void onAnotherThread(Runnable... calls) throws InterruptedException {
    for (Runnable call : calls) {
      Thread thread = new Thread(call);
      thread.start();
      thread.join();
    }
  }
}
