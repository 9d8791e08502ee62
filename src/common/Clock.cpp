/*
 * Gives the current time from a test-set function when one is installed, otherwise from the system
 * clock.
 */
#include "common/Clock.h"

namespace {
std::function<QDateTime()> &Source() {
  static std::function<QDateTime()> source;
  return source;
}
}  // namespace

QDateTime Clock::now() { return Source() ? Source()() : QDateTime::currentDateTime(); }

QDate Clock::today() { return now().date(); }

void Clock::setForTests(std::function<QDateTime()> source) { Source() = std::move(source); }
