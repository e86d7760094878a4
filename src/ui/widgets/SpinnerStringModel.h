/*
 * Keeps a list of texts and the position of the current one, and tells the listeners when a step
 * or a selection moves that position. These moves go through moveTo, which ignores a target
 * outside the list or equal to the current position. Adding or removing texts notifies nobody.
 */
#pragma once

#include "base/ListenerList.h"

#include <QStringList>

namespace vendrel::ui {

/// The texts that a spinner steps through.
class SpinnerStringModel {
public:
    class ChangeListener {
    public:
        virtual ~ChangeListener() = default;
        virtual void stateChanged(const QString& current) = 0;
    };

    void addItem(const QString& text) { m_data << text; }
    void removeItem(const QString& text)
    {
        m_data.removeOne(text);
        // Pulls the position back to the new last index: with three texts and position 2, removing
        // one leaves position 1. An emptied list gives -1 here, which the outer max turns into 0.
        m_position = std::max<qsizetype>(0, std::min(m_position, m_data.size() - 1));
    }
    void removeAllElements()
    {
        m_data.clear();
        m_position = 0;
    }
    [[nodiscard]] bool isEmpty() const { return m_data.isEmpty(); }

    void addChangeListener(ChangeListener* listener) { m_listener.add(listener); }
    void removeChangeListener(ChangeListener* listener) { m_listener.remove(listener); }

    /// The current text, indented for display.
    [[nodiscard]] QString getValue() const { return isEmpty() ? QString() : "  " + getValueString(); }
    // An empty list yields an empty string, since value() tolerates an index out of range.
    [[nodiscard]] QString getValueString() const { return m_data.value(m_position); }

    // Both move, unless that would leave the list.
    QString getNextValue() { return moveTo(m_position + 1); }
    QString getPreviousValue() { return moveTo(m_position - 1); }
    // An unknown text has index -1, which moveTo refuses, so the selection stays.
    void setValue(const QString& text) { moveTo(m_data.indexOf(text)); }

private:
    QString moveTo(qsizetype position)
    {
        if (position >= 0 && position < m_data.size() && position != m_position) {
            m_position = position;
            sendAll();
        }
        return getValue();
    }

    void sendAll() const { m_listener.notify(&ChangeListener::stateChanged, getValueString()); }

    base::ListenerList<ChangeListener> m_listener;
    QStringList m_data;
    qsizetype m_position = 0;
};

} // namespace vendrel::ui
