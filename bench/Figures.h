#pragma once
// Figures a benchmark run prints at its end, one "name: value unit" line each (scripts/bench reads
// them). A benchmark file registers a measurement that reports its figures; main runs every
// registered measurement after the Google benchmarks and prints everything reported.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace sv::bench {

/// Records a figure; a later report of the same name replaces it.
void ReportFigure(std::string name, double value, std::string unit);

/// The value reported under a name so far (0 when none): lets a later measurement add to a total.
double ReportedValue(const std::string& name);

/// Registers a measurement at static initialisation; returns true so that it can initialise a flag:
///   const bool kRegistered = sv::bench::RegisterFigures("physics", &MeasurePhysics);
bool RegisterFigures(std::string name, std::function<void()> measure);

/// Runs the registered measurements whose name contains `filter` (all when empty), in name order.
void RunFigures(const std::string& filter);
/// Prints every reported figure in the order reported.
void PrintFigures(std::ostream& out);

/// The median of some samples (the upper one of an even count); 0 when there are none.
double Median(std::vector<double> samples);

}  // namespace sv::bench
