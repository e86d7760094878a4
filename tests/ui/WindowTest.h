#pragma once

#include "support/Support.h"
#include "theme/Doc.h"
#include "ui/window/FrameVendrel.h"

#include <QMessageBox>
#include <QTimer>

#include <deque>

class QListView;

namespace vendrel::test {

/// Answers the modal dialogs that a test expects, in order. Any other one fails the test.
class ModalScript {
public:
    using Step = std::function<void(QDialog&)>;

    ModalScript();
    ~ModalScript();

    /// `step` must close the dialog.
    void expect(Step step) { m_steps.push_back(std::move(step)); }

    /// A message box that holds the text of `key`. No button stands for Esc.
    void expectBox(const QString& key, QMessageBox::StandardButton button = QMessageBox::Ok);

    /// A file chooser, into which the path is typed. No path cancels it.
    void expectChooser(const std::optional<QString>& path);

    /// The group chooser. No group closes it with Esc.
    void expectGroup(const std::optional<QString>& group);

    /// Takes over the dialogs that no step expects.
    void otherwise(Step step) { m_otherwise = std::move(step); }

    [[nodiscard]] bool isDone() const { return m_steps.empty(); }

    static void typePath(QDialog& chooser, const QString& path);

private:
    void answer();

    std::deque<Step> m_steps;
    Step m_otherwise;
    QTimer m_timer;
};

/// The real main window with the shipped catalogue, used as a person would.
class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Uses a menu item or button, and waits until the expected dialogs and any loading are over.
    void command(const QString& name);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier);
    void click(QWidget& widget, std::optional<QPoint> point = {});
    void drop(QWidget& target, const QStringList& files);
    void settle();
    [[nodiscard]] bool isOffered(const QString& name) const;

    /// With title and author typed, so that it can be saved.
    void newTheme(const QString& group);
    QString saveAs(const QString& name);
    void open(const QString& file);
    void type(const QString& summaryKey, const QString& text);

    /// Brings the tab of a class name to the front.
    QWidget& showTab(const QString& name);

    /// Clicks the element's row in its tab.
    QWidget& select(const QString& tab, const QString& key);
    void clickRow(QListView& list, int row);
    void pickColor(const QString& key, const QColor& color);
    void checkContrast();

    template <typename Widget = QWidget>
    [[nodiscard]] Widget& find(const QString& name = {}, const QObject* parent = nullptr) const
    {
        if (auto* found = lookUp<Widget>(name, parent ? *parent : *m_frame))
            return *found;
        throw base::Exception("The window has no [" + name + "] of the kind " + typeid(Widget).name());
    }

    /// Also finds classes without a meta-object of their own.
    template <typename Widget>
    [[nodiscard]] static Widget* lookUp(const QString& name, const QObject& parent)
    {
        for (QObject* child : parent.findChildren<QObject*>(name)) {
            if (auto* found = dynamic_cast<Widget*>(child))
                return found;
        }
        return nullptr;
    }

    template <typename Kind = theme::FormatElement>
    [[nodiscard]] static Kind& element(const QString& key)
    {
        if (auto* found = dynamic_cast<Kind*>(theme::Doc::getElementByKey(key)))
            return *found;
        throw base::Exception("The theme has no [" + key + ']');
    }

    [[nodiscard]] static QString valueOf(const QString& key) { return element(key).get().toString(); }
    [[nodiscard]] QString labelText(const QString& name) const;

    Folder m_folder;
    ModalScript m_dialogs;
    std::unique_ptr<ui::FrameVendrel> m_frame;
    bool m_exited = false;
};

} // namespace vendrel::test
