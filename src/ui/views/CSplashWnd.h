#pragma once
// The start-up picture shown while the main window is built. It goes away after 750 ms or at
// the first key press or mouse click anywhere in the program, which it swallows. One at a
// time for the whole program; it deletes itself when it goes. UI thread only.
#include <QSplashScreen>

class CSplashWnd : public QSplashScreen
{
    Q_OBJECT
public:
    static void Enable(bool enable);
    // Shows the picture of `picturePath` (SVG or bitmap) when enabled and none is shown.
    static void Show(const QString& picturePath);
    static void Hide();
    static CSplashWnd* Current();

    static constexpr int kShowMs = 750;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CSplashWnd(const QPixmap& picture);
    ~CSplashWnd() override;
};
