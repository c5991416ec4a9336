// Frames of play in the browser, measured as the native volley benchmark measures them; the
// figure goes to the console as "web_frame_ms_p99_40balls_x3: value ms". The page's code is
// compiled by the browser in tiers while it runs, so one volley warms it up before the measured one
// (a player's page has played for a while too).
#include <iostream>

#include "Figures.h"
#include "GameVolley.h"

int main() {
    sv::LauncherPrefabs::RegisterLayers();
    sv::bench::RealCaseFrameMs();
    sv::bench::ReportFigure("web_frame_ms_p99_40balls_x3",
                            sv::bench::Percentile(sv::bench::RealCaseFrameMs(), 0.99), "ms");
    sv::bench::PrintFigures(std::cout);
    return 0;
}
