// The names of the time of day and the weather the date window shows.
#pragma once

#include "core/text.h"

namespace rm {

Text TimeOfDayName(int h);
Text WeatherName(int w);

}  // namespace rm
