#pragma once

// Base of service classes built once on first use and kept for the life of the process. T's constructor takes
// Singleton<T>::initializer, which only Singleton<T> can make.
template <typename T> class Singleton {
public:
    class initializer {
        friend class Singleton<T>;
        // User-provided, so that the tag is no aggregate and `initializer{}` cannot be written outside.
        initializer() {}
    };

    // Built under the thread-safe initialisation of function-local statics; destroyed at process exit.
    static T& instance() {
        static T object{initializer{}};
        return object;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};
