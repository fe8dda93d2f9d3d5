#pragma once
// Tells the user when a number typed into a spin box lies outside its range, instead of the
// box dropping the keystroke without a word (-300 in a box that takes -30 to 50 stopped at -30):
// a key that would make the box's text a number outside the range is refused with a message
// naming the field (its form label, its buddy label, else its accessible name) and the range.
// An event filter for the whole application, installed once; UI thread.
#include <QObject>

class QAbstractSpinBox;

class SpinBoxRangeGuard : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The name the user reads beside `box`; empty when it has none.
    static QString FieldName(const QAbstractSpinBox& box);
};
