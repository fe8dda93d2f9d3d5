#pragma once
// A push button with its own text and face colours (the coil views' calculate button is white
// on red); disabled it shows its disabled face colour. UI thread only.
#include <QColor>
#include <QPushButton>

class CClrButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CClrButton(const QString& text = QString(), QWidget* parent = nullptr);

    void SetColors(const QColor& text, const QColor& face, const QColor& disabledFace);

    // The coil views' calculate button: white text on a red face, the usual face when disabled.
    static CClrButton* MakeCalculateButton(const QString& text, QWidget* parent);
};
