/*
 * Turns a program's arguments into a calibration choice, a request for help or a refusal, and
 * builds the usage text. Parser and usage both work from one option list made afresh from the
 * calibration sets, so what is accepted and what is shown cannot drift apart. Arguments are read
 * left to right, and the first help request or refusal ends the reading. Refusals come back as
 * text in the result, leaving the caller to show them.
 */
#include "driver/program_options.h"

#include <algorithm>

namespace {

constexpr std::string_view byPath = "--calibration";
constexpr std::string_view pathName = "PATH";

// One option of a program: what the usage says of it, and the calibration
// set it chooses (none for --calibration and --help).
struct ProgramOption {
    // Kept with its leading dashes, since it is compared whole with the argument as typed.
    std::string name;
    std::string help;
    // Points at an element of the caller's sets and owns nothing, so those sets have to outlive
    // the option list.
    const ShippedCalibrationSet* set = nullptr;
    bool takesPath = false;
};

// The format's options: the sets with a file for it, the default last, then
// a file by path and the usage.
std::vector<ProgramOption> programOptions(const FormatFacts& format, CalibrationSets sets)
{
    std::vector<ProgramOption> options;
    const ShippedCalibrationSet& byDefault = defaultCalibrationSet(sets);
    // The default is told apart by address, not by name, and skipped because it is added after the
    // loop. Another set without a file for this format gets no option at all.
    for (const ShippedCalibrationSet& set : sets)
        if (&set != &byDefault && hasFileFor(set, format))
            options.push_back({"--" + std::string(set.name), "the calibration " + std::string(set.fittedOn), &set});
    options.push_back({"--" + std::string(byDefault.name),
                       "the default: the calibration " + std::string(byDefault.fittedOn), &byDefault});
    options.push_back({std::string(byPath), "the calibration file at PATH instead of a shipped one", nullptr, true});
    options.push_back({"--help", "show this text and stop"});
    return options;
}

// The option as the usage shows it: "--calibration PATH".
std::string shown(const ProgramOption& option)
{
    return option.takesPath ? option.name + " " + std::string(pathName) : option.name;
}

// "--women, --men, --calibration and --help", or "--women | --men |
// --calibration PATH" for those that choose a calibration.
std::string optionNames(const std::vector<ProgramOption>& options, bool calibrations)
{
    std::vector<std::string> names;
    // With `calibrations` set, --help drops out because it has neither a set nor a path.
    for (const ProgramOption& option : options)
        if (!calibrations) {
            names.push_back(option.name);
        } else if (option.set || option.takesPath) {
            names.push_back(shown(option));
        }
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The separator goes in front of each name but the first. With four names, i = 1 and 2 get
        // a comma and i = 3, the last, gets " and ".
        if (i > 0) joined += calibrations ? " | " : i + 1 == names.size() ? " and " : ", ";
        joined += names[i];
    }
    return joined;
}

}  // namespace

std::string programUsage(std::string_view program, const FormatFacts& format, CalibrationSets sets)
{
    const std::vector<ProgramOption> options = programOptions(format, sets);
    std::string usage = "Usage: " + std::string(program) + " [" + optionNames(options, true) + "]\n" +
                        "Revised targets and par scores for interrupted " + std::to_string(format.maxOvers) +
                        "-over matches, asked at the console.\n";
    constexpr std::size_t helpColumn = 10;
    for (const ProgramOption& option : options) {
        const std::string name = shown(option);
        // Pads short names so the help texts line up: "--men" has 5 characters and gets 5 blanks.
        // "--calibration PATH" has 18, past the column, and gets a single blank, which also keeps
        // the subtraction from wrapping below zero.
        usage += "  " + name + std::string(name.size() < helpColumn ? helpColumn - name.size() : 1, ' ') + option.help;
        if (option.set) usage += " (calibration file " + calibrationFileOf(*option.set, format) + ")";
        usage += "\n";
    }
    return usage;
}

ProgramArguments readProgramArguments(std::string_view program, const FormatFacts& format,
                                      const std::vector<std::string_view>& arguments, CalibrationSets sets)
{
    const std::vector<ProgramOption> options = programOptions(format, sets);
    // A refusal carries a blank calibration, dropping whatever earlier arguments had chosen.
    const auto refuse = [program](const std::string& why) {
        return ProgramArguments{false, std::string(program) + ": " + why, {}};
    };
    ProgramArguments read;
    // The answer when no option chooses otherwise. `chosen` stays empty, so the first explicit
    // choice replaces the default without counting as a conflict.
    read.calibration = shippedCalibrationChoice(defaultCalibrationSet(sets), format);
    std::string chosen;  // the option that chose the calibration, as given
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const auto option = std::find_if(options.begin(), options.end(),
                                         [argument](const ProgramOption& known) { return known.name == argument; });
        if (option == options.end()) {
            // A set the programs ship, without a file for this format.
            if (argument.starts_with("--") && calibrationSetNamed(argument.substr(2), sets))
                return refuse(std::string(argument) +
                              " cannot be used: " + calibrationSetRefusal(argument.substr(2), format, sets) + ".");
            return refuse("unknown option \"" + std::string(argument) + "\"; the options are " +
                          optionNames(options, false) + " (" + std::string(program) + " --help tells them).");
        }
        // Returning here leaves later arguments unread: "--help --bogus" is help, while "--bogus
        // --help" is refused.
        if (!option->set && !option->takesPath) {
            read.help = true;
            return read;
        }
        CalibrationChoice choice;
        std::string given = option->name;
        if (option->takesPath) {
            if (i + 1 == arguments.size()) return refuse(option->name + " needs the path of a calibration file.");
            // The argument after --calibration is taken as the path even if it begins with dashes;
            // advancing `i` keeps the loop from reading it again as an option.
            choice = calibrationChoiceAt(std::string(arguments[++i]));
            given += " " + choice.file;
        } else {
            choice = shippedCalibrationChoice(*option->set, format);
        }
        // Repeating the same choice is accepted, as in "--men --men"; the file is part of the
        // comparison, so two different paths conflict. The message cuts `chosen` at its first
        // blank to name the option without its path.
        if (!chosen.empty() && chosen != given)
            return refuse(chosen.substr(0, chosen.find(' ')) + " and " + option->name +
                          " cannot both be given; choose the calibration of one.");
        chosen = given;
        read.calibration = choice;
    }
    return read;
}
