#pragma once
// A text that works as a web link (the About box): blue and underlined, purple once opened.
// Only http and https addresses are opened; anything else, or a failure to open, beeps.
// UI thread only.
#include <QLabel>

class CStaticLink : public QLabel
{
    Q_OBJECT
public:
    explicit CStaticLink(const QString& text = QString(), QWidget* parent = nullptr);

    // What a click opens; empty: the label's own text.
    void SetLink(const QString& link) { m_link = link; }
    bool Visited() const { return m_bVisited; }
    // Opens the link; false when there is none, it is not a web address or it did not open.
    bool OpenLink();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetColour(const QColor& colour);

    QString m_link;
    bool m_bVisited = false;
};
