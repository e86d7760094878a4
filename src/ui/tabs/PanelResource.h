#pragma once

#include "ui/tabs/PanelThemeElement.h"

class QLineEdit;
class QPushButton;

namespace vendrel::theme {
class Resource;
}

namespace vendrel::ui {

class PanelPreviewer;

/// A tab for resources: a previewer, the file's name and size, Browse and Clear. A file can also be
/// dropped on the controls.
class PanelResource : public PanelThemeElement {
public:
    [[nodiscard]] theme::Resource* getSelectedResource() const;

    /// Gives the file to the selected resource, or tells the user why not.
    void addResource(const QString& file);

    /// Bounds the previewer, as far as its texts allow.
    void setMaxVisualResourceDimension(QSize size);

    void currentLocaleChanged() override;

protected:
    PanelResource(const QString& className, Lists lists, PanelPreviewer* previewer);

    /// A new preview for the file chooser, if the kind has one.
    [[nodiscard]] virtual QWidget* createChooserAccessory() const { return nullptr; }
    [[nodiscard]] PanelPreviewer& previewer() const { return *m_previewer; }

    void notifyChangeList() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void browse();
    void clearResource();
    void handleDrop(QDropEvent& event);
    void resetTextFieldResourceValue();
    void fitPreviewer();

    PanelPreviewer* m_previewer;
    QSize m_maxPreviewerSize{200, 200};
    QLineEdit* m_fileName;
    QLabel* m_fileSize;
    QPushButton* m_browse;
    QPushButton* m_clear;
};

/// The tab for images, for icons or for animations.
class PanelVisualResource : public PanelResource {
public:
    explicit PanelVisualResource(const QString& className);

protected:
    [[nodiscard]] QWidget* createChooserAccessory() const override;
};

class PanelResourceSound : public PanelResource {
public:
    PanelResourceSound();

    void stop();

protected:
    [[nodiscard]] QWidget* createChooserAccessory() const override;
};

class PanelResourceApplication : public PanelResource {
public:
    PanelResourceApplication();
};

} // namespace vendrel::ui
