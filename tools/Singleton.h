#pragma once
// One instance of T, created on first use and released at process exit.
#include <memory>
#include <mutex>

template <class T>
class Singleton {
public:
    static T* getInstance() {
        // call_once: a first use from two threads at once still makes one instance.
        std::call_once(m_once, [] { m_instance.reset(new T); });
        return m_instance.get();
    }

    Singleton() = delete;

private:
    static std::unique_ptr<T> m_instance;
    static std::once_flag m_once;
};

template <class T>
std::unique_ptr<T> Singleton<T>::m_instance;
template <class T>
std::once_flag Singleton<T>::m_once;
