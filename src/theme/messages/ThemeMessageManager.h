#pragma once

#include "theme/elements/ThemeElement.h"
#include "theme/messages/ThemeMessage.h"

#include <QStringList>

#include <map>

namespace vendrel::theme {

/// A message that replaces one of the same key is only announced as added.
class ThemeMessageListener {
public:
    virtual ~ThemeMessageListener() = default;
    virtual void themeMessageAdded(Theme&, const ThemeMessagePtr&) {}
    virtual void themeMessageRemoved(Theme&, const ThemeMessagePtr&) {}
    virtual void themeIgnoredMessageAdded(Theme&, const ThemeMessagePtr&) {}
    virtual void themeIgnoredMessageRemoved(Theme&, const ThemeMessagePtr&) {}
};

/// The problems of one theme, one per message key, and the keys that the designer chose to ignore.
class ThemeMessageManager : public WarningInterface {
public:
    explicit ThemeMessageManager(Theme& theme) : m_theme(theme) {}

    void bad(ThemeElement& element, const QString& message, const base::MessageParams& params = {},
             ThemeElement* offended = nullptr) override;

    /// Removes the element's own message; those of its pairs stay.
    void ok(ThemeElement& element) override { removeMessage(element.getKey()); }

    void addNonConformant(const ThemeMessagePtr& conflict) { addMessage(conflict); }
    void removeNonConformant(const ThemeMessage& conflict) { removeMessage(conflict.getMessageKey()); }

    /// These mark the document changed. A key can be ignored before it has a message.
    void ignoreNonConformant(const QString& key);
    void ignoreNonConformant(const ThemeMessage& conflict) { ignoreNonConformant(conflict.getMessageKey()); }
    void unignoreNonConformant(const ThemeMessage& conflict);

    [[nodiscard]] const QStringList& getIgnoredThemeMessageKeys() const { return m_ignoredKeys; }

    /// For a theme that is being read: messages held already are not looked at.
    void setIgnoredThemeMessageKeys(const QStringList& keys) { m_ignoredKeys = keys; }

    /// Ordered by key.
    [[nodiscard]] std::vector<ThemeMessagePtr> getMessages() const;

    // Errors and conflicts are counted whether they are ignored or not.
    [[nodiscard]] int getErrorCounter() const { return m_errorCounter; }
    [[nodiscard]] int getNonConformantCounter() const { return m_nonConformantCounter; }
    [[nodiscard]] int getIgnoredCounter() const { return m_ignoredCounter; }

    [[nodiscard]] Theme& getTheme() const { return m_theme; }

    /// Takes the place of `previous`: its listeners hear its messages removed and this manager's added, and
    /// follow this manager from now on.
    void takeOver(ThemeMessageManager& previous);

    void addThemeErrorListener(ThemeMessageListener* listener) { m_listeners.add(listener); }
    void removeThemeErrorListener(ThemeMessageListener* listener) { m_listeners.remove(listener); }

    /// Drops the messages and the ignore list without events.
    void clearAll();

    /// Zeroes the error and conflict counters, nothing else.
    void clearMessages() { m_errorCounter = m_nonConformantCounter = 0; }

private:
    void addMessage(const ThemeMessagePtr& message);
    void removeMessage(const QString& key);
    void count(const ThemeMessage& message, int step);
    [[nodiscard]] ThemeMessagePtr find(const QString& key) const;

    Theme& m_theme;
    std::map<QString, ThemeMessagePtr> m_themeMessages;
    QStringList m_ignoredKeys;
    base::ListenerList<ThemeMessageListener> m_listeners;
    int m_errorCounter = 0;
    int m_nonConformantCounter = 0;
    int m_ignoredCounter = 0;
};

} // namespace vendrel::theme
