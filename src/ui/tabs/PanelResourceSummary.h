#pragma once

#include "base/Localization.h"
#include "theme/Theme.h"
#include "ui/selection/SelectionController.h"
#include "ui/selection/ThemeLinkInterface.h"
#include "ui/widgets/Panels.h"

class QGridLayout;
class QPushButton;
class QScrollArea;

namespace vendrel::ui {

class JFramedPanel;

/// The summary tab: one text field per summary field, written as the designer types.
class PanelResourceSummary : public JLighterPanel,
                             public ThemeLinkInterface,
                             theme::ThemeEventListener,
                             ResourceSelectionListener,
                             base::Localized {
public:
    PanelResourceSummary();

    void linkView(theme::Theme& theme) override;
    void unlinkView() override;

    /// Makes every text field editable or read-only.
    void setEdit(bool editable);

private:
    /// The editor is a QLineEdit or a QPlainTextEdit.
    struct Row {
        QLabel* label;
        QWidget* editor;
    };

    void themeElementValueChanged(theme::Theme& theme, theme::ThemeElement& element) override;
    void selectedResourceChanged(theme::Theme& theme, theme::ThemeElement& element) override;
    void currentLocaleChanged() override;

    void initView();
    [[nodiscard]] QWidget* createEditor(int index, bool multiLine);
    void write(int index, const QString& text);
    void showField(int index);
    void clearAll();

    JFramedPanel* m_frame;
    QScrollArea* m_scrollArea;
    QPushButton* m_clearButton;
    std::vector<Row> m_rows;
    theme::Theme* m_theme = nullptr;
    bool m_blockEvent = false; ///< Set while the tab itself changes the summary or a text field.
};

} // namespace vendrel::ui
