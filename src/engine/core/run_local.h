#pragma once

namespace Engine {

namespace Detail {

template <class T>
inline T* runLocal = nullptr;

void AtEndOfRun(void (*cleanUp)());

template <class T>
[[gnu::noinline]] void MakeRunLocal() {
    runLocal<T> = new T();
    AtEndOfRun([] {
        delete runLocal<T>;
        runLocal<T> = nullptr;
    });
}

}  // namespace Detail

/// The one `T` of this run of the program, made on first use. All static state lives here, so that
/// a process can end one run and begin the next as if it had been started afresh.
template <class T>
T& RunLocal() {
    if (!Detail::runLocal<T>) Detail::MakeRunLocal<T>();
    return *Detail::runLocal<T>;
}

/// The run's `T` if anything has asked for it yet: a facility that was never used costs nothing.
template <class T>
T* FindRunLocal() {
    return Detail::runLocal<T>;
}

/// Destroys every run-local value, the newest first.
void DropRunLocals();

}  // namespace Engine
