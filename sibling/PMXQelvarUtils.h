#pragma once

#include "SiblingExport.h"

#include <HostTables.h>

class IPMXBidService;
class IPMXJobService;

// The region's answers about a project. Each reads the project's option table anew.

class SIBLING_API PMXQelvarUtils
{
public:
    /// The job's pricing method; 2 is the full-cost method. 0 for no job, and for a job that names no method.
    static int getRateMethod(IPMXJobService* job);
    /// Whether the project uses the region's value-added tax method.
    static bool isAVTTaxMethodForQelvar(MBTModel model);
    static bool isNormDBSeriesID2020(MBTModel model);
    /// Whether this is one of the norm databases for building repair.
    static bool isFXNormDBS(int normDBID);
};

class SIBLING_API PMXQelvarJobUtils
{
public:
    /// Whether the code is that of a large machine in the civil-works norms of the 2010 series.
    static bool isQelvar2010SeriTJ_DXJXCodes(const QString& code);
};

class SIBLING_API PMXQelvarBidUtils
{
public:
    /// Whether the bid was created from a tender XML file.
    static bool isTBxmlNewProj(IPMXBidService* bid);
};
