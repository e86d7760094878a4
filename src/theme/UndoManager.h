#pragma once

#include "base/ListenerList.h"

#include <QVariant>

namespace vendrel::theme {

class ThemeElement;
class UndoManager;

class UndoListener {
public:
    virtual ~UndoListener() = default;

    /// After every record, clear and undo; also on the loading worker.
    virtual void undoEvent(UndoManager& manager) = 0;
};

/// Remembers the last change of one element. Undoing twice redoes it. What an undo itself changes is
/// not recorded.
class UndoManager {
public:
    static UndoManager& getInstance();

    void recordEvent(ThemeElement& element, const QVariant& oldValue, const QVariant& newValue)
    {
        recordEvent(element, -1, oldValue, newValue);
    }
    void recordEvent(ThemeElement& element, int fieldIndex, const QVariant& oldValue,
                     const QVariant& newValue);
    void clear();

    /// Clears the step if it is this element's.
    void forget(const ThemeElement& element);

    /// Puts back the old or, in turn, the new value. When the element refuses it, the failure is
    /// printed and the step stays as it is.
    void undo();

    [[nodiscard]] bool isActive() const;

    /// Whether the next undo() puts back the new value.
    [[nodiscard]] bool isRedo() const;

    void addUndoListener(UndoListener* listener) { m_listeners.addOnce(listener); }
    void removeUndoListener(UndoListener* listener) { m_listeners.remove(listener); }

    /// Is given the element after an undo, so that the views can show what changed.
    void setElementSelector(std::function<void(ThemeElement&)> selector)
    {
        m_selectElement = std::move(selector);
    }

private:
    struct Step {
        ThemeElement* element = nullptr;
        int fieldIndex = -1;
        QVariant oldValue = {};
        QVariant newValue = {};
        bool redo = false;
    };

    UndoManager() = default;

    /// Runs `change` and tells the listeners, unless the call comes from inside another change.
    void unlessNested(const std::function<void()>& change);

    mutable std::recursive_mutex
        m_mutex; ///< Guards the step and the flag: the loading worker clears the step.
    Step m_step;
    bool m_changing = false;
    base::ListenerList<UndoListener> m_listeners;
    std::function<void(ThemeElement&)> m_selectElement;
};

} // namespace vendrel::theme
