#pragma once
// The in-print adjustments kept for power-off resume, the record resume_printdetail_file in
// internal storage: eight lines, each a decimal integer and a line feed (set_flag, speed, flow,
// zoffset, plate, extruder, 0, 0).

struct _printcfg_t {
    int speed;     // percent
    int flow;      // percent
    int plate;     // platform target, degrees Celsius
    int extruder;  // nozzle target, degrees Celsius
    int zoffset;   // hundredths of a millimetre
    int set_flag;  // 1 once the in-print parameters dialog saved adjustments, 0 after a clear
};

// Fills cfg from the record: 0, or -1 when there is no record (cfg untouched). A line that is
// missing or holds no number takes the value a clear writes, so a damaged record never asks for a
// 0 degree target.
int printdetail_read_config(_printcfg_t* cfg);
// Always 0; a failed write is logged.
int printdetail_write_config(const _printcfg_t* cfg);
// Writes the cleared record: 0, 100, 100, 0, 60, 210, 0, 0.
void printdetail_clear_config();
