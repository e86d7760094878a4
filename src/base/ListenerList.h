#pragma once

#include "base/Exception.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace vendrel::base {

/// Listeners in the order of their registration. One that throws is printed and skipped. During a
/// notification, a listener that is removed is not called any more and one that is added not yet.
template <typename Listener>
class ListenerList {
public:
    /// A listener added twice is called twice. A null pointer is ignored.
    void add(Listener* listener)
    {
        const std::scoped_lock lock(m_mutex);
        if (listener)
            m_listeners.push_back(listener);
    }

    void addOnce(Listener* listener)
    {
        if (!contains(listener))
            add(listener);
    }

    /// Removes the first registration.
    void remove(Listener* listener)
    {
        const std::scoped_lock lock(m_mutex);
        if (const auto found = std::ranges::find(m_listeners, listener); found != m_listeners.end())
            m_listeners.erase(found);
    }

    /// Moves the listeners of `other` behind this list's own.
    void takeOver(ListenerList& other)
    {
        std::vector<Listener*> moved;
        {
            const std::scoped_lock lock(other.m_mutex);
            moved = std::exchange(other.m_listeners, {});
        }
        const std::scoped_lock lock(m_mutex);
        m_listeners.insert(m_listeners.end(), moved.begin(), moved.end());
    }

    void clear()
    {
        const std::scoped_lock lock(m_mutex);
        m_listeners.clear();
    }

    template <typename Operation, typename... Arguments>
    void notify(Operation operation, Arguments&&... arguments) const
    {
        for (Listener* listener : snapshot()) {
            if (contains(listener))
                printingFailures([&] { std::invoke(operation, listener, arguments...); });
        }
    }

private:
    std::vector<Listener*> snapshot() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_listeners;
    }

    bool contains(Listener* listener) const
    {
        const std::scoped_lock lock(m_mutex);
        return std::ranges::find(m_listeners, listener) != m_listeners.end();
    }

    mutable std::mutex m_mutex; ///< Guards the list, which workers notify too. Not held during a call.
    std::vector<Listener*> m_listeners;
};

} // namespace vendrel::base
