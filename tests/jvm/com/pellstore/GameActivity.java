package com.pellstore;

import java.util.ArrayList;
import java.util.List;

/** Loads the game's real library and checks the calls that cross between them, both ways. */
public final class GameActivity {
  private static final String KOREAN = "편의점";
  private static final String EMOJI = "a\uD83C\uDFEA\0z";

  private static final List<List<Object>> received = new ArrayList<>();
  private static int failures = 0;

  static native void CallbackGetUDID(String id);
  static native void CallbackGetVersion(String version);
  static native void CallbackGoogleLogin(int ok);
  static native void CallbackIsLogin(int ok);
  static native void CallbackPurchaseComplete(int ok, String first, String second, String product);
  static native void CallbackPause();
  static native void CallbackResume();
  static native void CallbackVideoCompleted();
  static native void CallbackVideoSkipped();
  static native void CallbackShareCompleted(int ok);
  static native void CallbackAppraiseCompleted(int ok);

  // These play the game's part; see Probe.cpp.
  private static native void callEveryShape();
  private static native boolean ask(String method, String text);
  private static native void listen();

  private static void receive(Object... values) { received.add(List.of(values)); }

  // One name for every shape, so only the right signature finds the right method.
  static void take() { receive(); }
  static void take(int n) { receive(n); }
  static void take(boolean b) { receive(b); }
  static void take(String s) { receive(s); }
  static void take(String s, String t) { receive(s, t); }
  static void take(String s, String t, String u) { receive(s, t, u); }
  static void take(String s, int n) { receive(s, n); }
  static void take(String s, int n, int m) { receive(s, n, m); }
  static void take(String s, float f, String t, int n) { receive(s, f, t, n); }
  static void take(String s, float f) { receive(s, f); }
  static void take(String s, String t, int n) { receive(s, t, n); }
  static void ZQ_TTeventPurchase(String s, String t, String u, int n, long l) { receive(s, t, u, n, l); }
  static boolean yes() { return true; }
  static boolean isEmoji(String s) { return s.equals(EMOJI); }
  static boolean fail(String s) { throw new IllegalStateException(s); }

  private static void expect(String what, Object actual, Object expected) {
    if (actual.equals(expected)) return;
    System.err.println(what + ": expected " + expected + " but got " + actual);
    ++failures;
  }

  private static void expectReceived(String what, List<?>... calls) {
    expect(what, received, List.of(calls));
    received.clear();
  }

  private static void checkCallsOut() {
    callEveryShape();
    expectReceived("shapes", List.of(), List.of(-7), List.of(true), List.of(KOREAN),
        List.of("", "\uD83C\uDFEA"), List.of("a", "b", "\uFFFD"), List.of("a", 1), List.of("a", 1, 2),
        List.of("a", 1.5f, "KRW", 2), List.of("a", 2.5f), List.of("a", "b", 3),
        List.of("a", "b", "c", 4, 5_000_000_000L), List.of(true));

    // An exception left pending would be thrown here, on the return from the native method.
    expect("text there and back", ask("isEmoji", EMOJI), true);
    expect("a false answer", ask("isEmoji", KOREAN), false);
    expect("a missing method", ask("ZQ_isVideoAvalible", ""), false);
    expect("a method of another shape", ask("take", ""), false);
    expect("a method that throws", ask("fail", "on purpose"), false);
  }

  private static void checkCallbacks() {
    listen();
    CallbackGetUDID(null);
    CallbackGetVersion("1.0.0");
    CallbackPause();
    CallbackResume();
    expectReceived("callbacks that go nowhere");

    CallbackGoogleLogin(1);
    CallbackIsLogin(2);
    CallbackPurchaseComplete(1, "receipt", null, KOREAN + EMOJI);
    CallbackPurchaseComplete(2, "", "", null);
    CallbackVideoCompleted();
    CallbackVideoSkipped();
    CallbackShareCompleted(0);
    CallbackAppraiseCompleted(1);
    expectReceived("callbacks", List.of("login", 1), List.of("isLogin", 0),
        List.of(KOREAN + EMOJI, 1), List.of("", 0), List.of("video", 1), List.of("video", 0),
        List.of("share", 0), List.of("appraise", 1));
  }

  public static void main(String[] libraries) {
    for (String library : libraries) System.load(library);
    checkCallsOut();
    checkCallbacks();
    System.exit(failures == 0 ? 0 : 1);
  }
}
