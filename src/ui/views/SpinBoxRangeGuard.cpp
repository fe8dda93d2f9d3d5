#include "ui/views/SpinBoxRangeGuard.h"

#include "data/CLanguage.h"
#include "platform/MessageSink.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {
constexpr int kTextOutOfRange = 175522;   // "(V1): (V2) lies outside (V3) to (V4)"

// The text the box would hold after `typed`, and whether it is a number outside the box's
// range; `value` the number.
bool OutOfRange(QAbstractSpinBox& box, const QString& typed, double& value, QString& minimum, QString& maximum)
{
    QLineEdit* edit = box.findChild<QLineEdit*>();
    if (!edit)
        return false;
    QString text = edit->text();
    int position = edit->cursorPosition();
    if (edit->hasSelectedText()) {
        position = edit->selectionStart();
        text.remove(position, edit->selectedText().size());
    }
    text.insert(position, typed);
    int cursor = position + static_cast<int>(typed.size());
    if (box.validate(text, cursor) != QValidator::Invalid)
        return false;
    bool number = false;
    if (const auto* d = qobject_cast<QDoubleSpinBox*>(&box)) {
        text = text.mid(d->prefix().size(), text.size() - d->prefix().size() - d->suffix().size()).trimmed();
        value = box.locale().toDouble(text, &number);
        if (!number || (value >= d->minimum() && value <= d->maximum()))
            return false;
        minimum = box.locale().toString(d->minimum(), 'f', d->decimals());
        maximum = box.locale().toString(d->maximum(), 'f', d->decimals());
        return true;
    }
    if (const auto* i = qobject_cast<QSpinBox*>(&box)) {
        text = text.mid(i->prefix().size(), text.size() - i->prefix().size() - i->suffix().size()).trimmed();
        value = box.locale().toDouble(text, &number);
        if (!number || (value >= i->minimum() && value <= i->maximum()))
            return false;
        minimum = box.locale().toString(i->minimum());
        maximum = box.locale().toString(i->maximum());
        return true;
    }
    return false;
}
} // namespace

QString SpinBoxRangeGuard::FieldName(const QAbstractSpinBox& box)
{
    for (QWidget* parent = box.parentWidget(); parent; parent = parent->parentWidget()) {
        for (QFormLayout* form : parent->findChildren<QFormLayout*>())
            if (QWidget* label = form->labelForField(const_cast<QAbstractSpinBox*>(&box)))
                if (auto* text = qobject_cast<QLabel*>(label))
                    return text->text().remove(QLatin1Char('&'));
        for (QLabel* label : parent->findChildren<QLabel*>())
            if (label->buddy() == &box)
                return label->text().remove(QLatin1Char('&'));
    }
    return box.accessibleName();
}

bool SpinBoxRangeGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* box = qobject_cast<QAbstractSpinBox*>(watched);
    if (!box && qobject_cast<QLineEdit*>(watched))
        box = qobject_cast<QAbstractSpinBox*>(watched->parent());   // the box's own line edit
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!box || box->isReadOnly() || key->text().isEmpty() || !key->text().front().isPrint())
        return false;
    double value = 0.0;
    QString minimum;
    QString maximum;
    if (!OutOfRange(*box, key->text(), value, minimum, maximum))
        return false;
    QString text = g_Language.GetText(kTextOutOfRange);
    const QString field = FieldName(*box);
    text.replace(QStringLiteral("(V1)"), field.isEmpty() ? box->objectName() : field);
    text.replace(QStringLiteral("(V2)"), box->locale().toString(value));
    text.replace(QStringLiteral("(V3)"), minimum);
    text.replace(QStringLiteral("(V4)"), maximum);
    ShowWarning(text);
    return true;
}
