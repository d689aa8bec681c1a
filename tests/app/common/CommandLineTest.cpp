// Bad command lines, through the real executables: each refused value exits with status 2 and one
// line that names its option; tournament parameters the game will not use as given are warned
// about on stderr in both front ends, bare matches included.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/common/CommandLine.h"

namespace {

namespace fs = std::filesystem;

// What one run of a program left behind. The status stays -1 when the shell could not be started
// or the run did not exit normally, so it can't be mistaken for a real exit status.
struct Outcome {
    int status = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

// Runs a shell command inside the folder, so relative paths in its arguments, such as match.jsonl,
// resolve there. The pipe carries stdout alone; stderr goes to a file, which keeps the two apart
// without having to drain two pipes at once. That file is overwritten by the next run in the same
// folder, so its text is copied into the result.
Outcome Execute(const std::string& command, const fs::path& folder) {
    const fs::path errFile = folder / "stderr.txt";
    Outcome run;
    FILE* pipe =
        popen(("cd '" + folder.string() + "' && " + command + " 2>'" + errFile.string() + "'").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    // Closing the pipe waits for the command to end, so the stderr file is complete when it is
    // read below. The raw value is a wait status and has to be unpacked to get the exit status.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// Gives each test a new temporary folder as its working directory and removes it afterwards, with
// whatever the programs wrote there. The folder starts with one ordinary file, plain-file, which
// serves as a path that exists but is neither a data folder nor a match log.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable string, and the
        // folder's real name is known after the call.
        std::string pattern = (fs::temp_directory_path() / "bingo-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::ofstream(folder / "plain-file") << "not a folder";
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

struct BadCase {
    const char* program;  // "bingo" or "bingo-sim"
    const char* args;
    const char* option;  // the option the message must name
};

// Any name other than bingo gives the simulator's path, so a misspelt program in a case would run
// bingo-sim.
std::string Program(const std::string& name) {
    return name == "bingo" ? BINGO_EXE : BINGO_SIM_EXE;
}

TEST_F(CommandLineTest, EveryRefusedValueExitsWith2AndOneLineNamingItsOption) {
    // The arguments pass through the shell, so '' reaches the program as an empty argument, not a
    // missing one. 18446744073709551616 is 2 to the 64th, one more than an unsigned 64-bit seed
    // can hold. Some rows hold values that are fine alone and are refused for the options beside
    // them, such as --frames 100 with --matches 2.
    const std::vector<BadCase> cases = {
        {"bingo-sim", "--matches 99999999999", "--matches"},
        {"bingo-sim", "--matches 0", "--matches"},
        {"bingo-sim", "--matches 2 --threads 100000", "--threads"},
        {"bingo-sim", "--seed 18446744073709551616", "--seed"},
        {"bingo-sim", "--seed -1", "--seed"},
        {"bingo-sim", "--seed 12abc", "--seed"},
        {"bingo-sim", "--bot-seed 1e3", "--bot-seed"},
        {"bingo-sim", "--kernel first-line --kernel-seed 99999999999999999999", "--kernel-seed"},
        {"bingo-sim", "--kernel first-line --games 1 --param CardCount=3", "--param CardCount=3"},
        {"bingo-sim", "--kernel first-line --games 1 --param PlayTime=120", "--param PlayTime=120"},
        {"bingo-sim", "--kernel first-line --games 1 --kernel-cards 1 --param CardCount=2",
         "--param CardCount=2"},
        // A kernel game takes --kernel-seed and --games; a match's options are refused with it.
        {"bingo-sim", "--kernel first-line --games 1 --seed 7", "--seed"},
        {"bingo-sim", "--kernel first-line --games 1 --matches 5", "--matches"},
        {"bingo-sim", "--kernel first-line-classes --games 1 --bot idle", "--bot"},
        {"bingo-sim", "--bot robot", "--bot"},
        {"bingo-sim", "--frobnicate", "--frobnicate"},
        {"bingo-sim", "--data-dir ''", "--data-dir"},
        {"bingo-sim", "--events ''", "--events"},
        {"bingo-sim", "--screenshot ''", "--screenshot"},
        {"bingo-sim", "--showcase ''", "--showcase"},
        {"bingo-sim", "--screenshot x.png --at nan", "--at"},
        {"bingo-sim", "--param PlayTime", "--param"},
        {"bingo-sim", "--road --server http://example.com", "--server"},
        {"bingo-sim", "--road --events e.jsonl", "--events"},
        {"bingo-sim", "--road --tournament 99", "--tournament"},
        {"bingo-sim", "--road --data-dir d --tournament 5", "--tournament"},  // the lobby has two
        {"bingo-sim", "--matches 2 --data-dir d", "--data-dir"},
        {"bingo-sim", "--matches 2 --report r --bots perfect,monkey --on core", "--on"},
        {"bingo-sim", "--frames -3", "--frames"},
        {"bingo-sim", "--matches 2 --frames 100", "--frames"},
        {"bingo-sim", "--replay ''", "--replay"},
        {"bingo-sim", "--replay missing.jsonl", "--replay"},
        {"bingo-sim", "--replay plain-file", "--replay"},
        {"bingo-sim", "--replay plain-file --seed 3", "--replay"},
        {"bingo-sim", "--replay plain-file --matches 3", "--replay"},
        {"bingo", "--width 100", "--width"},
        {"bingo", "--match --seed 18446744073709551616", "--seed"},
        {"bingo", "--data-dir ''", "--data-dir"},
        {"bingo", "--match --events ''", "--events"},
        {"bingo", "--screenshot ''", "--screenshot"},
        {"bingo", "--screen nowhere --screenshot x.png", "--screen"},
        {"bingo", "--bogus", "--bogus"},
        {"bingo", "--data-dir d --tournament 5", "--tournament"},
    };
    for (const BadCase& c : cases) {
        const std::string what = std::string(c.program) + " " + c.args;
        const Outcome run = Execute(Program(c.program) + " " + c.args, folder);
        EXPECT_EQ(run.status, 2) << what << "\n" << run.err;
        EXPECT_EQ(run.out, "") << what;
        // Taking the first line and comparing it plus a newline with the whole text checks three
        // things at once: empty stderr fails, a missing final newline fails, and so does a second
        // line.
        const std::string line = run.err.substr(0, run.err.find('\n'));
        EXPECT_EQ(run.err, line + "\n") << what << ": more than one line";
        // rfind with start position 0 can match at the very beginning alone, so this tests for a
        // prefix.
        EXPECT_EQ(line.rfind(std::string(c.program) + ": ", 0), 0u) << what << ": " << line;
        EXPECT_NE(line.find(c.option), std::string::npos) << what << ": " << line;
    }
}

TEST_F(CommandLineTest, HelpIsNoError) {
    for (const char* program : {"bingo", "bingo-sim"}) {
        const Outcome run = Execute(Program(program) + " --help", folder);
        EXPECT_EQ(run.status, 0) << program;
        EXPECT_NE(run.out.find("--data-dir"), std::string::npos) << program;
    }
    EXPECT_NE(Execute(Program("bingo-sim") + " --help", folder).out.find("--replay"), std::string::npos);
}

// --replay prints what the match printed when it comes out the same (0), else the first line that
// differs (4).
TEST_F(CommandLineTest, AReplaysExitStatusSaysWhetherTheMatchCameOutTheSame) {
    const std::string sim = Program("bingo-sim");
    // The log is written by a real match in the test's folder, where the replay below finds it by
    // its bare name.
    const Outcome played = Execute(
        sim + " --seed 9 --bot human --param PlayTime=8 --data-dir data --events match.jsonl", folder);
    ASSERT_EQ(played.status, 0) << played.err;
    const Outcome same = Execute(sim + " --replay match.jsonl", folder);
    EXPECT_EQ(same.status, 0) << same.err;
    // Equal stdout shows that the replay played the match again to the same printed result, which
    // the exit status alone would not prove.
    EXPECT_EQ(same.out, played.out);

    std::ifstream in(folder / "match.jsonl");
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the seed is altered, and the recorded events stay those of seed 9. The searched text is
    // 8 characters long, the length passed to replace, so the log's other text is untouched.
    const size_t seed = log.find("\"seed\":9");
    ASSERT_NE(seed, std::string::npos);
    log.replace(seed, 8, "\"seed\":8");
    // The temporary stream closes at the end of this statement, so the edited log is fully on disk
    // before the replay opens it.
    std::ofstream(folder / "other.jsonl") << log;
    const Outcome other = Execute(sim + " --replay other.jsonl", folder);
    EXPECT_EQ(other.status, 4) << other.err;
    EXPECT_NE(other.out.find("\"replay\":\"diverged\",\"line\":1,"), std::string::npos) << other.out;
}

TEST_F(CommandLineTest, ParametersTheGameWillNotTakeAreWarnedAboutInBothFrontEnds) {
    const std::string params = "--param PlayTime=abc --param BingoBallTime=nan --param CardCount=3";
    // bingo-sim plays the match (one frame of it) anyway, as the platform's match would be played.
    const Outcome sim = Execute(std::string(BINGO_SIM_EXE) + " --data-dir d --frames 1 " + params, folder);
    // bingo warns before it looks at anything else: here the data folder is a plain file.
    const Outcome window =
        Execute(std::string(BINGO_EXE) + " --match --data-dir plain-file " + params, folder);
    // Warnings don't change the exit status, so the simulator still ends with 0. The window
    // program's 2 comes from its unusable data folder, and its warnings must be there all the
    // same.
    EXPECT_EQ(sim.status, 0) << sim.err;
    EXPECT_EQ(window.status, 2) << window.err;
    for (const auto& [program, run] : {std::pair{"bingo-sim", sim}, std::pair{"bingo", window}}) {
        for (const char* given : {"--param PlayTime=abc", "--param BingoBallTime=nan", "--param CardCount=3"})
            EXPECT_NE(run.err.find(std::string(program) + ": warning: " + given + ":"), std::string::npos)
                << program << " " << given << "\n"
                << run.err;
    }
}

// Kernel mode plays the card count a match would read from --param, and both kernels agree.
TEST_F(CommandLineTest, KernelModePlaysTheCardCountParameter) {
    // Cuts a field out of one line of JSON as text, name included, up to the next comma: asking
    // for cards gives "cards":2. The opening quote in the search keeps longer names that end the
    // same way from matching. A field that isn't there gives an empty string. Values that contain
    // commas would be cut short.
    const auto field = [](const std::string& json, const std::string& name) {
        const size_t at = json.find("\"" + name + "\":");
        return at == std::string::npos ? std::string() : json.substr(at, json.find(',', at) - at);
    };
    // No run passes --kernel-seed, so all four use the default and their means can be compared
    // exactly, as text.
    const std::string kernel = std::string(BINGO_SIM_EXE) + " --games 300 --kernel ";
    const Outcome param = Execute(kernel + "first-line --param CardCount=2", folder);
    const Outcome option = Execute(kernel + "first-line --kernel-cards 2", folder);
    const Outcome classes = Execute(kernel + "first-line-classes --param CardCount=2", folder);
    const Outcome one = Execute(kernel + "first-line --param CardCount=1", folder);
    for (const Outcome* run : {&param, &option, &classes, &one}) EXPECT_EQ(run->status, 0) << run->err;
    EXPECT_EQ(field(param.out, "cards"), "\"cards\":2");
    EXPECT_EQ(field(one.out, "cards"), "\"cards\":1");
    const std::string mean = field(param.out, "mean_calls_to_first_line");
    // Without this check a renamed field would come back empty from all the runs, and the
    // equalities below would hold for nothing.
    EXPECT_NE(mean, "");
    EXPECT_EQ(field(option.out, "mean_calls_to_first_line"), mean);
    EXPECT_EQ(field(classes.out, "mean_calls_to_first_line"), mean);
    // One card must give another mean, which shows that the parameter changes the play and not
    // just the printed card count.
    EXPECT_NE(field(one.out, "mean_calls_to_first_line"), mean);
}

// Calls the warning function directly, without starting a program, so many values can be tried
// cheaply. A value passes quietly or gives exactly one warning, which says what the game does
// instead.
TEST(GameParamWarningsTest, OnlyValuesTheGameUsesAsGivenPassQuietly) {
    struct Case {
        const char* name;
        const char* value;
        const char* warning;  // a part of the warning; empty: none
    };
    // Spaces are judged by parameter: " 120 " is accepted for PlayTime, but " 2" is not accepted
    // for CardCount and means one card.
    const std::vector<Case> cases = {
        {"PlayTime", "60", ""},
        {"PlayTime", " 120 ", ""},
        {"PlayTime", "abc", "keeps 90 s"},
        {"PlayTime", "0", "keeps 90 s"},
        {"PlayTime", "-5", "keeps 90 s"},
        {"PlayTime", "1e30", "keeps 90 s"},
        {"PlayTime", "", "keeps 90 s"},
        {"BingoBallTime", "2.5", ""},
        {"BingoBallTime", "0", "keeps 2 s"},
        {"BingoBallTime", "-1", "keeps 2 s"},
        {"BingoBallTime", "nan", "keeps 2 s"},
        {"BingoBallTime", "2,5", "keeps 2 s"},
        {"CardCount", "1", ""},
        {"CardCount", "2", ""},
        {"CardCount", "3", "plays one card"},
        {"CardCount", "0", "plays one card"},
        {"CardCount", " 2", "plays one card"},
        {"Colour", "blue", "reads no parameter \"Colour\""},
    };
    for (const Case& c : cases) {
        const auto warnings = app::GameParamWarnings({{c.name, c.value}});
        const std::string what = std::string(c.name) + "=" + c.value;
        if (*c.warning == '\0') {
            // The streamed message is evaluated only when the check fails, so front() is never
            // called on an empty list.
            EXPECT_TRUE(warnings.empty()) << what << ": " << warnings.front();
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u) << what;
        // The warning must repeat the parameter exactly as given, spaces and all; an empty value
        // reads "--param PlayTime=: ".
        EXPECT_EQ(warnings[0].rfind("--param " + what + ": ", 0), 0u) << warnings[0];
        EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    }
}

}  // namespace
