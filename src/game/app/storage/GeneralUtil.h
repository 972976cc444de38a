#pragma once

#include <functional>
#include <utility>

namespace Zelvin::Util {

// Calls a callback only when it is set.
class GeneralUtil {
public:
    static void InvokeAction(const std::function<void()>& action) {
        if (action) action();
    }
    template <class T>
    static void InvokeAction(const std::function<void(T)>& action, T param) {
        if (action) action(std::move(param));
    }
    template <class T1, class T2>
    static void InvokeAction(const std::function<void(T1, T2)>& action, T1 param1, T2 param2) {
        if (action) action(std::move(param1), std::move(param2));
    }
    // `action(param)` when set, else `ifActionIsNull(param)` when that is set.
    template <class T>
    static void InvokeAction(const std::function<void(T)>& action,
                             const std::function<void(T)>& ifActionIsNull, T param) {
        if (action) {
            action(std::move(param));
        } else if (ifActionIsNull) {
            ifActionIsNull(std::move(param));
        }
    }
    // Like InvokeAction; a missing action is quietly skipped.
    template <class T>
    static void InvokeActionOrLogError(const std::function<void(T)>& action, T param) {
        InvokeAction(action, std::move(param));
    }
};

}  // namespace Zelvin::Util
