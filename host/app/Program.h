#pragma once

#include "loader/Sample.h"

#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// What the two programs behind scripts/run share: their options, their output and their exit codes.

struct Options
{
    std::optional<QString> screen;
    std::optional<QString> frame;
    std::optional<QString> png;
    std::optional<QString> dialog;
    int rateMethod = 2;
    bool noCurrentRow = false;
    bool list = false;
    bool print = false;
    bool calls = false;

    QString screenName() const { return screen.value_or("ys-job"); }
};

/// Reads the options, starts Qt, loads the plug-in and calls `body`. Returns the exit code: 2 for a wrong option, and 1
/// for any other failure, each with one line on standard error.
int runProgram(int argc, char** argv, const std::function<void(const Options&, const standin::LoadedPlugin&)>& body);

/// Ends the program as a wrong option does, unless `value` is one of `valid`.
void requireOneOf(const QString& what, const QString& value, const QStringList& valid);

/// A sample screen, set up as the options say and opened with the plug-in.
std::unique_ptr<standin::SampleScreen> openScreen(const QString& name, const Options& options,
                                                  const standin::LoadedPlugin& plugin);

bool hasDisplay();
void printLines(const QStringList& lines);
void savePicture(QWidget& widget, const QString& path);
