/*
 * Keeps the install folder in one variable and builds the region paths below it. setInstallPath
 * has to run first, since the path functions put the current value in front without checking it.
 */
#include "common/Installation.h"

#include "common/Faults.h"

#include <HostUtils.h>

#include <QDir>
#include <QFileInfo>

namespace {

QString currentInstallPath;

QString regionFolder(const QString& regionKey, const QString& regionSubKey, const QString& folder)
{
    standin::hostCall();
    // This form of arg() fills the three places in one pass, so a key that itself contains "%2" is
    // left as it is.
    return currentInstallPath + QString("Regions/%1/%2/%3/").arg(regionKey, regionSubKey, folder);
}

} // namespace

QString standin::installPath()
{
    return currentInstallPath;
}

void standin::setInstallPath(const QString& folder)
{
    // cleanPath drops a trailing separator, so "data" and "data/" both become "data/".
    currentInstallPath = QDir::cleanPath(folder) + '/';
}

bool fileExists(const QString& path)
{
    standin::hostCall();
    return QFileInfo(path).isFile();
}

QString PMXInstallPathUtils::getRKARegionPath(const QString& regionKey, const QString& regionSubKey)
{
    return regionFolder(regionKey, regionSubKey, "RKA");
}

QString PMXInstallPathUtils::getRegionMBTPath(const QString& regionKey, const QString& regionSubKey)
{
    return regionFolder(regionKey, regionSubKey, "MBTFiles");
}

QString PMXInstallPathUtils::getRegionNXFPath(const QString& regionKey, const QString& regionSubKey)
{
    return regionFolder(regionKey, regionSubKey, "NXFFiles");
}

QString PMXShellInstallPathUtils::getKZTRegionPath(const QString& regionKey, const QString& regionSubKey)
{
    return regionFolder(regionKey, regionSubKey, "KZT");
}
