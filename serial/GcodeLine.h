#pragma once
// G-code lines as the print engine reads them: the command without its comment, and its words
// (a letter and the number right after it) with their place in the text, so that a value can be
// rewritten without touching the bytes around it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gcode {

// The longest command the engine sends to the board.
constexpr std::size_t kMaxCommandLength = 50;

// How every number the engine writes into a command is formatted: printf's %g, six significant
// digits (1200, 0.45, 1.35802, 1.5e+06).
std::string formatNumber(double value);

// The command of a file line: the text before the first ';', without white space around it.
// hadComment tells whether there was a ';'.
std::string_view commandOf(std::string_view line, bool* hadComment = nullptr);

// The text after the first key in code up to the next blank (empty when a blank follows at
// once); nothing when key does not occur. "G1 X10 F1200" gives "1200" for "F".
std::optional<std::string_view> textAfter(std::string_view code, std::string_view key);

// A finite decimal number as written in G-code ("10", "-3.5", ".5", "1.5e+06"), or nothing.
std::optional<double> parseNumber(std::string_view text);

struct Word {
    char letter;
    std::size_t valueBegin;  // the number's text within the line
    std::size_t valueEnd;
    double value;
};

// A command's words; a word whose number overflows a double ("E1e309") is not one of them.
class Line {
public:
    explicit Line(std::string_view text);

    std::string_view text() const { return text_; }
    // The command word: the first word that is not a line number ("N15 G1 X5" gives G1).
    const Word* command() const { return command_ < 0 ? nullptr : &words_[command_]; }
    bool isG(int number) const { return isCommand('G', number); }
    bool isM(int number) const { return isCommand('M', number); }
    // The first word with this letter after the command.
    const Word* find(char letter) const;
    std::string_view valueText(const Word& word) const {
        return text_.substr(word.valueBegin, word.valueEnd - word.valueBegin);
    }

private:
    bool isCommand(char letter, int number) const;

    std::string_view text_;
    std::vector<Word> words_;
    int command_ = -1;
};

// A copy of text with some word values replaced; edits must not overlap.
class Edit {
public:
    explicit Edit(std::string_view text) : text_(text) {}
    void replace(const Word& word, std::string value) { edits_.push_back({&word, std::move(value)}); }
    void append(std::string tail) { tail_ += tail; }
    bool empty() const { return edits_.empty() && tail_.empty(); }
    // The length of the result.
    std::size_t size() const;
    std::string result() const;

private:
    struct Replacement {
        const Word* word;
        std::string value;
    };
    std::string_view text_;
    std::vector<Replacement> edits_;
    std::string tail_;
};

}  // namespace gcode
