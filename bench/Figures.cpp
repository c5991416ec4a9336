/*
 * Keeps two process-wide stores, measurements by name and the figures they report, and links them:
 * running a measurement calls back into the reporting function, and printing then writes out what
 * has gathered. Running must therefore come before printing. Nothing here locks, so calls belong
 * on one thread.
 */
#include "Figures.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace sv::bench {
namespace {

struct Figure {
    std::string name;
    double value;
    std::string unit;
};

std::vector<Figure>& Reported() {
    static std::vector<Figure> figures;
    return figures;
}

// Built on first call, because other files register during static initialisation, whose order
// across files is not fixed.
std::map<std::string, std::function<void()>>& Measures() {
    static std::map<std::string, std::function<void()>> measures;
    return measures;
}

}  // namespace

void ReportFigure(std::string name, double value, std::string unit) {
    auto& figures = Reported();
    auto it = std::find_if(figures.begin(), figures.end(), [&](const Figure& f) { return f.name == name; });
    if (it != figures.end()) {
        // Overwriting in place keeps the figure's original position in the printout.
        it->value = value;
        it->unit = std::move(unit);
    } else {
        figures.push_back({std::move(name), value, std::move(unit)});
    }
}

double ReportedValue(const std::string& name) {
    const auto& figures = Reported();
    auto it = std::find_if(figures.begin(), figures.end(), [&](const Figure& f) { return f.name == name; });
    return it == figures.end() ? 0 : it->value;
}

bool RegisterFigures(std::string name, std::function<void()> measure) {
    Measures()[std::move(name)] = std::move(measure);
    return true;
}

void RunFigures(const std::string& filter) {
    for (auto& [name, measure] : Measures())
        if (filter.empty() || name.find(filter) != std::string::npos) measure();
}

void PrintFigures(std::ostream& out) {
    for (const Figure& f : Reported()) {
        char value[64];
        // Four significant digits: 0.123456 prints as 0.1235, and 123456 as 1.235e+05.
        std::snprintf(value, sizeof value, "%.4g", f.value);
        out << f.name << ": " << value << (f.unit.empty() ? "" : " ") << f.unit << "\n";
    }
    out.flush();
}

double Median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    auto mid = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    // Places only the middle element: for 4, 1, 3, 2 mid is index 2, giving 3.
    std::nth_element(samples.begin(), mid, samples.end());
    return *mid;
}

}  // namespace sv::bench
