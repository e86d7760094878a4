#pragma once

#include "base/ListenerList.h"
#include "base/VendrelException.h"

#include <QVariant>

#include <memory>
#include <optional>

namespace vendrel::io {
class XmlElement;
}

namespace vendrel::theme {

class Theme;
class ThemeElement;

/// Receives the results of the elements' checks.
class WarningInterface {
public:
    virtual ~WarningInterface() = default;

    /// The element is wrong, alone or together with `offended`. `message` is a message key.
    virtual void bad(ThemeElement& element, const QString& message, const base::MessageParams& params = {},
                     ThemeElement* offended = nullptr) = 0;
    virtual void ok(ThemeElement& element) = 0;
};

class ThemeElementEventListener {
public:
    virtual ~ThemeElementEventListener() = default;
    virtual void themeElementChanged(ThemeElement& element) = 0;
    virtual void themeElementDisposed(ThemeElement& element) = 0;
};

/// Describes an element in one line.
class ThemeElementHint {
public:
    virtual ~ThemeElementHint() = default;
    [[nodiscard]] virtual QString getHint() const = 0;
};

/// One slot of a theme. Assigning a value never validates it; isCorrect() does.
///
/// Like the theme that owns them, elements are built on the loading worker and from then on belong to
/// the GUI thread.
class ThemeElement {
public:
    virtual ~ThemeElement();
    Q_DISABLE_COPY_MOVE(ThemeElement)

    /// Names the element in messages, packages and drawings.
    [[nodiscard]] const QString& getKey() const { return m_key; }
    [[nodiscard]] const QString& getLabel() const { return m_key; }

    /// The name of its definition element, such as "image".
    [[nodiscard]] const QString& getCategory() const { return m_category; }
    [[nodiscard]] const QString& getDomain() const { return m_domain; }
    [[nodiscard]] Theme& getTheme() const { return m_theme; }

    [[nodiscard]] virtual bool isMandatory() const { return m_mandatory; }
    [[nodiscard]] bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    [[nodiscard]] ThemeElementHint* getHint() const { return m_hint.get(); }
    void setHint(std::unique_ptr<ThemeElementHint> hint) { m_hint = std::move(hint); }

    /// Checks the value and reports the result to the warning sink.
    virtual bool isCorrect();
    [[nodiscard]] bool hasChangedSinceLastCorrect() const { return m_changedSinceLastCorrect; }
    virtual void setWarningInterface(WarningInterface* sink) { m_warningInterface = sink; }

    virtual void reset() = 0;

    /// Puts a recorded value back for undo or redo. False when this kind has nothing to put back.
    virtual bool restore(int fieldIndex, const QVariant& value);

    /// Throws once the element is disposed.
    void addEventListener(ThemeElementEventListener* listener);
    void removeEventListener(ThemeElementEventListener* listener) { m_listeners.remove(listener); }

    /// Tells the theme's listeners, then the element's own.
    void fireEventChanged();

    virtual void dispose();

    /// Orders by key.
    [[nodiscard]] int compareTo(const ThemeElement& other) const { return m_key.compare(other.m_key); }
    [[nodiscard]] bool operator==(const ThemeElement& other) const;
    [[nodiscard]] size_t hasCode() const { return qHash(m_key) | qHash(m_category) | qHash(m_domain); }

protected:
    ThemeElement(const io::XmlElement& definition, Theme& theme);

    /// For a field, which has its owner's domain and is not listed on its own.
    ThemeElement(const io::XmlElement& definition, Theme& theme, QString domain);

    void setChangedSinceLastCorrect(bool changed) { m_changedSinceLastCorrect = changed; }
    void reportOk();
    void reportBad(const QString& message, const base::MessageParams& params = {});

private:
    void release();

    Theme& m_theme;
    QString m_key;
    QString m_category;
    QString m_domain;
    bool m_mandatory;
    bool m_visible = false;
    bool m_changedSinceLastCorrect = true;
    bool m_disposed = false;
    WarningInterface* m_warningInterface;
    std::unique_ptr<ThemeElementHint> m_hint;
    base::ListenerList<ThemeElementEventListener> m_listeners;
};

/// An element that the contrast check looks at.
class ContrastInterface {
public:
    [[nodiscard]] bool hasChangedSinceLastContrastCheck() const { return m_changedSinceLastContrast; }
    void setContrastChecked() { m_changedSinceLastContrast = false; }

protected:
    ~ContrastInterface() = default;
    void setContrastChanged() { m_changedSinceLastContrast = true; }

private:
    bool m_changedSinceLastContrast = true;
};

/// The decimal number in a child of a definition element. Throws when it is missing or malformed.
[[nodiscard]] int requiredInt(const io::XmlElement& definition, QStringView child);

} // namespace vendrel::theme
