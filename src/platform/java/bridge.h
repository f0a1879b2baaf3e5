#pragma once

#include <memory>
#include <string>

namespace java {

/// The way to the Java side, for as long as it lives. The Java side sends a message to an engine object with
/// `static native void sendMessage(String object, String method, String argument)` of the class
/// `yeguiren.Engine`, from any thread.
class Bridge {
public:
    /// `environment` is the main thread's JNIEnv.
    explicit Bridge(void* environment);
    Bridge(const Bridge&) = delete;
    ~Bridge();

    /// Whether there is a Java side: true on Android.
    static bool connected();
};

/// A Java object. What Java throws comes out as std::runtime_error.
class Object {
public:
    Object() = default;
    /// Made with the constructor that takes nothing.
    explicit Object(const std::string& className);

    /// A method that takes and returns nothing.
    void call(const std::string& method) const;

private:
    std::shared_ptr<void> reference_;
};

}  // namespace java
