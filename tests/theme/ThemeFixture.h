#pragma once

#include "support/Support.h"
#include "theme/Doc.h"
#include "theme/Theme.h"
#include "theme/elements/Application.h"
#include "theme/elements/Color.h"
#include "theme/elements/Setting.h"
#include "theme/elements/Summary.h"
#include "theme/elements/Visual.h"

namespace vendrel::theme {

/// Writes down the events of a theme and of its messages, such as "changed ring" or "added a|b".
class EventLog : public ThemeEventListener, public ThemeMessageListener {
public:
    /// The events since the last call.
    QStringList take() { return std::exchange(m_events, {}); }

    void themeSaved(Theme&) override { m_events << "saved"; }
    void themeClosed(Theme&) override { m_events << "closed"; }
    void themeElementValueChanged(Theme&, ThemeElement& e) override { m_events << "changed " + e.getKey(); }
    void themeMessageAdded(Theme&, const ThemeMessagePtr& m) override { note("added ", m); }
    void themeMessageRemoved(Theme&, const ThemeMessagePtr& m) override { note("removed ", m); }
    void themeIgnoredMessageAdded(Theme&, const ThemeMessagePtr& m) override { note("ignored added ", m); }
    void themeIgnoredMessageRemoved(Theme&, const ThemeMessagePtr& m) override
    {
        note("ignored removed ", m);
    }

private:
    void note(const char* event, const ThemeMessagePtr& m) { m_events << event + m->getMessageKey(); }

    QStringList m_events;
};

/// Works on the catalogue in tests/data/installation, and checks that a closed theme leaves no files.
class ThemeFixture : public testing::Test {
protected:
    ThemeFixture();
    void TearDown() override;

    [[nodiscard]] static MobileGroup& groupOf(const QString& family);
    [[nodiscard]] static Theme& theme() { return *Doc::getCurrentTheme(); }
    [[nodiscard]] static ThemeMessageManager& messages() { return theme().getErrorManager(); }

    template <typename Kind = FormatElement>
    [[nodiscard]] static Kind& slot(const QString& key)
    {
        if (auto* element = dynamic_cast<Kind*>(theme().getThemeElement(key)))
            return *element;
        throw base::Exception("No such element: " + key);
    }

    // These close the open theme first.
    void create(const QString& family = "mobile_pb");
    void open(const QString& file);

    /// An unchanged theme with an author, which is all that a save needs.
    void createSigned(const QString& family = "mobile_pb");

    /// A descriptor with that content, and its archive with a red "red.png" and a blue "blue.png".
    [[nodiscard]] QString writeApplication(const QString& baseName, const QByteArray& descriptor) const;

    /// Gives every element a value other than its default; `variant` chooses among such values.
    void fillEverySlot(int variant = 0);

    /// What a package is to keep: the value of every element, and of a file its content.
    [[nodiscard]] static test::Entries values();

    test::ScopedInstallation m_installation{VENDREL_TEST_DATA "/installation"};
    test::Folder m_folder;
    EventLog m_log;

private:
    void listenTo(Theme& theme);
};

} // namespace vendrel::theme
