#include "theme/UndoManager.h"

#include "theme/elements/ThemeElement.h"

#include <QScopedValueRollback>

namespace vendrel::theme {

UndoManager& UndoManager::getInstance()
{
    static UndoManager instance;
    return instance;
}

void UndoManager::unlessNested(const std::function<void()>& change)
{
    const std::scoped_lock lock(m_mutex);
    if (m_changing)
        return;
    const QScopedValueRollback changing(m_changing, true);
    change();
    m_listeners.notify(&UndoListener::undoEvent, *this);
}

void UndoManager::recordEvent(ThemeElement& element, int fieldIndex, const QVariant& oldValue,
                              const QVariant& newValue)
{
    unlessNested([&] { m_step = {&element, fieldIndex, oldValue, newValue}; });
}

void UndoManager::clear()
{
    unlessNested([this] { m_step = {}; });
}

void UndoManager::forget(const ThemeElement& element)
{
    const std::scoped_lock lock(m_mutex);
    if (m_step.element == &element)
        clear();
}

void UndoManager::undo()
{
    unlessNested([this] {
        if (!m_step.element)
            return;
        base::printingFailures([this] {
            if (m_step.element->restore(m_step.fieldIndex, m_step.redo ? m_step.newValue : m_step.oldValue))
                m_step.redo = !m_step.redo;
        });
        if (m_selectElement)
            m_selectElement(*m_step.element);
    });
}

bool UndoManager::isActive() const
{
    const std::scoped_lock lock(m_mutex);
    return m_step.element != nullptr;
}

bool UndoManager::isRedo() const
{
    const std::scoped_lock lock(m_mutex);
    return m_step.redo;
}

} // namespace vendrel::theme
