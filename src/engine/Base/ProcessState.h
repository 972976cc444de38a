#pragma once

namespace Engine {

// The one owner of the engine's process-wide state: each piece is built on first use and never
// destroyed. The game's singletons, and the objects and hooks they hold, are freed among the
// static destructors at exit in an order nothing controls (a return from main without
// Application::Shutdown, std::exit from a handler), and may still call into the engine then:
// remove a frame hook, destroy an object, drop a transfer. The memory goes back with the process;
// Application::Shutdown and the Reset functions empty the state, they never free it.
// One object per type: each piece of state has a type of its own.
template <class T>
T& ProcessState() {
    static T* const state = new T();
    return *state;
}

}  // namespace Engine
