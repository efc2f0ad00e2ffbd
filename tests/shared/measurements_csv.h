// Reads the measurements.csv a program writes with --measure: one record a
// line, the columns of host::kCsvColumns, fields quoted where they hold a
// comma or a quote.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

struct MeasuredLoop {
    int multiplier = 0, command = 0, row = 0;
    std::string test, section, label;
    uint32_t calls = 0;       // the count the program divided by
    uint64_t elapsed_ns = 0;  // between the loop's two stamps
};

inline std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += '"', i++;
            else if (c == '"')
                quoted = false;
            else
                fields.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The records in file order; a line that does not have the 13 columns ends
// the list (the caller compares what it got with what it expected).
inline std::vector<MeasuredLoop> ParseMeasurements(const std::string& csv) {
    std::vector<MeasuredLoop> loops;
    size_t start = csv.find('\n');  // after the column names
    while (start != std::string::npos && start + 1 < csv.size()) {
        size_t end = csv.find('\n', start + 1);
        std::vector<std::string> f = SplitCsvLine(csv.substr(start + 1, end - start - 1));
        if (f.size() != 13) break;
        MeasuredLoop m;
        m.multiplier = atoi(f[2].c_str());
        m.command = atoi(f[4].c_str());
        m.test = f[5];
        m.section = f[6];
        m.row = atoi(f[7].c_str());
        m.label = f[8];
        m.calls = (uint32_t)strtoul(f[9].c_str(), nullptr, 10);
        m.elapsed_ns = strtoull(f[10].c_str(), nullptr, 10);
        loops.push_back(m);
        start = end;
    }
    return loops;
}

// The commands of the records in order, each run of equal ones once.
inline std::vector<int> CommandsInOrder(const std::vector<MeasuredLoop>& loops) {
    std::vector<int> commands;
    for (const MeasuredLoop& m : loops)
        if (commands.empty() || commands.back() != m.command) commands.push_back(m.command);
    return commands;
}
