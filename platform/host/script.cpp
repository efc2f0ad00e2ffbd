/*
 * Turns the text of an input script into a list of ScriptAction records, or into one message for
 * the first bad line. Text goes through in one pass: parse_script cuts it into lines, tokenize
 * splits a line into words, strings, ids and dialog names, and parse_action checks those tokens
 * against the grammar of the line's verb. Nothing is shared between lines but the result being
 * built, so a line's meaning depends on that line alone. Words quoted in messages are shortened by
 * cut_word, and the finished message is escaped by printable. Running the actions is left to the
 * caller.
 */
#include "script.h"

#include <cctype>
#include <charconv>

#include "files.h"

namespace host {

namespace {

// Load limit, 1,048,576 bytes. It is applied only when reading a file; parse_script itself takes
// text of any length.
constexpr size_t kMaxScriptBytes = 1 << 20;

// One line split into words: bare words and quoted strings, comment removed.
struct Token {
    // The content alone: surrounding quotes and the leading '#' are gone and escapes are resolved,
    // so only the flags below tell "41" in quotes from #41 or a bare 41.
    std::string text;
    bool quoted = false;
    bool id = false;    // #digits: `text` holds the digits
    bool name = false;  // #Name after "wait dialog": `text` holds the name
};

// Appends the line's tokens to `out`. A blank or comment-only line succeeds with no tokens; on
// false `out` may still hold the tokens before the bad one. '\r' counts as a blank, which lets
// files with CRLF line ends through.
bool tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#' && !out.empty() && i + 1 < line.size() &&
                   std::isdigit(static_cast<unsigned char>(line[i + 1]))) {
            // "#41" after the verb names a resource id; anywhere else '#' starts a comment.
            Token t;
            t.id = true;
            for (++i; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i) t.text += line[i];
            // The digits must end at a blank, the line's end or '#', so #41x is an error instead
            // of an id followed by a stray word.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
                error = "an id is '#' and digits, e.g. #264";
                return false;
            }
            out.push_back(std::move(t));
        } else if (c == '#' && out.size() == 2 && !out[0].quoted && out[0].text == "wait" &&
                   !out[1].quoted && out[1].text == "dialog" && i + 1 < line.size() &&
                   std::isalpha(static_cast<unsigned char>(line[i + 1]))) {
            // "#StartupBox" after "wait dialog" names a dialog as its capture does.
            Token t;
            t.name = true;
            // The branch condition has already checked that a letter follows the '#', so a name is
            // never empty.
            for (++i; i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r';
                 ++i) {
                const char d = line[i];
                // Leaves the '#' for the outer loop, which takes it as a comment, or as an id if a
                // digit follows.
                if (d == '#') break;
                if (!std::isalnum(static_cast<unsigned char>(d)) && d != '-' && d != '_' &&
                    d != '.') {
                    error =
                        "a dialog name is '#' and the name in its capture's file, e.g. #StartupBox";
                    return false;
                }
                t.text += d;
            }
            out.push_back(std::move(t));
        } else if (c == '#') {
            // Drops the rest of the line. A '#' before any token always lands here, so a line
            // starting with #41 is a comment.
            break;
        } else if (c == '"') {
            Token t;
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // A backslash as the line's last character escapes nothing; `closed` stays
                    // false and the string is reported as unterminated.
                    if (i >= line.size()) break;
                    char e = line[i++];
                    if (e != '"' && e != '\\') {
                        error = std::string("unknown escape \\") + e +
                                " in string (only \\\" and \\\\)";
                        return false;
                    }
                    t.text += e;
                } else {
                    t.text += d;
                }
            }
            if (!closed) {
                error = "unterminated string";
                return false;
            }
            // Without this check "a""b" would pass as two strings.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                line[i] != '#') {
                error = "missing space after string";
                return false;
            }
            out.push_back(std::move(t));
        } else {
            Token t;
            // A '#' ends a bare word without a blank before it: click#264 gives the word click and
            // then the id 264.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#') {
                if (line[i] == '"') {
                    error = "quote inside a word";
                    return false;
                }
                t.text += line[i++];
            }
            out.push_back(std::move(t));
        }
    }
    return true;
}

// Parses a whole non-negative decimal int; ids go through it too. The end-pointer test rejects
// trailing characters such as 5s, from_chars itself rejects an empty string, a leading '+' and
// overflow, and `out` is left alone on failure.
bool parse_ms(const std::string& s, int& out) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < 0) return false;
    out = v;
    return true;
}

// Parses one line's tokens into an action; false with `error` on a bad line.
bool parse_action(const std::vector<Token>& t, ScriptAction& a, std::string& error) {
    using K = ScriptAction::Kind;
    // Needs at least one token; parse_script skips empty lines before calling.
    const std::string& verb = t[0].text;
    // Checks that tokens `from` onwards are all quoted and number min to max, then copies them to
    // a.texts. `from` must not exceed t.size(), or the unsigned subtraction would wrap; each
    // caller has made sure of that many tokens.
    auto strings = [&](size_t from, size_t min, size_t max, const char* what) {
        size_t n = t.size() - from;
        if (n < min || n > max) {
            error = std::string(verb) + " takes " + what;
            return false;
        }
        for (size_t i = from; i < t.size(); ++i) {
            if (!t[i].quoted) {
                error = std::string(cut_word(verb)) + ": expected a quoted string, found '" +
                        cut_word(t[i].text) + "'";
                return false;
            }
            a.texts.push_back(t[i].text);
        }
        return true;
    };
    auto no_args = [&](size_t from) {
        if (t.size() > from) {
            error = std::string(verb) + " takes no arguments";
            return false;
        }
        return true;
    };
    // Tested before the verbs are compared, since a quoted "menu" has the same text as the bare
    // word.
    if (t[0].quoted) {
        error = "expected an action, found a string";
        return false;
    }
    if (verb == "menu") {
        a.kind = K::Menu;
        return strings(1, 1, 16, "one or more quoted item texts");
    }
    if (verb == "key") {
        a.kind = K::Key;
        if (t.size() != 2 || t[1].quoted) {
            error = "key takes one key name, e.g. key Ctrl+R";
            return false;
        }
        std::string e;
        if (!parse_key(t[1].text, a.key, &e)) {
            error = e;
            return false;
        }
        return true;
    }
    if (verb == "type") {
        a.kind = K::Type;
        return strings(1, 1, 1, "one quoted string");
    }
    // One quoted text or one #id: what `click` and `wait dialog` name.
    auto text_or_id = [&](size_t at, const char* what) {
        // An id counts only as the last token; with anything after it the line falls through to
        // `strings`, which rejects it.
        if (t.size() == at + 1 && t[at].id) {
            int v = 0;
            // The tokenizer let only digits through, so parse_ms can fail here only by overflow.
            // 65535 is the largest id accepted.
            if (!parse_ms(t[at].text, v) || v > 65535) {
                error = std::string(verb) + ": id #" + cut_word(t[at].text) + " is out of range";
                return false;
            }
            a.id = v;
            // Keeps the digits as written: #0041 sets id 41 and the text "#0041".
            a.texts.push_back("#" + t[at].text);
            return true;
        }
        return strings(at, 1, 1, what);
    };
    if (verb == "click") {
        a.kind = K::Click;
        return text_or_id(1, "one quoted button text or a control id, e.g. #264");
    }
    if (verb == "wait") {
        // The size test comes first because t[1] is read in the same condition and below.
        if (t.size() < 2 || t[1].quoted) {
            error = "wait takes 'dialog \"CAPTION\"' or 'idle'";
            return false;
        }
        if (t[1].text == "dialog") {
            a.kind = K::WaitDialog;
            if (t.size() == 3 && t[2].name) {
                a.name = t[2].text;
                a.texts.push_back("#" + t[2].text);
                return true;
            }
            return text_or_id(2, "one quoted caption or a dialog id (e.g. #41) after 'wait dialog'");
        }
        if (t[1].text == "idle") {
            a.kind = K::WaitIdle;
            return no_args(2);
        }
        error = "wait takes 'dialog \"CAPTION\"' or 'idle', not '" + cut_word(t[1].text) + "'";
        return false;
    }
    if (verb == "screenshot") {
        a.kind = K::Screenshot;
        // texts[0] exists only once `strings` has succeeded, so the empty-name test must follow
        // it.
        if (!strings(1, 1, 1, "one quoted file name")) return false;
        if (a.texts[0].empty()) {
            error = "screenshot needs a file name";
            return false;
        }
        return true;
    }
    if (verb == "sleep") {
        a.kind = K::Sleep;
        if (t.size() != 2 || t[1].quoted || !parse_ms(t[1].text, a.ms)) {
            error = "sleep takes a number of milliseconds";
            return false;
        }
        return true;
    }
    if (verb == "size" || verb == "move") {
        // Two whole numbers; a size out of the platform's range is clamped when it runs.
        a.kind = verb == "size" ? K::Size : K::Move;
        int v[2] = {0, 0};
        bool ok = t.size() == 3;
        // `ok` starts as the token count test, so t[1] and t[2] are read only when they exist.
        for (size_t i = 1; ok && i < 3; ++i) {
            const std::string& s = t[i].text;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v[i - 1]);
            // Both bounds are exclusive: -32767 to 32767 passes. Negative numbers are accepted for
            // size as well as move.
            ok = !t[i].quoted && !t[i].id && !s.empty() && ec == std::errc() &&
                 end == s.data() + s.size() && v[i - 1] > -32768 && v[i - 1] < 32768;
        }
        if (!ok) {
            error =
                verb == "size"
                    ? "size takes the client's width and height in pels, e.g. size 136 160"
                    : "move takes the window's left and top on the screen in pels, e.g. move 40 30";
            return false;
        }
        a.x = v[0];
        a.y = v[1];
        return true;
    }
    if (verb == "quit") {
        a.kind = K::Quit;
        return no_args(1);
    }
    error = "unknown action '" + cut_word(verb) + "'";
    return false;
}

}  // namespace

// All or nothing: the first bad line discards the actions gathered so far, so a caller never gets
// half a script.
ParsedScript parse_script(std::string_view text, std::string_view file_name) {
    ParsedScript r;
    int line_no = 0;
    size_t pos = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;  // a UTF-8 byte-order mark
    // `<=` lets empty text, and the empty piece after a final newline, pass as one last blank
    // line. `pos` is at most text.size(), where substr still returns an empty view instead of
    // throwing.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        ++line_no;
        std::vector<Token> tokens;
        std::string error;
        ScriptAction a;
        a.line = line_no;
        if (!tokenize(line, tokens, error) ||
            (!tokens.empty() && !parse_action(tokens, a, error))) {
            r.ok = false;
            r.actions.clear();
            // The error can quote bytes of the script, so it is escaped along with the file name.
            r.error = printable(file_name) + ":" + std::to_string(line_no) + ": " + printable(error);
            return r;
        }
        // Blank and comment lines add no action but have been counted, so line numbers match the
        // file.
        if (!tokens.empty()) r.actions.push_back(std::move(a));
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    r.ok = true;
    return r;
}

ParsedScript load_script(const std::string& path) {
    FileText f = read_regular_file(path, kMaxScriptBytes);
    if (f.status != ReadStatus::Ok) {
        // `ok` keeps its default of false, and the message has no line number since no line was
        // read.
        ParsedScript r;
        r.error = printable(path) + ": cannot open the script (" + f.error + ")";
        return r;
    }
    return parse_script(f.text, path);
}

std::string printable(std::string_view s) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    // Two hex digits, high half first: byte 0x07 becomes \x07.
    auto escape = [&](unsigned char c) {
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
    };
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7F) {
            // Doubled so that a backslash in the text can't be mistaken for the start of an escape
            // written here.
            if (c == '\\') out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            switch (c) {
                case '\t': out += "\\t"; break;
                case '\r': out += "\\r"; break;
                case '\n': out += "\\n"; break;
                case 0x1B: out += "\\e"; break;
                default: escape(c);
            }
            ++i;
            continue;
        }
        // A whole UTF-8 sequence (shortest form, no surrogates, no C1 control) passes.
        size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        // The length test keeps the reads of s[i + k] inside the text when a sequence is cut off
        // at its end.
        bool ok = n != 0 && i + n <= s.size();
        for (size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (ok) {
            // The second byte settles what the lead byte can't: C2 below A0 is a C1 control (C2 9B
            // is U+009B), E0 below A0 and F0 below 90 are overlong forms, ED from A0 up is a
            // surrogate, and F4 from 90 up lies beyond U+10FFFF.
            const unsigned char d = static_cast<unsigned char>(s[i + 1]);
            if ((c == 0xC2 && d < 0xA0) || (c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0) ||
                (c == 0xF0 && d < 0x90) || (c == 0xF4 && d >= 0x90))
                ok = false;
        }
        if (!ok) {
            // Escapes one byte and moves on by one, so the bytes after it are judged afresh: E2 41
            // gives \xe2 and then a plain A.
            escape(c);
            ++i;
            continue;
        }
        out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

std::string cut_word(std::string_view word) {
    constexpr size_t kMax = 40;
    if (word.size() <= kMax) return std::string(word);
    // word[40] exists because the word is longer than 40 bytes. The cut moves back while it would
    // fall on a continuation byte: with a three-byte character at bytes 39 to 41, n drops to 39
    // and the character is left out whole.
    size_t n = kMax;
    while (n > 0 && (static_cast<unsigned char>(word[n]) & 0xC0) == 0x80) --n;
    // The count is of the full word, not of the part left out.
    return std::string(word.substr(0, n)) + "... (" + std::to_string(word.size()) + " bytes)";
}

// Returns string literals, so the pointer stays valid and must not be freed.
const char* action_name(ScriptAction::Kind kind) {
    using K = ScriptAction::Kind;
    switch (kind) {
        case K::Menu:
            return "menu";
        case K::Key:
            return "key";
        case K::Type:
            return "type";
        case K::Click:
            return "click";
        case K::WaitDialog:
            return "wait dialog";
        case K::WaitIdle:
            return "wait idle";
        case K::Screenshot:
            return "screenshot";
        case K::Sleep:
            return "sleep";
        case K::Size:
            return "size";
        case K::Move:
            return "move";
        case K::Quit:
            return "quit";
    }
    // Reached only by a value that is none of the enumerators; a new Kind needs its own case above
    // or it prints as this.
    return "?";
}

}  // namespace host
