/*
 * Runs script text through the parser and checks the list of actions it yields, or the single
 * error with file name and line number. Most tests pass the text as a string together with a
 * made-up file name; the loading tests go through real paths to cover missing and special files.
 * The two helpers that shape error messages, one cutting long words and one escaping control
 * bytes, are tested directly as well as through the parser. A failed parse returns no actions, so
 * a caller cannot run the first half of a bad script.
 */
#include "host/script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

namespace {

using K = host::ScriptAction::Kind;

TEST(Script, EveryAction) {
    // Besides the actions, the text holds a comment line, a trailing comment, a blank line,
    // leading spaces, one CR LF ending and a last line without a newline.
    const char* text =
        "# the suite, unattended\n"
        "menu \"BitBlt\" \"Screen/Memory\"   # a comment\n"
        "key Ctrl+R\n"
        "\n"
        "   type \"ravix \\\"#1\\\".txt\\\\\"\n"
        "click \"OK\"\n"
        "wait dialog \"SRCCOPY Bitblts\"\n"
        "wait idle\r\n"
        "screenshot \"after.png\"\n"
        "sleep 500\n"
        "quit";
    auto r = host::parse_script(text, "t.txt");
    ASSERT_TRUE(r.ok) << r.error;
    // Eleven lines give nine actions, since the comment line and the blank line yield none.
    ASSERT_EQ(r.actions.size(), 9u);
    const auto& a = r.actions;
    EXPECT_EQ(a[0].kind, K::Menu);
    EXPECT_EQ(a[0].texts, (std::vector<std::string>{"BitBlt", "Screen/Memory"}));
    EXPECT_EQ(a[0].line, 2);
    EXPECT_EQ(a[1].kind, K::Key);
    EXPECT_EQ(a[1].key, (host::KeyStroke{'R', host::ModCtrl}));
    EXPECT_EQ(a[2].kind, K::Type);
    EXPECT_EQ(a[2].texts[0], "ravix \"#1\".txt\\");
    EXPECT_EQ(a[2].line, 5);
    EXPECT_EQ(a[3].kind, K::Click);
    EXPECT_EQ(a[3].texts[0], "OK");
    EXPECT_EQ(a[4].kind, K::WaitDialog);
    EXPECT_EQ(a[4].texts[0], "SRCCOPY Bitblts");
    // This line ends in CR LF. Were the CR kept, it would count as an argument, which wait idle
    // refuses.
    EXPECT_EQ(a[5].kind, K::WaitIdle);
    EXPECT_EQ(a[6].kind, K::Screenshot);
    EXPECT_EQ(a[6].texts[0], "after.png");
    EXPECT_EQ(a[7].kind, K::Sleep);
    EXPECT_EQ(a[7].ms, 500);
    EXPECT_EQ(a[8].kind, K::Quit);
    EXPECT_EQ(a[8].line, 11);
}

TEST(Script, SizeAndMoveTakeWholeNumbersOutOfRangeSizesIncluded) {
    // Both actions store their numbers in x and y. The parser takes 0 and 5000 as sizes but still
    // has a limit: 99999 is refused among the bad lines below.
    auto r = host::parse_script("size 136 160\nmove -8 30\nsize 0 5000\n", "t.txt");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.actions.size(), 3u);
    EXPECT_EQ(r.actions[0].kind, K::Size);
    EXPECT_EQ(r.actions[0].x, 136);
    EXPECT_EQ(r.actions[0].y, 160);
    EXPECT_EQ(r.actions[1].kind, K::Move);
    EXPECT_EQ(r.actions[1].x, -8);
    EXPECT_EQ(r.actions[2].y, 5000) << "clamped when it runs, not refused";
}

TEST(Script, DialogsAndControlsByIdAndCommentsStillComments) {
    auto r = host::parse_script(
        "#41 is a comment at the start\n"
        "wait dialog #41   # the options dialog\n"
        "click #264\n"
        "click \"#7\"\n"
        "wait idle #3\n",
        "t.txt");
    ASSERT_FALSE(r.ok);  // `wait idle` takes no id
    EXPECT_EQ(r.error.rfind("t.txt:5: ", 0), 0u) << r.error;
    r = host::parse_script("wait dialog #41 # the options dialog\nclick #264\nclick \"#7\"\n",
                           "t.txt");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.actions.size(), 3u);
    EXPECT_EQ(r.actions[0].kind, K::WaitDialog);
    EXPECT_EQ(r.actions[0].id, 41);
    // The text keeps the spelling with its '#' next to the parsed number.
    EXPECT_EQ(r.actions[0].texts[0], "#41");
    EXPECT_EQ(r.actions[1].kind, K::Click);
    EXPECT_EQ(r.actions[1].id, 264);
    // An id of -1 means that none was given. The quotes decide: #7 would be an id, "#7" is a
    // caption to look for.
    EXPECT_EQ(r.actions[2].id, -1);  // quoted: a text
    EXPECT_EQ(r.actions[2].texts[0], "#7");
    // In order: letters after the digits, a number too large, two targets, and an action that
    // takes no id.
    for (const char* bad : {"click #26x", "click #99999", "click #1 #2", "menu #3"})
        EXPECT_FALSE(host::parse_script(bad, "t.txt").ok) << bad;

    // After "wait dialog", '#' and a name is the name a dialog's capture
    // carries; elsewhere '#' and letters stay a comment.
    r = host::parse_script("wait dialog #StartupBox # the first box\nwait idle #done\n", "t.txt");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.actions.size(), 2u);
    EXPECT_EQ(r.actions[0].kind, K::WaitDialog);
    EXPECT_EQ(r.actions[0].name, "StartupBox");
    // A name leaves id at -1, so the two ways to pick a dialog stay apart.
    EXPECT_EQ(r.actions[0].id, -1);
    EXPECT_EQ(r.actions[1].kind, K::WaitIdle);
    // A slash is not allowed in a name, and after the name nothing but a comment may follow.
    for (const char* bad : {"wait dialog #Startup/Box", "wait dialog #Box \"x\"",
                            "click #OK"})  // a comment: click without a target
        EXPECT_FALSE(host::parse_script(bad, "t.txt").ok) << bad;
}

TEST(Script, BadLinesAreReportedWithFileAndLine) {
    // message is a piece of the expected error, enough to tell which rule refused the line.
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"jump", "unknown action 'jump'"},
        {"menu", "menu takes"},
        {"menu BitBlt", "expected a quoted string"},
        {"key", "key takes one key name"},
        {"key Ctrl+", "missing key"},
        {"key Hyper+R", "unknown modifier 'Hyper'"},
        {"key Ctrl+Banana", "unknown key 'Banana'"},
        {"key \"R\"", "key takes one key name"},
        {"type", "type takes"},
        {"type \"a\" \"b\"", "type takes"},
        {"type \"open", "unterminated string"},
        {"type \"a\\n\"", "unknown escape"},
        {"type \"a\"b", "missing space after string"},
        {"click OK", "expected a quoted string"},
        {"wait", "wait takes"},
        {"wait forever", "not 'forever'"},
        {"wait dialog", "one quoted caption"},
        {"wait idle now", "takes no arguments"},
        {"screenshot", "screenshot takes"},
        {"screenshot \"\"", "needs a file name"},
        {"sleep", "sleep takes a number"},
        {"sleep -5", "sleep takes a number"},
        {"sleep 5ms", "sleep takes a number"},
        {"size 136", "size takes the client's width and height"},
        {"size 136 x", "size takes"},
        {"size 136 160 2", "size takes"},
        {"size \"136\" 160", "size takes"},
        {"size 1e3 160", "size takes"},
        {"size 99999 160", "size takes"},
        {"move 40", "move takes the window's left and top"},
        {"move forty 30", "move takes"},
        {"quit now", "takes no arguments"},
        {"\"menu\"", "expected an action"},
    };
    for (const auto& c : cases) {
        std::string text = std::string("wait idle\n# ok so far\n") + c.line + "\nquit\n";
        auto r = host::parse_script(text, "run.txt");
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_TRUE(r.actions.empty()) << c.line;
        EXPECT_EQ(r.error.rfind("run.txt:3: ", 0), 0u) << c.line << " -> " << r.error;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << c.line << " -> " << r.error;
    }
}

// A huge word is cut in the message, wherever the parser quotes it.
TEST(Script, LongWordsAreCutInMessages) {
    // 1 << 20 is 1048576, the byte count the messages must state.
    const std::string huge(1 << 20, 'w');
    // The long word stands in turn as action, key, key after a modifier, modifier, unquoted
    // argument, wait target and numeric id, as each place builds its own message.
    const std::string lines[] = {huge,
                                 "key " + huge,
                                 "key Ctrl+" + huge,
                                 "key " + huge + "+R",
                                 "menu " + huge,
                                 "wait " + huge,
                                 "click #" + std::string(1 << 20, '7')};
    for (const std::string& line : lines) {
        auto r = host::parse_script(line, "run.txt");
        ASSERT_FALSE(r.ok);
        EXPECT_LT(r.error.size(), 200u) << r.error.substr(0, 300);
        EXPECT_NE(r.error.find("... (1048576 bytes)"), std::string::npos) << r.error.substr(0, 300);
    }
    // Cut where a character starts: no half of a UTF-8 sequence in the message.
    std::string accents;
    // These two bytes are one accented letter in UTF-8, so thirty of them make 60 bytes.
    for (int i = 0; i < 30; ++i) accents += "\xC3\xA9";
    // The limit of 40 bytes falls between two letters here, so twenty whole letters are kept.
    EXPECT_EQ(host::cut_word(accents), accents.substr(0, 40) + "... (60 bytes)");
    // The leading x shifts the letters by one byte, and a cut at 40 would split the twentieth. The
    // cut moves back to 39 bytes: x and nineteen letters.
    EXPECT_EQ(host::cut_word("x" + accents), "x" + accents.substr(0, 38) + "... (61 bytes)");
    EXPECT_EQ(host::cut_word("short"), "short");
}

TEST(Script, LoadsFromFile) {
    std::string path = ::testing::TempDir() + "script_test.txt";
    {
        // The inner block closes the stream, which flushes the text to disk before load_script
        // opens the file.
        std::ofstream f(path);
        f << "key Ctrl+R\nwait idle\nquit\n";
    }
    auto r = host::load_script(path);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.actions.size(), 3u);
    std::remove(path.c_str());

    // The same path again, now that the file is gone: the error has to name it.
    auto missing = host::load_script(path);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find(path), std::string::npos);
}

}  // namespace

TEST(Script, ByteOrderMarkIsSkipped) {
    // The three bytes EF BB BF are the UTF-8 byte order mark. Left in place they would become part
    // of the first word and make it an unknown action.
    auto r = host::parse_script("\xEF\xBB\xBFwait idle\nquit\n", "bom.txt");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.actions.size(), 2u);
}

// Only regular files are scripts: a FIFO would hang the start, a device
// would never end, a folder would read as an empty script.
TEST(Script, SpecialFilesCannotBeOpened) {
    std::string fifo = ::testing::TempDir() + "script_test_fifo";
    // Clears a pipe left by an aborted run, because mkfifo fails if the path exists.
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), ::testing::TempDir()}) {
        auto r = host::load_script(path);
        EXPECT_FALSE(r.ok) << path;
        EXPECT_NE(r.error.find("cannot open the script"), std::string::npos) << r.error;
    }
    std::remove(fifo.c_str());
}

// A bad line is echoed with its control and escape bytes shown, never sent raw to the terminal.
TEST(Script, ErrorsShowControlBytesEscaped) {
    // The literal is split after \x9b because a hex escape takes in as many hex digits as follow,
    // and the next character is a 1.
    auto r = host::parse_script(
        "quit\n\x1b[2J\x07zap\x9b"
        "1m \"ok\"\n",
        "s\x1b.txt");
    ASSERT_FALSE(r.ok);
    // The file name is escaped too, as its ESC byte appears as \e.
    EXPECT_EQ(r.error, "s\\e.txt:2: unknown action '\\e[2J\\x07zap\\x9b1m'");
    // A backslash is doubled so that it cannot be mistaken for an escape. Valid UTF-8 passes
    // unchanged, except that C2 9B encodes the control character U+009B and is escaped. A sequence
    // cut short (E2 82) and an encoded surrogate (ED A0 80) are not valid UTF-8, so their bytes
    // are shown one by one.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain text", "plain text"},
        {"tab\there", "tab\\there"},
        {"a\\b", "a\\\\b"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"\xc2\x9b", "\\xc2\\x9b"},
        {"\x7f\r\n", "\\x7f\\r\\n"},
        {"\xe2\x82", "\\xe2\\x82"},
        {"\xe2\x82\xac", "\xe2\x82\xac"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(host::printable(c.in), c.out) << c.in;
}
