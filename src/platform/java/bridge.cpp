/*
 * Links the engine and Java through JNI. A Bridge puts the main thread's environment in env and
 * registers sendMessage, which posts what Java sends to the engine's World. Object makes Java
 * objects and calls them through the same env, so a Bridge must be connected before either is
 * done.
 */
#include "platform/java/bridge.h"

#include <jni.h>

#include "platform/engine/world.h"

namespace java {
namespace {

JNIEnv* env = nullptr;
std::mutex connection;

/// The main thread never returns to Java, so its local references must be dropped by hand.
struct LocalFrame {
    LocalFrame() {
        // When this throws, the destructor does not run, so PopLocalFrame is not called through a
        // null env.
        if (!env) throw std::runtime_error("there is no Java side");
        env->PushLocalFrame(8);
    }
    ~LocalFrame() { env->PopLocalFrame(nullptr); }
};

std::string textOf(JNIEnv* thread, jstring text) {
    const char* characters = text ? thread->GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    thread->ReleaseStringUTFChars(text, characters);
    return copy;
}

void rethrow() {
    const jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return;
    // JNI does not allow calls such as GetMethodID while an exception is pending, so it is cleared
    // before its text is fetched.
    env->ExceptionClear();
    const jmethodID toString =
        env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    // toString may itself throw; text is then null and the message comes out empty.
    env->ExceptionClear();
    throw std::runtime_error(textOf(env, text));
}

// Wrapped around a JNI call, it throws what Java threw before the result is used by the next call.
template <class T>
T checked(T result) {
    rethrow();
    return result;
}

void JNICALL sendMessage(JNIEnv* thread, jclass, jstring object, jstring method, jstring argument) {
    // Held for the whole post, so that a Bridge being destroyed waits for a message under way;
    // messages after that find env null and are dropped.
    const std::lock_guard lock(connection);
    if (env)
        engine::World::current().postMessage(textOf(thread, object), textOf(thread, method),
                                             textOf(thread, argument));
}

void connect(JNIEnv* environment) {
    const std::lock_guard lock(connection);
    env = environment;
}

}  // namespace

Bridge::Bridge(void* environment) {
    connect(static_cast<JNIEnv*>(environment));
    char name[] = "sendMessage", signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod method{name, signature, reinterpret_cast<void*>(sendMessage)};
    try {
        // Inside the try, so that it is popped while env is still set, before the catch clears it.
        const LocalFrame frame;
        checked(env->RegisterNatives(checked(env->FindClass("yeguiren/Engine")), &method, 1));
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the connection is undone
        // here.
        connect(nullptr);
        throw;
    }
}

Bridge::~Bridge() {
    connect(nullptr);
}

bool Bridge::connected() {
    return env != nullptr;
}

Object::Object(const std::string& className) {
    const LocalFrame frame;
    std::string path = className;
    // FindClass wants slashes: a.b.C becomes a/b/C.
    std::ranges::replace(path, '.', '/');
    const jclass type = checked(env->FindClass(path.c_str()));
    const jobject made = checked(env->NewObject(type, checked(env->GetMethodID(type, "<init>", "()V"))));
    // The local reference ends with the frame; the global one lasts until the last copy of this
    // Object is gone.
    reference_.reset(env->NewGlobalRef(made),
                     [owner = env](jobject reference) { owner->DeleteGlobalRef(reference); });
}

void Object::call(const std::string& method) const {
    const LocalFrame frame;
    const auto object = static_cast<jobject>(reference_.get());
    env->CallVoidMethod(object,
                        checked(env->GetMethodID(env->GetObjectClass(object), method.c_str(), "()V")));
    rethrow();
}

}  // namespace java
