#pragma once
// A caption with its own text colour, background and font: the title of every section view and
// the coloured captions of many pages. A label never opens its text as a link (a click only
// reaches its parent). UI thread only.
#include <QColor>
#include <QLabel>

class CLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CLabel(QWidget* parent = nullptr);
    explicit CLabel(const QString& text, QWidget* parent = nullptr);

    void SetTextColor(const QColor& colour);
    // The label's own background; without one it keeps its parent's.
    void SetBkColor(const QColor& colour);
    void SetFontBold(bool bold);
    void SetFontName(const QString& face);   // at most 31 characters are kept
    void SetFontSize(int points);
    void SetFontItalic(bool italic = true);

    static constexpr int kMaxFaceName = 31;
};
