#pragma once

#include "loader/PluginLibrary.h"
#include "screens/Screen.h"
#include "services/Registration.h"
#include "services/Services.h"

#include <optional>

namespace standin {

/// For a program in a build's bin/ folder: makes that build's sample/ folder the installation, and returns the path of
/// that build's plug-in.
QString useBuildFolder();

QStringList sampleScreenNames();

/// One screen of the sample installation, over a fresh copy of its project.
class SampleScreen
{
public:
    /// Reads the files, and needs no plug-in yet. Throws HostError, naming the file that is missing or broken.
    explicit SampleScreen(const QString& name);

    /// Opens the project and then the screen, as the host does. The plug-in must outlive this object.
    void open(const LoadedPlugin& plugin);

    /// A line for each extension that the plug-in registered, in order: SCREEN FRAME CLASS.
    QStringList registrations() const;

    void setRateMethod(int method);
    void clearCurrentRows();

    const QString& title() const { return m_title; }
    Project& project() { return m_service->project; }
    Screen& screen() { return *m_screen; }

private:
    QString m_name;
    QString m_title;
    std::unique_ptr<ProjectService> m_service;
    std::unique_ptr<ITRVServicePlugin> m_hostPlugin;
    std::optional<Registration> m_registration;
    std::unique_ptr<Screen> m_screen;
};

} // namespace standin
