// The record source of the overall defence value, kept between calls.
#pragma once

#include <string>

struct DefenseState {
  // "PLAYER" or "DATA" as the last caller that named a source set it; empty until one does (the value
  // is then 0). Callers that name no source get this one.
  std::string OverallDefenseSource;
};
