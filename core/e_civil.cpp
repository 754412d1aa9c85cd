/*
 * Converts between dates and day counts with integer arithmetic on 400-year eras of 146097 days,
 * and formats the local clock as text.
 */
#include "core/e_civil.h"

#include <ctime>

#include "core/e_format.h"

int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February count to the year before, which puts the leap day at the end of the
  // shifted year. 1970-01-01 becomes year 1969, day 306, and gives 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  z += 719468;
  // Division truncates toward zero, so negative values are shifted first to round down to the era
  // they lie in.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp + (mp < 10 ? 3 : -9);
  y = yoe + era * 400 + (m <= 2);
}

namespace {
std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return t;
}
}  // namespace

std::string TodayText() {
  const std::tm t = LocalNow();
  return Format("%.4d-%.2d-%.2d",
                {int64_t{t.tm_year} + 1900, int64_t{t.tm_mon} + 1, int64_t{t.tm_mday}});
}

std::string NowText() {
  const std::tm t = LocalNow();
  return Format("%.4d-%.2d-%.2d %.2d:%.2d:%.2d",
                {int64_t{t.tm_year} + 1900, int64_t{t.tm_mon} + 1, int64_t{t.tm_mday},
                 int64_t{t.tm_hour}, int64_t{t.tm_min}, int64_t{t.tm_sec}});
}
