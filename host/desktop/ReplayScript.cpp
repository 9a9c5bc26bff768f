/*
 * Turns replay text into timed input events and back. load() hands a file's text to parse(), which
 * queues a Line for each line that parseLine() accepts; takeDue() then pops events off the front
 * as the game's frames and clock advance. ReplayRecorder goes the other way: it builds a Line from
 * a live event and writes what format() makes of it. Both directions must agree on the vocabulary,
 * so a new word or escape needs its counterpart in the reading and the writing code.
 */
#include "host/desktop/ReplayScript.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {
using engine::InputEvent;
using Kind = InputEvent::Kind;

// A second of the game's clock lasts 60 frames; an event due at a time is not a hair late.
constexpr double kTimeSlack = 1e-6;

// Serves both directions: parseLine() finds a kind by its word, and isTouch() asks whether a
// kind's word is listed. Words in this table are followed by an id and two coordinates.
const std::map<std::string, Kind>& touchWords() {
    static const std::map<std::string, Kind> words{{"down", Kind::TouchDown},
                                                   {"move", Kind::TouchMove},
                                                   {"up", Kind::TouchUp},
                                                   {"cancel", Kind::TouchCancel}};
    return words;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new Kind.
const char* wordOf(Kind kind) {
    switch (kind) {
    case Kind::TouchDown:
        return "down";
    case Kind::TouchMove:
        return "move";
    case Kind::TouchUp:
        return "up";
    case Kind::TouchCancel:
        return "cancel";
    case Kind::Back:
        return "back";
    case Kind::Text:
        return "text";
    case Kind::DeleteBackward:
        return "delete";
    }
    return "back";
}

bool isTouch(Kind kind) {
    return touchWords().count(wordOf(kind)) != 0;
}

// A backslash before any other character, or at the end, stays as it is. Both characters of a pair
// are consumed together, so a, backslash, backslash, n becomes a, backslash, n and not a line
// feed.
std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A raw line feed would end the script line, and a raw backslash could be read as the start of a
// pair, so each is written as two characters.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

// One line of the script; nothing when it is not one.
std::optional<ReplayScript::Line> parseLine(const std::string& text) {
    std::istringstream in(text);
    std::string clock;
    std::string word;
    ReplayScript::Line line;
    if (!(in >> clock))
        return std::nullopt;
    if (clock == "frame") {
        if (!(in >> line.frame) || line.frame < 0)
            return std::nullopt;
    } else if (clock == "time") {
        line.byFrame = false;
        // An infinite or NaN time would never come due and would block every line behind it in
        // takeDue().
        if (!(in >> line.seconds) || !std::isfinite(line.seconds) || line.seconds < 0)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!(in >> word))
        return std::nullopt;
    InputEvent& event = line.event;
    const auto touchWord = touchWords().find(word);
    if (touchWord != touchWords().end()) {
        event.kind = touchWord->second;
        if (!(in >> event.id >> event.location.x >> event.location.y) ||
            !std::isfinite(event.location.x) || !std::isfinite(event.location.y))
            return std::nullopt;
    } else if (word == "back") {
        event.kind = Kind::Back;
    } else if (word == "delete") {
        event.kind = Kind::DeleteBackward;
    } else if (word == "text") {
        event.kind = Kind::Text;
        // The text is everything after the one space that follows the word.
        std::size_t from = in.eof() ? text.size() : std::size_t(in.tellg());
        // Only one space is dropped, so further ones belong to the text. When the word ends the
        // line, the stream is at its end and has no position to give; `from` is then the line's
        // length and the text is empty.
        if (from < text.size() && text[from] == ' ')
            ++from;
        event.text = unescape(text.substr(from));
        return line;
    } else {
        return std::nullopt;
    }
    std::string extra;
    // Leftover words make the whole line invalid: `frame 20 back 3` is refused. Typed text has
    // returned before this, since its spaces are content.
    if (in >> extra)
        return std::nullopt;
    return line;
}
} // namespace

std::optional<ReplayScript> ReplayScript::load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A folder opens as a file here and reads as empty.
    std::error_code error;
    if (!file || std::filesystem::is_directory(path, error)) {
        engine::log("replay: cannot read %s", path.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str());
}

ReplayScript ReplayScript::parse(const std::string& text) {
    ReplayScript script;
    std::istringstream in(text);
    std::string raw;
    // Blank and comment lines are counted too, so a logged number matches the line in an editor.
    for (int number = 1; std::getline(in, raw); ++number) {
        // The file is read in binary, so CRLF line ends keep their carriage return, which would
        // otherwise become part of a typed text.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const std::size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#')
            continue;
        std::optional<Line> line = parseLine(raw.substr(first));
        if (line)
            script.lines_.push_back(*line);
        else
            engine::log("replay: line %d not understood, skipped: %s", number, raw.c_str());
    }
    return script;
}

// Touch 0 going down at (79, 252) for frame 12 gives `frame 12 down 0 79 252`: %g drops the
// trailing zeros. Times are rounded to four decimals.
std::string ReplayScript::format(const Line& line) {
    char when[48];
    if (line.byFrame)
        std::snprintf(when, sizeof when, "frame %ld", line.frame);
    else
        std::snprintf(when, sizeof when, "time %.4f", line.seconds);
    const InputEvent& event = line.event;
    std::string out = when;
    out += ' ';
    out += wordOf(event.kind);
    if (isTouch(event.kind)) {
        char where[96];
        std::snprintf(where, sizeof where, " %d %g %g", event.id, double(event.location.x),
                      double(event.location.y));
        out += where;
    } else if (event.kind == Kind::Text) {
        out += ' ';
        out += escape(event.text);
    }
    return out;
}

// Stops at the first line that is not due, so no line overtakes an earlier one: if `frame 14` is
// written before `frame 12`, both come out at frame 14. Frames compare with >=, so an event whose
// frame number was passed over is still delivered. The slack lets a clock at 0.4999995 satisfy
// `time 0.5`.
std::vector<InputEvent> ReplayScript::takeDue(long frame, double seconds) {
    std::vector<InputEvent> due;
    while (!lines_.empty()) {
        const Line& next = lines_.front();
        const bool isDue =
            next.byFrame ? frame >= next.frame : seconds + kTimeSlack >= next.seconds;
        if (!isDue)
            break;
        // The event is copied out first, because pop_front() destroys the line that `next` refers
        // to.
        due.push_back(next.event);
        lines_.pop_front();
    }
    return due;
}

ReplayRecorder::ReplayRecorder(const std::string& path, bool byFrame)
    : path_(path), byFrame_(byFrame) {
    // Mode "w" empties a recording already at this path.
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        engine::log("record: cannot write %s (%s); this session is not recorded", path.c_str(),
                    std::strerror(errno));
        // This flag is what keeps write() from using the null file_.
        failed_ = true;
        return;
    }
    // The leading # makes parse() skip this header on replay.
    write("# hue-chain replay: frame N | time S, then down|move|up|cancel ID X Y, back,"
          " text TEXT or delete\n");
}

ReplayRecorder::~ReplayRecorder() {
    if (file_)
        std::fclose(file_);
}

// Both clocks are filled in, but format() writes only the one that byFrame_ selects.
void ReplayRecorder::record(long frame, double seconds, const InputEvent& event) {
    ReplayScript::Line line;
    line.byFrame = byFrame_;
    line.frame = frame;
    line.seconds = seconds;
    line.event = event;
    write(ReplayScript::format(line) + "\n");
}

void ReplayRecorder::write(const std::string& text) {
    // A failure is final: later lines are neither written nor logged, so the file never resumes
    // after a gap.
    if (failed_)
        return;
    // Flushed line by line, so a full disk shows at the line it swallowed.
    if (std::fputs(text.c_str(), file_) >= 0 && std::fflush(file_) == 0)
        return;
    failed_ = true;
    engine::log("record: cannot write %s (%s); the rest of this session is not recorded",
                path_.c_str(), std::strerror(errno));
}
