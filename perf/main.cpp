// engine_perf's entry: runs the benchmarks with the console reporter, then
// prints every figure beside its references (see anchors.h).
#include <unistd.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <vector>

#include "anchors.h"

namespace {

// Results come in batches, and a label may name a figure that is measured later, so ReportRuns
// only files each time under its benchmark name and Finalize prints the comparisons once all are
// in. The base class still does the normal console output in both.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            bool aggregate = r.run_type == Run::RT_Aggregate;
            if (aggregate && r.aggregate_name != "median") continue;
            // The name is built from function and arguments only, without suffixes such as the
            // iteration count, so that repetitions and their median share one entry and a "run:"
            // reference can match it.
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            // The adjusted time is in the run's own unit and the multiplier is units per second,
            // so 2500 ns becomes 2500 / 1e9 * 1e6 = 2.5 us.
            double us =
                r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e6;
            Entry& e = results_[name];
            if (e.order == 0) {
                e.order = ++count_;
                e.label = r.report_label;
            }
            // Without a median the last repetition counts; once a median is stored, plain runs no
            // longer replace it. Repetitions of 7, 5 and 9 leave 9, and their median then makes it
            // 7.
            if (aggregate || !e.from_median) e.us = us;
            e.from_median |= aggregate;
            if (!r.report_label.empty()) e.label = r.report_label;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        // By name (results_ is a sorted map): families stay together however the runs were
        // interleaved.
        std::vector<std::pair<int, std::string>> order;
        int unmeasured = 0;
        for (auto& [n, e] : results_) order.push_back({0, n});
        std::printf("\n%-44s %10s  %-34s %10s %7s\n", "figure", "ours us", "reference", "ref us",
                    "ratio");
        for (auto& [o, n] : order) {
            const Entry& e = results_[n];
            std::istringstream in(e.label);
            std::string tok;
            in >> tok;
            if (tok != "vs") continue;
            while (in >> tok) {
                double ref = -1;
                if (tok.rfind("run:", 0) == 0) {
                    auto it = results_.find(tok.substr(4));
                    if (it != results_.end()) ref = it->second.us;
                } else if (const perf::Anchor* a = perf::find_anchor(tok)) {
                    ref = a->us;
                }
                // References without a positive time stay out of the division. A missing run gets
                // a "not run" row, a missing anchor is only counted for the closing note.
                if (ref > 0)
                    std::printf("%-44s %10.3f  %-34s %10.3f %7.2f\n", n.c_str(), e.us, tok.c_str(),
                                ref, e.us / ref);
                else if (tok.rfind("run:", 0) == 0)
                    std::printf("%-44s %10.3f  %-34s %10s %7s\n", n.c_str(), e.us, tok.c_str(),
                                "not run", "-");
                else
                    ++unmeasured;
            }
        }
        std::printf("(ratio = our time / reference time; below 1.00 is faster)\n");
        if (unmeasured)
            std::printf(
                "(%d comparisons with the X server left out: it was not measured in this\n"
                " run; perf/compare-xvfb.sh measures it beside us)\n",
                unmeasured);
    }

  private:
    struct Entry {
        int order = 0;
        double us = 0;
        bool from_median = false;
        std::string label;
    };
    std::map<std::string, Entry> results_;
    int count_ = 0;
};

// A reporter made here does not see --benchmark_color, so it is read from
// the command line: "auto" (the default) is colour on a terminal only.
benchmark::ConsoleReporter::OutputOptions ConsoleOptions(int argc, char** argv) {
    std::string color = "auto";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--benchmark_color=", 0) == 0) color = a.substr(18);
    }
    // Any value other than the four listed turns colour on, and the last such flag on the command
    // line wins.
    bool on = color == "auto"
                  ? isatty(STDOUT_FILENO) != 0
                  : !(color == "false" || color == "no" || color == "0" || color == "off");
    return on ? benchmark::ConsoleReporter::OO_ColorTabular
              : benchmark::ConsoleReporter::OO_Tabular;
}

}  // namespace

int main(int argc, char** argv) {
    // This must come before Initialize, which removes the flags it recognises from argv, the
    // colour flag among them.
    const auto options = ConsoleOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
