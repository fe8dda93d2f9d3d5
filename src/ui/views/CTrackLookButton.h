#pragma once
// A button with a picture and a text that is flat at rest and lights up while the mouse is
// over it; it tells its owner when the mouse enters and leaves (MouseEntered, MouseLeft, once
// each per passage) and clicks like any button. Used by the section palette and the editors.
// UI thread only.
#include <QToolButton>

class CTrackLookButton : public QToolButton
{
    Q_OBJECT
public:
    // Where the text stands beside the picture.
    enum TextPos { TextLeft = 0, PictureLeft = 1, TextBelow = 2, TextAbove = 3 };

    explicit CTrackLookButton(QWidget* parent = nullptr);

    // The pictures of the normal, hot and disabled looks; empty paths for the last two use the
    // normal picture. False as soon as a requested picture cannot be read.
    bool LoadBitmaps(const QString& normal, const QString& hot = QString(), const QString& disabled = QString());
    void SetTextPos(TextPos position);
    void SetBitmapOnly(bool only);
    bool IsHot() const { return m_bHot; }

signals:
    void MouseEntered(CTrackLookButton* button);
    void MouseLeft(CTrackLookButton* button);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_bHot = false;
};
