#pragma once

// Displayed value (usually dB) of each code of a gain field, indexed by the code. A table is
// static data of its model unit, passed with its entry count, which may be smaller than the
// field's number of codes; a code at or beyond the count has no entry.
//   const GainTable kLevel = {0.0f, 0.2f, 0.4f};   // std::size(kLevel) == 3
typedef float GainTable[];
