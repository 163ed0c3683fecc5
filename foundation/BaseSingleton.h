#pragma once
// The single instance of a plain (non-scene) model or manager: made with T's parameterless
// constructor on first access and kept until the process ends.
#include <memory>

template <class T>
class BaseSingleton {
public:
    // Main loop only: the first access creates the object, so there is no lock.
    static T& Instance() {
        if (!m_instance) m_instance = std::make_unique<T>();
        return *m_instance;
    }

protected:
    BaseSingleton() = default;
    ~BaseSingleton() = default;
    BaseSingleton(const BaseSingleton&) = delete;
    BaseSingleton& operator=(const BaseSingleton&) = delete;

private:
    static inline std::unique_ptr<T> m_instance;
};
