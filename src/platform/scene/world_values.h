#pragma once

#include <functional>
#include <vector>

namespace platform {

/// Names statics that hold what one world set, such as the screen's measures or the time played: when the world is
/// torn down they get back the values that they had at the start of the process, so that the next world in it starts
/// as the first did. Declared as a static beside them, after them.
class WorldValues {
public:
    template <class... Values>
    explicit WorldValues(Values&... values) {
        (restorers().push_back([&values, first = values] { values = first; }), ...);
    }

    /// Called by the world's destructor.
    static void restoreAll();

private:
    static std::vector<std::function<void()>>& restorers();
};

}  // namespace platform
