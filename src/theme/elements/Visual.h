#pragma once

#include "theme/elements/Resource.h"

#include <QImage>

namespace vendrel::theme {

/// A resource whose file is a picture of a size between the defined and the maximum one. Where the
/// definition names a target canvas, the picture is placed on it and the value is a PNG copy.
class Visual : public Resource, public ContrastInterface {
public:
    Visual(const io::XmlElement& definition, Theme& theme);

    /// Null while no file is assigned.
    [[nodiscard]] const QImage& getImage() const { return m_currentImage; }

    /// Throws FileNotFoundException when there is no default picture.
    [[nodiscard]] QImage getDefaultImage() const;

    [[nodiscard]] QSize getDimension() const { return m_definedDimension; }
    [[nodiscard]] bool isCheckMaxDimension() const { return m_maxSize.has_value(); }
    [[nodiscard]] int getMaxWidth() const { return m_maxSize.value_or(m_definedDimension).width(); }
    [[nodiscard]] int getMaxHeight() const { return m_maxSize.value_or(m_definedDimension).height(); }

    [[nodiscard]] bool isRedimensionTarget() const { return m_targetSize.has_value(); }
    [[nodiscard]] int getTargetWidth() const { return m_targetSize.value_or(m_definedDimension).width(); }
    [[nodiscard]] int getTargetHeight() const { return m_targetSize.value_or(m_definedDimension).height(); }
    [[nodiscard]] int getTargetPosX() const { return m_targetPos.x(); }
    [[nodiscard]] int getTargetPosY() const { return m_targetPos.y(); }

    /// The accepted sizes: "176x220", or "96x48 - 128x64".
    [[nodiscard]] QString sizeText() const;

    bool isCorrect() override;

protected:
    bool assign(const QString& file) override;
    void releaseContent() override;

private:
    void checkSize(QSize size) const;
    [[nodiscard]] QString copyOntoCanvas(const QImage& picture, QSize canvasSize, const QString& file) const;
    [[nodiscard]] static QImage readPicture(const QString& file);

    QImage m_currentImage;
    QSize m_definedDimension;
    std::optional<QSize> m_maxSize;
    std::optional<QSize> m_targetSize;
    QPoint m_targetPos;
};

class Image : public Visual {
public:
    using Visual::Visual;
};

class Icon : public Visual {
public:
    using Visual::Visual;
};

class Animation : public Visual {
public:
    Animation(const io::XmlElement& definition, Theme& theme)
        : Visual(definition, theme),
          m_maxTimeFrame(requiredInt(definition, u"max_time_frames")),
          m_maxFrames(requiredInt(definition, u"max_frames"))
    {
    }

    [[nodiscard]] int getMaxTimeFrame() const { return m_maxTimeFrame; }
    [[nodiscard]] int getMaxFrames() const { return m_maxFrames; }

private:
    int m_maxTimeFrame;
    int m_maxFrames;
};

} // namespace vendrel::theme
