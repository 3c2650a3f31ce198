#pragma once
// The board's state as its queries report it: the temperatures of "M105", kept for every thread
// that asks, and the motion test of "M122" and "M121".
#include <QString>
#include <atomic>
#include <mutex>
#include <optional>

#include "serial/BoardLink.h"

// A temperature field in whole degrees ("215", "25.3" gives 25); nothing when it is no number.
std::optional<int> wholeDegrees(const QString& field);

class BoardQueries {
public:
    explicit BoardQueries(BoardLink& link) : m_link(link) {}

    // "M105": keeps the reply and, when it is a temperature line ("T" first), the nozzle
    // temperature (between the first ":" and the next blank) and the bed's (the fifth field split
    // at blanks and colons), each read on its own, 0 when it is no number. Any other reply leaves
    // the temperatures as they were. Returns the reply.
    QString hostHeartCheckTemperature();
    // The last query's result: whether the board answered it with a temperature line.
    bool lastQueryRead() const { return m_lastQueryRead.load(); }
    QString temperatureReply() const;
    int nozzleCurrentTemp() const { return m_nozzleCurrentTemp.load(); }
    int platformCurrentTemp() const { return m_platformCurrentTemp.load(); }

    // "M122" then "M121": false only when the fourth character of both replies is "F" (queue and
    // motion finished); a failure text counts as motion.
    bool isMoving();

private:
    BoardLink& m_link;
    mutable std::mutex m_mutex;
    QString m_temperatureReply;
    std::atomic<int> m_nozzleCurrentTemp{0};
    std::atomic<int> m_platformCurrentTemp{0};
    std::atomic<bool> m_lastQueryRead{false};
};
