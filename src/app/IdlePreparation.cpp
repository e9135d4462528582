#include "app/IdlePreparation.h"

#include <QTimer>

IdlePreparation::IdlePreparation(QObject *parent) : QObject(parent) {}

void IdlePreparation::add(Step step)
{
    m_steps.push_back(std::move(step));
}

void IdlePreparation::start()
{
    if (!isDone())
        QTimer::singleShot(0, this, &IdlePreparation::runNext);
}

void IdlePreparation::runNext()
{
    // Input and the clock's tick that came meanwhile are handled between two steps.
    m_steps[m_next++]();
    start();
}
