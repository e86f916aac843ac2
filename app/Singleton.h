#pragma once

// Base of service classes built once on first use and kept for the life of the process. T's constructor takes
// Singleton<T>::initializer, which only Singleton<T> can make.
template <typename T>
class Singleton {
public:
    class initializer {
        friend class Singleton<T>;
        initializer() = default;
    };

    static T& instance() {
        static T* object = new T(initializer{}); // never destroyed before the process ends
        return *object;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};
