// The records as JSON for rallymoor-save: keys are the field names, fixed
// arrays keep their full length, Diary lists only its non-zero cells and
// FormPosition is one [left, top] pair per window. docs/save-format.md shows
// the shape.
#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/records.h"

namespace rm {

using Json = nlohmann::ordered_json;

// A JSON value that cannot become a field: wrong type, a number the field's
// width cannot hold, an unknown key, a text CP932 cannot hold. The message
// starts with the field's path, e.g. "Players[3].Point[2]: ...".
class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Json SaveToJson(const SaveData& s);
Json SettingsToJson(const SystemData& s);

// Fields left out are zero; throws JsonFieldError.
SaveData SaveFromJson(const Json& j);
SystemData SettingsFromJson(const Json& j);

// Indented JSON that keeps arrays of numbers and small objects (a Diary cell,
// a window's place) on one line.
std::string FormatJson(const Json& j);

}  // namespace rm
