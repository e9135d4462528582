#pragma once

#include <QObject>

#include <functional>
#include <vector>

// Work that the first opening of a window would otherwise do while the person waits for it
// (the font set-up, the style's polish, pictures): run once the program is idle, one step per
// turn of the event loop, so that no step holds up the clock's tick or an input for long. Once
// the last step has run, nothing is left running.
class IdlePreparation : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void()>;

    explicit IdlePreparation(QObject *parent = nullptr);

    void add(Step step);
    // Runs the steps in order, the first at the next turn of the event loop.
    void start();
    bool isDone() const { return m_next >= m_steps.size(); }

private:
    void runNext();

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
};
