#pragma once

#include "core/TimeSource.h"

#include <atomic>

// A time source that tests set and advance by hand. It installs itself as the current source
// for its lifetime.
class FakeTimeSource : public TimeSource
{
public:
    explicit FakeTimeSource(const QDateTime &start = QDateTime(QDate(2026, 1, 5), QTime(12, 0)));
    ~FakeTimeSource() override;

    QDateTime now() const override { return m_now; }
    qint64 uptimeMs() const override { return m_uptimeMs; }
    qint64 sleptMs() const override { return m_sleptMs; }

    void set(const QDateTime &now) { m_now = now; }
    void setTime(const QTime &time) { m_now.setTime(time); }
    void setUptimeMs(qint64 ms) { m_uptimeMs = ms; }
    void advanceSeconds(qint64 s)
    {
        m_now = m_now.addSecs(s);
        m_uptimeMs += s * 1000;
    }
    // The machine sleeps for `s` seconds and resumes: the wall clock and the uptime move on.
    void sleepSeconds(qint64 s)
    {
        advanceSeconds(s);
        m_sleptMs += s * 1000;
    }

private:
    QDateTime m_now;
    qint64 m_uptimeMs = 0;
    qint64 m_sleptMs = 0;
};

// A steady clock that tests advance by hand. It installs itself as the current clock for its
// lifetime. Atomic: the audio thread reads it when a sound ends.
class FakeSteadyClock : public SteadyClock
{
public:
    FakeSteadyClock();
    ~FakeSteadyClock() override;

    qint64 nowMs() const override { return m_nowMs.load(); }
    void advanceMs(qint64 ms) { m_nowMs += ms; }

private:
    std::atomic<qint64> m_nowMs{1'000'000};
};
