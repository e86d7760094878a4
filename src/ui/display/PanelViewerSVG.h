#pragma once

#include "base/Localization.h"
#include "theme/DisplayBinding.h"
#include "theme/Theme.h"
#include "ui/display/SVGComponent.h"
#include "ui/selection/SelectionController.h"
#include "ui/selection/ThemeLinkInterface.h"

#include <QTimer>

class QComboBox;

namespace vendrel::ui {

/// The live preview: the theme on one of its display drawings. It switches to a drawing that shows the
/// element that is selected or changed, and marks the selected one with marching dashes.
class PanelViewerSVG : public SVGComponent,
                       public ThemeLinkInterface,
                       theme::ThemeEventListener,
                       ResourceSelectionListener,
                       SVGPreviewSelectionListener,
                       base::Localized {
public:
    /// Fills `chooser` with the drawings and follows it.
    explicit PanelViewerSVG(QComboBox& chooser, QWidget* parent = nullptr);

    void linkView(theme::Theme& theme) override;
    void unlinkView() override;

    /// Selects the element in the drawing and everywhere else.
    void setSelectedResourceId(const QString& id) override;

    /// Shows a drawing, with nothing selected in it, and announces it.
    void setSkin(int index);

    /// Runs `change` without switching to another drawing.
    void holdDrawingDuring(const std::function<void()>& change);

    /// Whether some drawing holds an element with that id.
    [[nodiscard]] bool isPreviewAll(const QString& id) const;
    [[nodiscard]] static bool verifyPreviewId(const drawing::ElementSVG& drawing, const QString& id)
    {
        return drawing.getElement(id) != nullptr;
    }

private:
    void themeElementValueChanged(theme::Theme& theme, theme::ThemeElement& element) override;
    void selectedResourceChanged(theme::Theme& theme, theme::ThemeElement& element) override;
    void selectedSVGPreviewChanged(SVGComponent& preview, const QStringList& ids) override;
    void currentLocaleChanged() override;

    void loadJComboBox();

    /// Clears the selection of the drawing shown, and switches when another one was chosen.
    void showChosenDrawing(int index);
    void setVerifyPreviewAll(const QString& id);

    /// The index of the first drawing that matches, or -1.
    [[nodiscard]] int findDrawing(const std::function<bool(const drawing::ElementSVG&)>& matches) const;

    QComboBox& m_chooser;
    theme::Theme* m_theme = nullptr;
    drawing::Drawings m_drawings;
    QTimer m_animation;
    bool m_holdsDrawing = false;
};

} // namespace vendrel::ui
