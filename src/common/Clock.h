#pragma once
// The program's notion of "now", replaceable in tests.
#include <QDateTime>
#include <functional>

namespace Clock {
QDateTime now();
QDate today();
// Test seam: a null function restores the system clock.
void setForTests(std::function<QDateTime()> source);
}
