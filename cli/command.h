#pragma once

// What the commands share: their exit statuses, the error that ends one,
// printing, writing files as the windows write them, and the reading of a
// command's options, values and --separator. Each command is a file of its
// own (table_command.cpp, …) with one entry in command_line.cpp's list.

#include "calc/number_text.h"
#include "report/report_title.h"
#include "workflow/state.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

namespace cli {

inline constexpr int done = 0;
inline constexpr int failed = 1;
inline constexpr int misused = 2;

// A failure that ends the command: its message, and the exit status.
struct CommandError {
    QString message;
    int status = failed;
};

void printTo(FILE* stream, const QString& text);
void writeOut(const std::string& bytes);
QString fromStd(const std::string& text);

// Files are written as the windows write them, whole or not at all; a
// failure ends the command in the error box's words.
void writing(const std::function<void()>& write);

// A value the command takes, as its --help describes it.
struct Positional {
    QString name;
    QString description;
};

// The command line of one command: its options are added, then parse()
// reads them with the values.
class CommandLine {
public:
    // A negative value ("-220") would read as options: it is kept aside
    // under a stand-in while the options are parsed.
    explicit CommandLine(const QStringList& arguments);

    QCommandLineParser& parser() { return m_parser; }
    const QStringList& arguments() const { return m_arguments; }

    // Parses the command's own options and positional values; --help
    // describes the command.
    QStringList parse(const QString& description, const QList<Positional>& positional);

    void addSeparatorOption();
    void addOutputOption(const QString& what);
    QString requiredOutput();

    // The report's title page: --institution, --department, --discipline,
    // --lab, --topic, --teacher, --city, --year and --group, and --student
    // where the command reports on one student.
    void addTitleOptions(bool withStudent);
    // What they give; what is not given is left to fill in (the topic: the
    // default one).
    report::ReportTitle reportTitle() const;

    // What the command reads and writes numbers in: the regional number
    // format, or the one --separator asks for. Known once parsed.
    const calc::NumberFormat& numberFormat() const { return m_format; }

private:
    void readNumberFormat();

    QStringList m_arguments;
    QStringList m_negatives;
    QCommandLineParser m_parser;
    calc::NumberFormat m_format;
};

// The title page's options that take a value, for a Command's valueOptions.
QStringList titleOptionNames();

// P, n_nom, n_sync and M_max, the values of the commands of one motor.
QList<Positional> ratingArguments();

// The motor of the four values as typed, calculated as the windows do; a
// motor they refuse ends the command with the error box's words.
workflow::CalculatedMotor calculatedMotor(const QStringList& ratings, const calc::NumberFormat& format);

// A command: how the top-level help lists it, the options that take a value
// (so that a value is not taken for the command's name), and what runs it.
struct Command {
    const char* name;
    const char* synopsis; // after the name
    const char* summary;
    QStringList valueOptions;
    std::function<int(CommandLine&)> run;
};

extern const Command tableCommand;
extern const Command solutionCommand;
extern const Command reportCommand;
extern const Command batchCommand;
extern const Command variantsCommand;
extern const Command quizCommand;

} // namespace cli
