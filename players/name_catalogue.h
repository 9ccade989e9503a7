// Family and given names by the numbers stored in player and coach records.
#pragma once

#include <string>

namespace rm {

std::string FamNames(int number);
std::string FirNames(int number);

}  // namespace rm
