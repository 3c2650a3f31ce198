/*
 * Runs each command through one path, process, which updates the modes and tracked positions and
 * records replacements in an Edit. Rewriting returns the edited text, while following throws the
 * edit away and keeps only the new state. File and board positions are tracked side by side,
 * because adjustments make them differ. As every command builds on the state left by the one
 * before, commands must come in file order and once each.
 */
#include "serial/MoveRewriter.h"

#include <cmath>

#include "serial/Serial.h"

using gcode::Edit;
using gcode::formatNumber;
using gcode::Line;
using gcode::Word;

namespace {

// Rewritten values are narrowed to single precision before they are formatted.
double narrowed(double value) {
    return static_cast<float>(value);
}

// The offset counts hundredths: 25 raises a Z of 0.2 to 0.45.
double offsetZ(double z, int zOffset) {
    return narrowed(narrowed(zOffset / 100.0) + z);
}

// An adjusted value that single precision cannot hold ("F1e38" at speed 999) is not written: the
// word goes out as the file has it.
bool writable(double value) {
    return std::isfinite(value);
}

// An unchanged value is not reformatted, so a spelling such as "F1500.0" survives.
void replaceIfChanged(Edit& edit, const Word& word, double value) {
    if (value != word.value) edit.replace(word, formatNumber(value));
}

}  // namespace

void MoveRewriter::Axis::set(std::string_view written, double v) {
    known = true;
    value = v;
    text.assign(written);
}

// A relative step on an axis whose position is unknown has no base to add to, so the axis stays
// unknown until an absolute value sets it.
void MoveRewriter::Axis::add(double delta) {
    if (known) set(value + delta);
}

std::string MoveRewriter::rewrite(std::string_view command, const PrintingAdjust& adjust) {
    const Line line(command);
    Edit edit(command);
    process(line, adjust, edit);
    return edit.empty() ? std::string(command) : edit.result();
}

void MoveRewriter::follow(std::string_view command) {
    const Line line(command);
    Edit unused(command);
    process(line, PrintingAdjust{}, unused);
}

void MoveRewriter::alignExtruder() {
    boardE_ = fileE_;
    eDiverged_ = false;
}

void MoveRewriter::process(const Line& line, const PrintingAdjust& adjust, Edit& edit) {
    const Word* command = line.command();
    if (!command) return;
    if (line.isM(82)) relativeE_ = false;
    if (line.isM(83)) relativeE_ = true;
    if (command->letter != 'G') return;
    if (line.isG(90) || line.isG(91)) {
        // G90 and G91 switch the extruder too, so an M83 has to come after a G90 to keep extrusion
        // relative.
        relativeMoves_ = relativeE_ = line.isG(91);
        return;
    }
    if (line.isG(28)) return home(line);
    if (const Word* f = line.find('F')) feed(*f, adjust.speed, edit);
    if (line.isG(92)) return declare(line, adjust.flow, edit);
    if (!line.isG(0) && !line.isG(1) && !line.isG(2) && !line.isG(3)) return;
    if (const Word* e = line.find('E')) extrude(*e, adjust.flow, edit);
    // The move comes last because it may append a Z, and whether that fits depends on the length
    // left by the F and E edits.
    move(line, adjust.zOffset, edit);
}

void MoveRewriter::feed(const Word& f, int speed, Edit& edit) {
    // Holds the file's own rate if the scaled one cannot be written, so lastF_ matches what goes
    // out. At speed 150, F1800 becomes 2700.
    lastF_ = f.value;
    if (speed == 100) return;
    const double scaled = narrowed(f.value * speed / 100.0);
    if (!writable(scaled)) return;
    lastF_ = scaled;
    replaceIfChanged(edit, f, lastF_);
}

void MoveRewriter::extrude(const Word& e, int flow, Edit& edit) {
    if (relativeE_) {
        double out = flow == 100 ? e.value : narrowed(e.value * flow / 100.0);
        if (!writable(out)) out = e.value;
        replaceIfChanged(edit, e, out);
        fileE_ += e.value;
        boardE_ += out;
        eDiverged_ = eDiverged_ || out != e.value;
        return;
    }
    // After a divergence even flow 100 needs the calculation below. With both positions at 10, E12
    // at flow 150 sends the board to 13; E13 at flow 100 then has to go out as 14, since 13 would
    // extrude nothing.
    if (flow == 100 && !eDiverged_) {
        fileE_ = boardE_ = e.value;
        return;
    }
    // The board extrudes the file's step, scaled by the flow of this move.
    const double boardE = boardE_ + (e.value - fileE_) * flow / 100.0;
    fileE_ = e.value;
    if (!writable(narrowed(boardE))) {
        // The word goes out as written, so the board's position becomes the file's, which was
        // stored just above.
        alignExtruder();
        return;
    }
    boardE_ = boardE;
    eDiverged_ = true;
    // Only the written number is narrowed; boardE_ keeps double precision, so rounding does not
    // add up over many moves.
    replaceIfChanged(edit, e, narrowed(boardE_));
}

void MoveRewriter::declare(const Line& line, int flow, Edit& edit) {
    if (const Word* x = line.find('X')) x_.set(line.valueText(*x), x->value);
    if (const Word* y = line.find('Y')) y_.set(line.valueText(*y), y->value);
    if (const Word* z = line.find('Z')) {
        fileZ_.set(line.valueText(*z), z->value);
        boardZ_ = fileZ_;
    }
    const Word* e = line.find('E');
    if (!e) return;
    fileE_ = e->value;
    // The declared position is scaled like a step: at flow 110, G92 E100 tells the board 110, and
    // a following E101 goes out as 111.1.
    const double scaled = narrowed(e->value * flow / 100.0);
    eDiverged_ = flow != 100 && writable(scaled);
    boardE_ = eDiverged_ ? scaled : e->value;
    replaceIfChanged(edit, *e, boardE_);
}

void MoveRewriter::move(const Line& line, int zOffset, Edit& edit) {
    for (auto [letter, axis] : {std::pair{'X', &x_}, std::pair{'Y', &y_}}) {
        const Word* word = line.find(letter);
        if (!word) continue;
        if (relativeMoves_)
            axis->add(word->value);
        else
            axis->set(line.valueText(*word), word->value);
    }
    if (const Word* z = line.find('Z')) {
        if (relativeMoves_) {
            // A relative step carries no offset; both heights move by the same amount.
            fileZ_.add(z->value);
            boardZ_.add(z->value);
        } else if (zOffset == 0 || !writable(offsetZ(z->value, zOffset))) {
            fileZ_.set(line.valueText(*z), z->value);
            boardZ_ = fileZ_;
        } else {
            fileZ_.set(line.valueText(*z), z->value);
            boardZ_.set(offsetZ(z->value, zOffset));
            edit.replace(*z, boardZ_.text);
        }
        return;
    }
    // A changed offset reaches the board at once, on the next move; a move before the file's
    // first absolute Z keeps its height.
    if (!line.isG(1) || relativeMoves_ || zOffset == 0 || !fileZ_.known) return;
    const double z = offsetZ(fileZ_.value, zOffset);
    const std::string tail = " Z" + formatNumber(z);
    // When the longer command would not fit, the Z is left out and boardZ_ keeps the height the
    // board really has.
    if (!writable(z) || edit.size() + tail.size() > Serial::MAX_COMMAND_SIZE) return;
    edit.append(tail);
    boardZ_.set(z);
}

void MoveRewriter::home(const Line& line) {
    const std::string_view text = line.text();
    const std::size_t after = line.command()->valueEnd;
    // Searches the raw text behind the command number, so an axis letter without a value counts.
    // "G28 X" forgets X alone, a bare G28 forgets all three, and a forgotten axis stays unknown
    // until an absolute value sets it.
    auto named = [&](char axis) { return text.find(axis, after) != std::string_view::npos; };
    const bool any = named('X') || named('Y') || named('Z');
    if (!any || named('X')) x_.forget();
    if (!any || named('Y')) y_.forget();
    if (!any || named('Z')) {
        fileZ_.forget();
        boardZ_.forget();
    }
}
