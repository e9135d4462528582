/*
 * Each fake makes itself the current time source or steady clock while it lives, and its
 * destructor clears that slot, leaving none current.
 */
#include "FakeTimeSource.h"

FakeTimeSource::FakeTimeSource(const QDateTime &start) : m_now(start)
{
    TimeSource::setCurrent(this);
}

FakeTimeSource::~FakeTimeSource()
{
    TimeSource::setCurrent(nullptr);
}

FakeSteadyClock::FakeSteadyClock()
{
    SteadyClock::setCurrent(this);
}

FakeSteadyClock::~FakeSteadyClock()
{
    SteadyClock::setCurrent(nullptr);
}
