// The level-design tool: writes the 500 level files and their table, and reads back any level file.
//
//   leveldesign generate [--levels A-B] [--samples N] [--threads N] [--nodes N] [--out DIR]
//       designs the levels, proves every designed deal winnable, enciphers each level into
//       DIR/LevelNNN.txt (default: the resources' Map folder) and writes DIR/levels.csv.
//   leveldesign decode FILE|LEVEL
//       prints the plain XML of a level file.
//   leveldesign retarget [--levels A-B] [--nodes N] [--out DIR]
//       sets the score target of each shipped level anew from its first designed line's final score
//       and writes the level back to DIR, leaving everything else in the file as it is.
//   leveldesign check FILE|LEVEL [--samples N] [--nodes N] [--line]
//       validates a level file, solves each designed deal (with the level's tutorial opening) and a
//       sample of random deals; exits 1 when the file is rejected or a designed deal is not winnable.
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "board/EncryptData.h"
#include "board/LevelLoader.h"
#include "board/LevelSolver.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/util/InvariantNumber.h"
#include "foundation/DataManager.h"
#include "tools/leveldesign/LevelDesigner.h"

namespace {

// The parsed command line, shared by all four commands. Each command reads just the fields it
// needs, so an option it has no use for is accepted and has no effect. The initial values are the
// defaults, except `out`, whose default is a path that ParseArguments asks for at run time.
struct Arguments {
    std::vector<std::string> positional;
    int first = 1;
    int last = DataManager::stageMax;
    int samples = 20;
    int threads = 8;
    // Taken from the designer's own options, so a new default there applies here too; the 20 in
    // `samples` above is a separate copy of that struct's number.
    long long nodes = LevelDesigner::Options{}.nodeLimit;
    bool printLine = false;
    std::filesystem::path out;
};

// Returns 2 so a caller can end with `return Usage();`. That keeps a bad command line apart from
// the 1 the commands return for a failed file, level or deal.
int Usage() {
    std::cerr
        << "usage: leveldesign generate [--levels A-B] [--samples N] [--threads N] [--nodes N] [--out DIR]\n"
           "       leveldesign decode FILE|LEVEL\n"
           "       leveldesign retarget [--levels A-B] [--nodes N] [--out DIR]\n"
           "       leveldesign check FILE|LEVEL [--samples N] [--nodes N] [--line]\n";
    return 2;
}

// Reads from index 2 on, because argv[1] is the command word, which main handles. The result is
// empty for an unknown "--" option, a missing or malformed value, or a number out of range, and
// main then prints the usage. A repeated option overwrites the earlier one.
std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments args;
    args.out = LevelLoader::ResourceFolder() / "Map";
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        // Advances `i` past the value it returns, so a branch may call it just once per option. It
        // takes the next argument whatever it looks like: `--out --line` names a folder "--line".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        // Empty both when the value is missing and when it does not parse, so the branch below
        // needs a single test.
        auto number = [&]() -> std::optional<long long> {
            const auto v = value();
            return v ? engine::InvariantNumber::ParseInt64(*v) : std::nullopt;
        };
        if (a == "--levels") {
            const auto v = value();
            if (!v) return std::nullopt;
            // Without a dash `find` gives npos and `substr(0, npos)` is the whole text, so "40"
            // means 40 to 40, while "10-20" gives 10 and 20.
            const size_t dash = v->find('-');
            const auto lo = engine::InvariantNumber::ParseInt(v->substr(0, dash));
            const auto hi =
                dash == std::string::npos ? lo : engine::InvariantNumber::ParseInt(v->substr(dash + 1));
            // The empty tests must come first, as the rest dereferences both ends. What passes
            // satisfies 1 <= first <= last <= stageMax, so Generate has at least one level to
            // design.
            if (!lo || !hi || *lo < 1 || *hi > DataManager::stageMax || *lo > *hi) return std::nullopt;
            args.first = *lo;
            args.last = *hi;
        } else if (a == "--samples" || a == "--threads" || a == "--nodes") {
            const auto v = number();
            // Zero samples is allowed and makes Check skip its random deals; threads and nodes
            // must be at least 1.
            if (!v || *v < (a == "--samples" ? 0 : 1)) return std::nullopt;
            if (a == "--samples") args.samples = static_cast<int>(*v);
            if (a == "--threads") args.threads = static_cast<int>(*v);
            if (a == "--nodes") args.nodes = *v;
        } else if (a == "--out") {
            const auto v = value();
            if (!v) return std::nullopt;
            args.out = *v;
        } else if (a == "--line") {
            args.printLine = true;
        } else if (a.starts_with("--")) {
            // Comes after the known options, so a misspelt one ends in the usage text instead of
            // being taken for a file name.
            return std::nullopt;
        } else {
            args.positional.push_back(a);
        }
    }
    return args;
}

// A level file named by path, or by level number (the shipped file).
struct Source {
    std::filesystem::path path;
    int level = 0;
};

// A number means the shipped level, unless something with that very name exists on disk, which
// then wins. For a path the level is worked out from the file name; it stays 0 when the name does
// not tell, and Check then leaves out what depends on the level, such as the tutorial opening.
Source Resolve(const std::string& name) {
    Source source;
    if (const auto n = engine::InvariantNumber::ParseInt(name); n && !std::filesystem::exists(name)) {
        source.level = *n;
        source.path = LevelLoader::BuiltInPath(*n);
        return source;
    }
    source.path = name;
    // The stem must be "Level" plus exactly three characters: "Level042.txt" has the stem
    // "Level042", and "042" is parsed. "Level42" is one character short and leaves the level at 0.
    const std::string stem = source.path.stem().string();
    if (stem.size() == 8 && stem.starts_with("Level"))
        source.level = engine::InvariantNumber::ParseInt(stem.substr(5)).value_or(0);
    return source;
}

// Binary mode hands the bytes over unchanged. A file that cannot be opened gives nothing, whereas
// an empty file gives an empty string.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Deciphers without running the level loader, so it can still print the XML of a file whose
// content Check rejects.
int Decode(const Arguments& args) {
    if (args.positional.size() != 1) return Usage();
    const Source source = Resolve(args.positional[0]);
    const auto text = ReadText(source.path);
    if (!text) {
        std::cerr << source.path.string() << ": cannot be read\n";
        return 1;
    }
    std::string error;
    const auto xml = EncryptData::DecryptString(*text, LevelLoader::LevelKey(), &error);
    if (!xml) {
        std::cerr << source.path.string() << ": " << error << "\n";
        return 1;
    }
    // The XML goes out with nothing added and errors go to the other stream, so the output can be
    // redirected straight into a file.
    std::cout << *xml;
    return 0;
}

const char* VerdictName(SolverVerdict v) {
    switch (v) {
        case SolverVerdict::Winnable:
            return "winnable";
        case SolverVerdict::Unwinnable:
            return "unwinnable";
        case SolverVerdict::Unknown:
            return "unknown (node limit)";
        case SolverVerdict::Unsupported:
            return "unsupported";
    }
    return "?";
}

// Returns 0 on two conditions: no designed deal failed, and at least one winning line was found,
// be it in a designed or a sampled deal. Sampled deals that are not won are reported but do not
// count as failures.
int Check(const Arguments& args) {
    if (args.positional.size() != 1) return Usage();
    const Source source = Resolve(args.positional[0]);
    const auto text = ReadText(source.path);
    if (!text) {
        std::cerr << source.path.string() << ": cannot be read\n";
        return 1;
    }
    std::string reason;
    const auto data = LevelLoader::Decode(*text, &reason);
    if (!data) {
        std::cout << source.path.string() << ": rejected: " << reason << "\n";
        return 1;
    }
    std::cout << source.path.string() << ": valid; " << data->TableCardCount() << " table cards, stock "
              << data->handCardCount << ", left jokers " << data->bossCardCount << ", goals "
              << LevelDesigner::GoalsText(*data) << ", " << data->fixedCard.size() << " designed deals\n";

    int failures = 0;
    // Winning lines found, by the designed deals and the random sample together.
    int proven = 0;
    LevelSolver::Options options;
    options.nodeLimit = args.nodes;
    // The level test comes first, so the question about the save slot is put only for a known
    // level.
    options.saveSlot = source.level > 0 && LevelSolver::SaveSlotFree(source.level, *data);
    for (size_t k = 0; k < data->fixedCard.size(); ++k) {
        const LevelDeal& deal = data->fixedCard[k];
        // A random deal has nothing designed to prove, so it counts neither as a failure nor as
        // proven.
        if (deal.IsRandom()) {
            std::cout << "  deal " << k + 1 << ": random\n";
            continue;
        }
        // The seed depends on the deal's position alone (1000 for the first, 1001 for the second),
        // so each run fills the open cards the same way and the verdicts can be compared.
        engine::Random random(static_cast<std::uint32_t>(1000 + k));
        std::vector<int> stock, table;
        LevelDesigner::CompleteDeal(*data, deal, random, stock, table);
        // `options` is reused for every deal, so the opening has to be set back to empty after the
        // first one; the tutorial is applied to the first deal only.
        options.opening = k == 0 && source.level > 0 ? LevelSolver::TutorialOpening(source.level, *data)
                                                     : std::vector<SolverMove>{};
        std::string why;
        const auto solver = LevelSolver::Create(*data, stock, table, &why);
        if (!solver) {
            std::cout << "  deal " << k + 1 << ": unsupported: " << why << "\n";
            ++failures;
            continue;
        }
        const SolverResult r = solver->Solve(options);
        std::cout << "  deal " << k + 1 << ": " << VerdictName(r.verdict) << " in " << r.nodes
                  << " positions, " << r.milliseconds << " ms";
        // Here the design fixes fewer stock cards than the deal holds, so the verdict speaks for
        // this one random filling and not for others.
        if (deal.hand.size() < stock.size()) std::cout << " (stock below the designed draws drawn at random)";
        if (!r.reason.empty()) std::cout << ": " << r.reason;
        std::cout << "\n";
        // Unknown counts as a failure too, because running into the node limit proves nothing; a
        // larger --nodes may settle such a deal.
        if (r.verdict != SolverVerdict::Winnable) ++failures;
        else ++proven;
        if (args.printLine && r.verdict == SolverVerdict::Winnable) {
            std::cout << "    line:";
            for (const auto& m : r.line) std::cout << " " << m.ToString() << ";";
            std::cout << "\n";
        }
    }
    if (args.samples > 0) {
        // The fixed seed makes repeated checks draw the same sample. A file whose name gives no
        // level is sampled as level 1.
        const DealSample s =
            LevelDesigner::SampleRandom(*data, std::max(source.level, 1), args.samples, 12345u, args.nodes);
        std::cout << "  random deals: " << s.winnable << " of " << s.samples << " winnable, " << s.unknown
                  << " unknown, median " << s.medianMilliseconds << " ms\n";
        proven += s.winnable;
    }
    // Needed beside `failures`: a level whose deals are all random has no failures to count, so
    // without this test it would pass with nothing shown winnable. With --samples 0 such a level
    // always ends here.
    if (proven == 0) {
        std::cout << "  nothing proven: no designed deal and no sampled deal was found winnable\n";
        return 1;
    }
    return failures == 0 ? 0 : 1;
}

// Reads each level from the shipped folder and writes it to `out`, which must already exist
// because opening a file does not create its folder. A level that fails is reported and skipped,
// the rest go on, and the exit code is then 1.
int Retarget(const Arguments& args) {
    if (!args.positional.empty()) return Usage();
    const std::string key = LevelLoader::LevelKey();
    int failures = 0, changed = 0;
    for (int level = args.first; level <= args.last; ++level) {
        const auto text = ReadText(LevelLoader::BuiltInPath(level));
        std::string reason;
        auto data = text ? LevelLoader::Decode(*text, &reason) : std::nullopt;
        if (!data) {
            std::cerr << "level " << level << ": cannot be read: " << reason << "\n";
            ++failures;
            continue;
        }
        // Also empty when the first deal is random or the node limit is reached, so such a level
        // counts as a failure and is not rewritten.
        const auto final = LevelDesigner::FirstLineFinalScore(level, *data, args.nodes);
        if (!final) {
            std::cerr << "level " << level << ": its first designed deal has no winning line\n";
            ++failures;
            continue;
        }
        const int target = LevelDesigner::ScoreTarget(*final);
        // An unchanged level is skipped only when writing over the shipped files. For another
        // folder it is written anyway, so that the folder gets every level that succeeds;
        // `changed` therefore counts files written, not targets that differ.
        if (target == data->targetScore && args.out == LevelLoader::BuiltInPath(level).parent_path())
            continue;
        data->targetScore = target;
        const auto stored = EncryptData::EncryptString(data->ToXml(), key);
        // Read back before the file is opened, since opening with trunc empties it: a text the
        // loader rejects must not replace a level that works.
        if (!stored || !LevelLoader::Decode(*stored, &reason)) {
            std::cerr << "level " << level << ": the written file does not read back: " << reason << "\n";
            ++failures;
            continue;
        }
        std::ofstream file(args.out / (LevelLoader::ResourceName(level) + ".txt"),
                           std::ios::binary | std::ios::trunc);
        file << *stored;
        if (!file) {
            std::cerr << "level " << level << ": cannot write its file\n";
            ++failures;
            continue;
        }
        ++changed;
    }
    std::cerr << "retargeted " << changed << " levels\n";
    return failures == 0 ? 0 : 1;
}

// Builds one row of levels.csv; the order of the fields must match the header line that Generate
// writes.
std::string CsvLine(const LevelDesign& d) {
    std::string blockers;
    for (const auto& [name, count] : d.blockers) {
        // Joined with ';' because the comma separates columns: two bandages and one lock give
        // "bandage:2;lock:1", in the map's alphabetical order.
        if (!blockers.empty()) blockers += ';';
        blockers += name + ":" + std::to_string(count);
    }
    if (blockers.empty()) blockers = "none";
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%.2f,%.2f", d.random.WinnableShare(),
                  d.random.medianMilliseconds);
    char unknown[32];
    // Formatted apart from the other two numbers because its column comes last, after the left
    // jokers and the hard flag. One unknown deal in 20 gives "0.05".
    std::snprintf(unknown, sizeof unknown, "%.2f", d.random.UnknownShare());
    return std::to_string(d.level) + "," + std::to_string(d.data.TableCardCount()) + "," +
           std::to_string(d.faceDown) + "," + std::to_string(d.data.handCardCount) + "," + blockers + "," +
           LevelDesigner::GoalsText(d.data) + "," + numbers + "," + std::to_string(d.data.bossCardCount) +
           "," + (d.hard ? "1" : "0") + "," + unknown;
}

// Works in two phases: threads design the levels in parallel, then this thread alone writes the
// files, the table and the list of introductions in level order, whichever level was finished
// first. A failed level does not stop the others but makes the exit code 1.
int Generate(const Arguments& args) {
    std::error_code ec;
    // This form reports through `ec` instead of throwing; a folder that could not be made shows up
    // when the level files are written.
    std::filesystem::create_directories(args.out, ec);
    const int count = args.last - args.first + 1;
    // Sized before the threads start and not resized afterwards, so each worker can fill its own
    // element without a lock.
    std::vector<LevelDesign> designs(static_cast<size_t>(count));
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex printing;
    LevelDesigner::Options options;
    options.samples = args.samples;
    options.nodeLimit = args.nodes;

    auto work = [&] {
        for (;;) {
            // Hands each index to exactly one worker, and a worker stuck on a slow level does not
            // hold up the rest. The counter runs past `count`, once for each worker that finds no
            // work left.
            const int i = next.fetch_add(1);
            if (i >= count) return;
            designs[static_cast<size_t>(i)] = LevelDesigner::Design(args.first + i, options);
            // Keeps the value of this very increment, so each milestone is printed by one worker:
            // with 60 levels at 25, 50 and 60. Reading `done` again could skip or repeat one.
            const int finished = ++done;
            if (finished % 25 == 0 || finished == count) {
                std::lock_guard lock(printing);
                std::cerr << "designed " << finished << " of " << count << " levels\n";
            }
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, args.threads); ++t) workers.emplace_back(work);
    // After the joins every design is complete and visible here, so the code below needs no lock.
    for (auto& w : workers) w.join();

    const std::string key = LevelLoader::LevelKey();
    int failures = 0;
    for (const LevelDesign& d : designs) {
        // The XML is printed because no file is written for this level; a file for it already in
        // the folder stays as it was.
        if (!d.ok) {
            std::cerr << "level " << d.level << ": " << d.problem << " (" << d.shape << ", goals "
                      << LevelDesigner::GoalsText(d.data) << ")\n"
                      << d.data.ToXml();
            ++failures;
            continue;
        }
        const auto stored = EncryptData::EncryptString(d.data.ToXml(), key);
        std::string reason;
        if (!stored || !LevelLoader::Decode(*stored, &reason)) {
            std::cerr << "level " << d.level << ": the written file does not read back: " << reason << "\n";
            ++failures;
            continue;
        }
        std::ofstream file(args.out / (LevelLoader::ResourceName(d.level) + ".txt"),
                           std::ios::binary | std::ios::trunc);
        file << *stored;
        if (!file) {
            std::cerr << "level " << d.level << ": cannot write its file\n";
            ++failures;
        }
    }

    // The table is written anew with the levels of this run alone, so `--levels 10-20` leaves
    // eleven rows at most.
    std::ofstream csv(args.out / "levels.csv", std::ios::trunc);
    csv << "level,cards,face_down,stock,blockers,goals,winnable_share,median_solve_ms,left_jokers,hard,"
           "unknown_share\n";
    for (const LevelDesign& d : designs)
        if (d.ok) csv << CsvLine(d) << "\n";

    for (const LevelDesign& d : designs)
        if (d.ok && !d.introduces.empty())
            std::cerr << "level " << d.level << " introduces " << d.introduces << " (" << d.shape << ")\n";
    return failures == 0 ? 0 : 1;
}

}  // namespace

// Options are parsed before the command word is compared, so a bad option leads to the usage text
// whatever the command.
int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    // The solver's position tables come and go thousands of times; kept in the heap instead of being
    // mapped and unmapped each time, their pages are not faulted in again for every search.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    // Freed memory at the top of the heap is returned to the system beyond this limit, so it is
    // raised as well. Both settings are made before Generate starts its threads.
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    engine::Settings::Instance().Load(engine::Settings::DefaultsPath(), engine::Settings::UserPath());
    const auto args = ParseArguments(argc, argv);
    if (!args) return Usage();
    const std::string command = argv[1];
    if (command == "generate") return Generate(*args);
    if (command == "decode") return Decode(*args);
    if (command == "check") return Check(*args);
    if (command == "retarget") return Retarget(*args);
    return Usage();
}
