#pragma once
// What a long piece of work tells the user and hears back: two message lines, two percentages
// and a keep-going flag that Cancel clears. The work tests KeepGoing() between its steps; a
// window (the wait dialog) or a batch run follows the signals. UI thread only.
#include <QObject>
#include <QString>

class WorkFeedback : public QObject
{
    Q_OBJECT
public:
    explicit WorkFeedback(QObject* parent = nullptr) : QObject(parent) {}

    bool KeepGoing() const { return m_keepGoing; }
    void Cancel();

    // A null text leaves its line as it is; an empty one clears it.
    void SetMessageText(const QString& first, const QString& second = QString());
    // The upper percentage is taken only when it lies in 0..100 (-1 leaves it unchanged);
    // the lower one is clamped to 0..100.
    void SetPercentComplete(int upper, int lower);

    // Work that counts items: `count` steps make up 100 % of the lower bar; each StepIt
    // advances it by one step and shows `item` (when not null) on the second line.
    void SetStepCount(int count);
    void StepIt(const QString& item = QString());
    int StepsDone() const { return m_done; }

    const QString& FirstLine() const { return m_first; }
    const QString& SecondLine() const { return m_second; }
    int UpperPercent() const { return m_upper; }
    int LowerPercent() const { return m_lower; }

signals:
    void Changed();
    void Cancelled();

private:
    QString m_first;
    QString m_second;
    int m_upper = 0;
    int m_lower = 0;
    int m_steps = 0;
    int m_done = 0;
    bool m_keepGoing = true;
};
