// Proleptic Gregorian calendar arithmetic on day counts from 1970-01-01.
#pragma once
#include <cstdint>

// Days from 1970-01-01 of a civil date (month 1..12, day 1..31).
int64_t DaysFromCivil(int64_t aYear, int64_t aMonth, int64_t aDay);
// The civil date of a count of days from 1970-01-01.
void CivilFromDays(int64_t aDays, int64_t& aYear, int64_t& aMonth, int64_t& aDay);
