package yeguiren;

public final class Engine {
    public static native void sendMessage(String object, String method, String argument);
}
