// Frames of play in the browser, measured as the native volley benchmark measures them; the
// figures go to the console as "NAME: value ms": web_frame_ms_p99_40balls_x3, and the work of a
// frame of a 44-ball volley, web_frame_work_ms_p99_44balls (tests/web/bench.mjs runs the page with
// the CPU slowed four times for its _cpu4x figure). The page's code is compiled by the browser in
// tiers while it runs, so one volley warms it up before the measured ones (a player's page has
// played for a while too).
#include <iostream>

#include "Figures.h"
#include "GameVolley.h"

int main() {
    sv::LauncherPrefabs::RegisterLayers();
    sv::bench::RealCaseFrameMs();
    sv::bench::ReportFigure("web_frame_ms_p99_40balls_x3",
                            sv::bench::Percentile(sv::bench::RealCaseFrameMs(), 0.99), "ms");
    sv::bench::ReportFigure("web_frame_work_ms_p99_44balls",
                            sv::bench::Percentile(sv::bench::RealCaseFrameMs(44), 0.99), "ms");
    sv::bench::PrintFigures(std::cout);
    return 0;
}
