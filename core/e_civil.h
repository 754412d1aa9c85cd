// Proleptic Gregorian calendar arithmetic on day counts from 1970-01-01.
#pragma once
#include <cstdint>
#include <string>

// Days from 1970-01-01 of a civil date (month 1..12, day 1..31).
int64_t DaysFromCivil(int64_t aYear, int64_t aMonth, int64_t aDay);
// The civil date of a count of days from 1970-01-01.
void CivilFromDays(int64_t aDays, int64_t& aYear, int64_t& aMonth, int64_t& aDay);

// The current local date ("yyyy-mm-dd") and date and time
// ("yyyy-mm-dd hh:nn:ss") in the program's fixed format.
std::string TodayText();
std::string NowText();
